#pragma once
// The runtime's book of live components: the per-frame hook calls, start points and the deferred
// destruction of nodes and components. Lists are only appended to while they are walked (what is
// added during a walk is first visited by the next one); destroyed entries leave them only at the
// destruction points, before their memory is freed.
#include "platform/engine/Ref.h"

#include <cstddef>
#include <vector>

namespace Engine {

class Component;
class Node;

class ObjectRegistry {
public:
    ObjectRegistry() = default;
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;

    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void DeliverPause(bool paused);
    void DeliverQuit();

    void QueueDestroy(Node& node);
    void QueueDestroy(Component& component);
    // The end-of-frame destruction point: everything queued, and whatever its hooks queue.
    void DestroyPending();
    // Destroys these nodes and their subtrees now: OnDisable for all, OnDestroy for all, then freed.
    void DestroyNow(const std::vector<Node*>& nodes);

    // Components that awoke and are not destroyed.
    std::size_t ComponentCount() const { return _components.size(); }

    // Calls a hook; an exception leaving it is logged.
    template <class F>
    static void Guarded(F&& hook);

private:
    friend class Component;

    void Register(Component& component);
    void QueueStart(Component& component);
    void DestroyComponentsNow(const std::vector<Component*>& components);
    void RemoveDestroyed();
    static void LogHookFailure();

    std::vector<Component*> _components;  // awake order
    std::vector<Component*> _startQueue;
    std::vector<Ref<Node>> _pendingNodes;
    std::vector<Ref<Component>> _pendingComponents;
};

template <class F>
void ObjectRegistry::Guarded(F&& hook) {
    try {
        hook();
    } catch (...) {
        LogHookFailure();
    }
}

}  // namespace Engine
