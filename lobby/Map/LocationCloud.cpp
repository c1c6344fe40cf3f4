/*
 * Slides a cloud by its shift and back, both relative to where the node is now, so Restore finds
 * the resting place only after AnimateOut has finished: x 10 with a shift of 40 goes to 50, then
 * back to 10.
 */
#include "lobby/Map/LocationCloud.h"

#include "platform/engine/Node.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<LocationCloud> registration;
}  // namespace

void LocationCloud::AnimateOut() {
    Engine::Node& node = GetNode();
    Engine::Vector3 to = node.LocalPosition();
    to.x += _outShift.x;
    to.y += _outShift.y;
    Tween::MoveLocal(node, to, OutSeconds).SetDelay(_outDelay).SetEase(Tween::Ease::InOutBack);
}

void LocationCloud::Restore() {
    Engine::Node& node = GetNode();
    Engine::Vector3 at = node.LocalPosition();
    at.x -= _outShift.x;
    at.y -= _outShift.y;
    node.SetLocalPosition(at);
}

}  // namespace Tidewell::Meta
