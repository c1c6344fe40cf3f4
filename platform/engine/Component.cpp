/*
 * Drives a component's hooks from its own flags and its node's state. Sync compares what should
 * hold now with what was last called (_awoken, _enabledCalled) and calls the hooks that close the
 * gap, so a repeated call with nothing changed runs none of them.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/ObjectRegistry.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"

namespace Engine {

Component::~Component() { Expire(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    Node::NoteHierarchyChange();
    Sync();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_node == nullptr || !_node->ActiveInHierarchy() || _dying || _destroyed) {
        Log::Error("Routine not started: node \"{0}\" is inactive", _node != nullptr ? _node->Path() : "");
        return {};
    }
    return _routines.StartRoutine(std::move(routine));
}

void Component::Sync() {
    if (_destroyed || _node == nullptr) return;
    // Looked up each time: a hook may move the node or deactivate it.
    auto alive = [this] { return !_dying && !_node->_dying && _node->_activeInHierarchy && _node->GetScene()._live; };
    ObjectRegistry& registry = _node->GetScene().GetRuntime().Objects();
    if (!_awoken && alive()) {
        // Set before the hook runs, so a Sync reached from inside Awake does not call Awake again.
        _awoken = true;
        registry.Register(*this);
        ObjectRegistry::Guarded([this] { Awake(); });
    }
    // Worked out after Awake: a component that disables itself there gets no OnEnable.
    const bool shouldBeEnabled = _awoken && _enabled && alive();
    if (shouldBeEnabled && !_enabledCalled) {
        _enabledCalled = true;
        Node::NoteHierarchyChange();
        // Queued at the first enabling only; the two flags keep a later one from queueing Start
        // twice.
        if (!_started && !_startQueued) registry.QueueStart(*this);
        ObjectRegistry::Guarded([this] { OnEnable(); });
    } else if (!shouldBeEnabled && _enabledCalled) {
        _enabledCalled = false;
        Node::NoteHierarchyChange();
        ObjectRegistry::Guarded([this] { OnDisable(); });
    }
    if (_dying || _node->_dying || !_node->_activeInHierarchy) _routines.StopAllRoutines();
}

void Destroy(Component& component) { component.GetNode().GetScene().GetRuntime().Objects().QueueDestroy(component); }

}  // namespace Engine
