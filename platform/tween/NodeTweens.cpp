/*
 * Builds ready-made tweens for a node's position, scale and rotation. Each helper pairs a getter
 * and a setter of one node property, starts a value, punch or path tween with them through
 * Targeted(), and gets back its handle. The lambdas hold a bare Node pointer, so they depend on
 * the node being set as the tween's target: the tween then ends with the node.
 */
#include "platform/tween/NodeTweens.h"

#include "platform/engine/Node.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "platform/tween/detail/PathTween.h"
#include "platform/tween/detail/PunchTween.h"

#include <memory>

namespace Tween {

namespace {

using Engine::Node;
using Engine::Vector3;

// The type of the end value sets what is tweened: a float for one axis or an angle, a Vector3 for
// a whole property. A helper that went round this function would have to call SetTarget itself, or
// its lambdas could outlive the node.
template <class Getter, class Setter, class T>
Handle Targeted(Node& node, Getter getter, Setter setter, T to, double seconds) {
    return To(std::move(getter), std::move(setter), to, seconds).SetTarget(node);
}

// For tweens built by hand: ownership passes to the manager first, because the target is set
// through the handle that Add() returns.
Handle Targeted(Node& node, std::unique_ptr<detail::TweenBase> tween) {
    return TweenManager::Require().Add(std::move(tween)).SetTarget(node);
}

using VectorGetter = Vector3 (Node::*)() const;
using VectorSetter = void (Node::*)(Vector3);

// One axis of a vector property: the others keep whatever they hold at each step.
Handle AxisTween(Node& node, VectorGetter get, VectorSetter set, float Vector3::*axis, float to, double seconds) {
    Node* n = &node;
    // The getter yields a single component, so this is a plain float tween whatever the property.
    return Targeted(
        node, [n, get, axis] { return (n->*get)().*axis; },
        [n, get, set, axis](float v) {
            // Read again at each step so that tweens of different axes can run together: with the
            // node at (3, 7), an x step to 4 writes (4, 7), keeping what a y tween just set.
            Vector3 value = (n->*get)();
            value.*axis = v;
            (n->*set)(value);
        },
        to, seconds);
}

}  // namespace

// Writes the whole vector at each step, so an axis tween of the same position running alongside
// competes with it, and the later write of a frame stands.
Handle MoveLocal(Node& node, Vector3 to, double seconds) {
    Node* n = &node;
    return Targeted(
        node, [n] { return n->LocalPosition(); }, [n](Vector3 p) { n->SetLocalPosition(p); }, to, seconds);
}

Handle MoveLocalX(Node& node, float x, double seconds) {
    return AxisTween(node, &Node::LocalPosition, &Node::SetLocalPosition, &Vector3::x, x, seconds);
}

Handle MoveLocalY(Node& node, float y, double seconds) {
    return AxisTween(node, &Node::LocalPosition, &Node::SetLocalPosition, &Vector3::y, y, seconds);
}

// The end is in world space: each step sets the world position again, even if the parent has moved
// in the meantime.
Handle Move(Node& node, Vector3 to, double seconds) {
    Node* n = &node;
    return Targeted(
        node, [n] { return n->WorldPosition(); }, [n](Vector3 p) { n->SetWorldPosition(p); }, to, seconds);
}

Handle MoveX(Node& node, float x, double seconds) {
    return AxisTween(node, &Node::WorldPosition, &Node::SetWorldPosition, &Vector3::x, x, seconds);
}

Handle MoveY(Node& node, float y, double seconds) {
    return AxisTween(node, &Node::WorldPosition, &Node::SetWorldPosition, &Vector3::y, y, seconds);
}

// One factor for all three axes, z included: 1.5 becomes {1.5, 1.5, 1.5}.
Handle Scale(Node& node, float to, double seconds) { return Scale(node, Vector3{to, to, to}, seconds); }

Handle Scale(Node& node, Vector3 to, double seconds) {
    Node* n = &node;
    return Targeted(
        node, [n] { return n->LocalScale(); }, [n](Vector3 s) { n->SetLocalScale(s); }, to, seconds);
}

Handle ScaleX(Node& node, float x, double seconds) {
    return AxisTween(node, &Node::LocalScale, &Node::SetLocalScale, &Vector3::x, x, seconds);
}

Handle ScaleY(Node& node, float y, double seconds) {
    return AxisTween(node, &Node::LocalScale, &Node::SetLocalScale, &Vector3::y, y, seconds);
}

// The angle is tweened as a plain number, with no search for the shorter way: from a reading of
// 350 to an end of 10 it turns back through 180.
Handle RotateLocal(Node& node, float degrees, double seconds) {
    Node* n = &node;
    return Targeted(
        node, [n] { return n->LocalRotation(); }, [n](float r) { n->SetLocalRotation(r); }, degrees, seconds);
}

Handle Rotate(Node& node, float degrees, double seconds) {
    Node* n = &node;
    return Targeted(
        node, [n] { return n->WorldRotation(); }, [n](float r) { n->SetWorldRotation(r); }, degrees, seconds);
}

Handle PunchScale(Node& node, Vector3 punch, double seconds, int vibrato, float elasticity) {
    Node* n = &node;
    // Takes no end value: punch is passed on with vibrato and elasticity, and PunchTween works
    // from the local scale the getter reads.
    return Targeted(node, std::make_unique<detail::PunchTween>([n] { return n->LocalScale(); },
                                                               [n](Vector3 s) { n->SetLocalScale(s); }, punch, seconds,
                                                               vibrato, elasticity));
}

Handle PunchScale(Node& node, float punch, double seconds, int vibrato, float elasticity) {
    // The same punch goes to each axis: 0.2 becomes {0.2, 0.2, 0.2}.
    return PunchScale(node, Vector3{punch, punch, punch}, seconds, vibrato, elasticity);
}

Handle PathLocal(Node& node, std::vector<Vector3> points, double seconds, int resolution) {
    Node* n = &node;
    // The points arrive by value and are moved on, so the tween has its own list and the caller
    // may drop theirs. They are local positions, written through SetLocalPosition.
    return Targeted(node, std::make_unique<detail::PathTween>([n] { return n->LocalPosition(); },
                                                              [n](Vector3 p) { n->SetLocalPosition(p); },
                                                              std::move(points), seconds, resolution));
}

Handle Path(Node& node, std::vector<Vector3> points, double seconds, int resolution) {
    Node* n = &node;
    // Same build as PathLocal, but the points are world positions, so a moving parent does not
    // carry the path along.
    return Targeted(node, std::make_unique<detail::PathTween>([n] { return n->WorldPosition(); },
                                                              [n](Vector3 p) { n->SetWorldPosition(p); },
                                                              std::move(points), seconds, resolution));
}

}  // namespace Tween
