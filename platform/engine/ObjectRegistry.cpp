/*
 * Drives component hooks and carries out deferred destruction. Components are registered once and
 * then visited in that order by the update and delivery passes, while a separate queue holds those
 * waiting for Start. Destroy requests collect as weak references until DestroyPending works
 * through them, nodes before single components. Destruction runs in stages: victims are marked and
 * synced, OnDestroy is called, the raw pointers leave the lists, and only then is memory freed.
 * Hooks called here go through Guarded, so one that throws does not stop the pass.
 */
#include "platform/engine/ObjectRegistry.h"

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"

#include <algorithm>
#include <exception>

namespace Engine {

void ObjectRegistry::LogHookFailure() {
    try {
        // Rethrows the exception being handled to find its type. This may only be called from
        // inside a catch block; with no current exception, a bare throw ends the program.
        throw;
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Error("Hook failed with an unknown exception");
    }
}

void ObjectRegistry::Register(Component& component) {
    // The flag keeps a component from appearing twice, which would call its update hooks twice per
    // pass.
    if (component._registered) return;
    component._registered = true;
    _components.push_back(&component);
}

void ObjectRegistry::QueueStart(Component& component) {
    component._startQueued = true;
    _startQueue.push_back(&component);
}

void ObjectRegistry::RunStarts() {
    std::vector<Component*> batch;
    // Swapping the queue out means that components queued by a Start hook wait for the next call,
    // and that the walked list cannot grow.
    batch.swap(_startQueue);
    for (Component* component : batch) {
        // Cleared even when the start is skipped below, so the flag no longer claims a place in
        // the queue for a component that was disabled before its turn.
        component->_startQueued = false;
        if (component->_started || !component->_enabledCalled) continue;
        // Set before the hook runs, so a Start that throws is not tried again and the component
        // still receives updates.
        component->_started = true;
        Guarded([component] { component->Start(); });
    }
}

void ObjectRegistry::RunFixedUpdates() {
    // The count is fixed up front and entries are read by index, since a hook may register
    // components and make the vector reallocate. With five registered and one added by the third,
    // this pass still ends after five.
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _components[i];
        if (component->_started && component->_enabledCalled) Guarded([component] { component->FixedUpdate(); });
    }
}

void ObjectRegistry::RunUpdates() {
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _components[i];
        if (component->_started && component->_enabledCalled) Guarded([component] { component->Update(); });
    }
}

void ObjectRegistry::RunLateUpdates() {
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _components[i];
        if (component->_started && component->_enabledCalled) Guarded([component] { component->LateUpdate(); });
    }
}

void ObjectRegistry::DeliverPause(bool paused) {
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _components[i];
        // Having started is not required here, unlike for updates: an enabled component still
        // waiting for Start is told about the pause too.
        if (component->_enabledCalled) Guarded([component, paused] { component->OnApplicationPause(paused); });
    }
}

void ObjectRegistry::DeliverQuit() {
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _components[i];
        if (component->_enabledCalled) Guarded([component] { component->OnApplicationQuit(); });
    }
}

void ObjectRegistry::QueueDestroy(Node& node) {
    // A second request for the same node is ignored, as is one for a node already being destroyed.
    if (node._destroyQueued || node._dying) return;
    node._destroyQueued = true;
    _pendingNodes.emplace_back(node);
}

void ObjectRegistry::QueueDestroy(Component& component) {
    if (component._destroyQueued || component._dying || component._destroyed) return;
    component._destroyQueued = true;
    _pendingComponents.emplace_back(component);
}

void ObjectRegistry::DestroyPending() {
    // Destroy hooks may queue more work, so this repeats until both queues are empty. If an
    // OnDestroy queues another node, that node goes in the next round of the same call.
    while (!_pendingNodes.empty() || !_pendingComponents.empty()) {
        std::vector<Ref<Node>> nodeRefs;
        nodeRefs.swap(_pendingNodes);
        std::vector<Node*> nodes;
        for (const auto& ref : nodeRefs) {
            // A queued node may have been freed meanwhile along with its parent; its reference
            // then yields null and is skipped.
            if (Node* node = ref.Get(); node != nullptr && !node->_dying) nodes.push_back(node);
        }
        if (!nodes.empty()) DestroyNow(nodes);

        // After the nodes: components of freed nodes are gone from this list by now.
        std::vector<Ref<Component>> componentRefs;
        componentRefs.swap(_pendingComponents);
        std::vector<Component*> components;
        for (const auto& ref : componentRefs) {
            if (Component* component = ref.Get(); component != nullptr && !component->_dying) {
                components.push_back(component);
            }
        }
        if (!components.empty()) DestroyComponentsNow(components);
    }
}

void ObjectRegistry::DestroyNow(const std::vector<Node*>& nodes) {
    // Hooks may add children or components to the dying nodes: repeat until a pass finds none new.
    for (;;) {
        std::vector<Node*> subtree;
        for (Node* node : nodes) node->CollectSubtree(subtree);
        std::vector<Component*> victims;
        for (Node* node : subtree) {
            node->_dying = true;
            for (const auto& component : node->_components) {
                if (!component->_dying && !component->_destroyed) victims.push_back(component.get());
            }
        }
        if (victims.empty()) break;
        for (Component* component : victims) {
            // Every victim of this pass is marked and synced before the first OnDestroy below, so
            // a destroy hook does not meet a victim that is still running.
            component->_dying = true;
            component->Sync();
        }
        for (Component* component : victims) {
            if (component->_awoken) Guarded([component] { component->OnDestroy(); });
            // Set even when the hook threw or was skipped because the component never awoke;
            // RemoveDestroyed relies on this flag.
            component->_destroyed = true;
        }
    }
    // The lists hold raw pointers, so they must be purged before the nodes that own these
    // components are freed.
    RemoveDestroyed();

    // Free each subtree once, from its top; decided before anything is freed.
    std::vector<Node*> tops;
    for (Node* node : nodes) {
        // Looking at the direct parent is enough, because marking covered whole subtrees. With a
        // panel and its label both listed, only the panel is a top and the label is freed with it.
        const bool underDying = node->_parent != nullptr && node->_parent->_dying;
        if (!underDying && std::find(tops.begin(), tops.end(), node) == tops.end()) tops.push_back(node);
    }
    for (Node* top : tops) top->DetachFromSiblings().reset();
    Node::NoteHierarchyChange();
}

void ObjectRegistry::DestroyComponentsNow(const std::vector<Component*>& components) {
    for (Component* component : components) {
        component->_dying = true;
        component->Sync();
    }
    for (Component* component : components) {
        if (component->_awoken) Guarded([component] { component->OnDestroy(); });
        component->_destroyed = true;
    }
    RemoveDestroyed();
    for (Component* component : components) {
        // The node outlives its component here, so the owning pointer is looked up in the node's
        // list; erasing it is what frees the component.
        auto& list = component->_node->_components;
        auto found =
            std::find_if(list.begin(), list.end(), [&](const auto& owned) { return owned.get() == component; });
        if (found != list.end()) list.erase(found);
    }
    Node::NoteHierarchyChange();
}

void ObjectRegistry::RemoveDestroyed() {
    // The remaining entries keep their relative order, and with it the order in which hooks are
    // called.
    std::erase_if(_components, [](Component* component) { return component->_destroyed; });
    std::erase_if(_startQueue, [](Component* component) { return component->_destroyed; });
}

}  // namespace Engine
