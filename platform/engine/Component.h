#pragma once
// Behaviour attached to a Node. Override the hooks you need; the engine calls them in this order
// over a component's life:
//   Awake        once, when it first lives on a node active in the hierarchy of a loaded scene
//                (at once in AddComponent, when its node is activated, or when its scene comes in)
//   OnEnable     each time it becomes enabled on an active node (right after Awake the first time)
//   Start        once, before its first FixedUpdate or Update: at the next start point of a frame
//                (before the fixed steps, and before the updates; one added during an update starts
//                on the next frame)
//   FixedUpdate  each fixed step; Update each frame; LateUpdate each frame after the routines
//   OnDisable    each time it stops being enabled on an active node, and before OnDestroy
//   OnDestroy    once, at the end of the frame in which it (or its node) was destroyed, if it awoke
// OnApplicationPause(bool) reaches enabled components when the runtime is paused or resumed, and
// OnApplicationQuit() enabled components when the runtime shuts down.
// Routines started here stop when the node is deactivated or destroyed (not when the component is
// merely disabled). An exception from a hook is logged and the frame goes on.
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/RoutineHost.h"

namespace Engine {

class Node;

class Component : public Referable {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& GetNode() const { return *_node; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, awake and on a node active in the hierarchy: its hooks are running.
    bool IsActiveAndEnabled() const { return _enabledCalled; }

    // A routine on this component; refused (logged, invalid handle) when the node is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle) { _routines.StopRoutine(handle); }
    void StopAllRoutines() { _routines.StopAllRoutines(); }
    bool IsRunning(RoutineHandle handle) const { return _routines.IsRunning(handle); }

    template <class T>
    T* GetComponent() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class ObjectRegistry;

    // Brings the hooks in line with the node's state: Awake, OnEnable or OnDisable as due.
    void Sync();

    Node* _node = nullptr;
    RoutineHost _routines;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledCalled = false;
    bool _started = false;
    bool _startQueued = false;
    bool _registered = false;
    bool _destroyQueued = false;
    bool _dying = false;
    bool _destroyed = false;
};

// Destroys the component at the end of the frame: OnDisable, OnDestroy, then it is removed.
void Destroy(Component& component);

}  // namespace Engine

// Component::GetComponent is defined there.
#include "platform/engine/Node.h"
