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

template <class Getter, class Setter, class T>
Handle Targeted(Node& node, Getter getter, Setter setter, T to, double seconds) {
    return To(std::move(getter), std::move(setter), to, seconds).SetTarget(node);
}

Handle Targeted(Node& node, std::unique_ptr<detail::TweenBase> tween) {
    return TweenManager::Require().Add(std::move(tween)).SetTarget(node);
}

}  // namespace

Handle MoveLocal(Node& node, Vector3 to, double seconds) {
    Node* n = &node;
    return Targeted(node, [n] { return n->LocalPosition(); }, [n](Vector3 p) { n->SetLocalPosition(p); }, to, seconds);
}

Handle MoveLocalX(Node& node, float x, double seconds) {
    Node* n = &node;
    return Targeted(
        node, [n] { return n->LocalPosition().x; },
        [n](float v) {
            Vector3 p = n->LocalPosition();
            p.x = v;
            n->SetLocalPosition(p);
        },
        x, seconds);
}

Handle MoveLocalY(Node& node, float y, double seconds) {
    Node* n = &node;
    return Targeted(
        node, [n] { return n->LocalPosition().y; },
        [n](float v) {
            Vector3 p = n->LocalPosition();
            p.y = v;
            n->SetLocalPosition(p);
        },
        y, seconds);
}

Handle Move(Node& node, Vector3 to, double seconds) {
    Node* n = &node;
    return Targeted(node, [n] { return n->WorldPosition(); }, [n](Vector3 p) { n->SetWorldPosition(p); }, to, seconds);
}

Handle MoveX(Node& node, float x, double seconds) {
    Node* n = &node;
    return Targeted(
        node, [n] { return n->WorldPosition().x; },
        [n](float v) {
            Vector3 p = n->WorldPosition();
            p.x = v;
            n->SetWorldPosition(p);
        },
        x, seconds);
}

Handle MoveY(Node& node, float y, double seconds) {
    Node* n = &node;
    return Targeted(
        node, [n] { return n->WorldPosition().y; },
        [n](float v) {
            Vector3 p = n->WorldPosition();
            p.y = v;
            n->SetWorldPosition(p);
        },
        y, seconds);
}

Handle Scale(Node& node, float to, double seconds) { return Scale(node, Vector3{to, to, to}, seconds); }

Handle Scale(Node& node, Vector3 to, double seconds) {
    Node* n = &node;
    return Targeted(node, [n] { return n->LocalScale(); }, [n](Vector3 s) { n->SetLocalScale(s); }, to, seconds);
}

Handle ScaleX(Node& node, float x, double seconds) {
    Node* n = &node;
    return Targeted(
        node, [n] { return n->LocalScale().x; },
        [n](float v) {
            Vector3 s = n->LocalScale();
            s.x = v;
            n->SetLocalScale(s);
        },
        x, seconds);
}

Handle ScaleY(Node& node, float y, double seconds) {
    Node* n = &node;
    return Targeted(
        node, [n] { return n->LocalScale().y; },
        [n](float v) {
            Vector3 s = n->LocalScale();
            s.y = v;
            n->SetLocalScale(s);
        },
        y, seconds);
}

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
    return Targeted(node, std::make_unique<detail::PunchTween>([n] { return n->LocalScale(); },
                                                               [n](Vector3 s) { n->SetLocalScale(s); }, punch, seconds,
                                                               vibrato, elasticity));
}

Handle PunchScale(Node& node, float punch, double seconds, int vibrato, float elasticity) {
    return PunchScale(node, Vector3{punch, punch, punch}, seconds, vibrato, elasticity);
}

Handle PathLocal(Node& node, std::vector<Vector3> points, double seconds, int resolution) {
    Node* n = &node;
    return Targeted(node, std::make_unique<detail::PathTween>([n] { return n->LocalPosition(); },
                                                              [n](Vector3 p) { n->SetLocalPosition(p); },
                                                              std::move(points), seconds, resolution));
}

Handle Path(Node& node, std::vector<Vector3> points, double seconds, int resolution) {
    Node* n = &node;
    return Targeted(node, std::make_unique<detail::PathTween>([n] { return n->WorldPosition(); },
                                                              [n](Vector3 p) { n->SetWorldPosition(p); },
                                                              std::move(points), seconds, resolution));
}

}  // namespace Tween
