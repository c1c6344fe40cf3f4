/*
 * Holds the one-way life of a flight: StartFly stores the target and callback and hands over to
 * the subclass's Animate, and Dispose ends it.
 */
#include "commerce/Fly/BaseFlyBonusView.h"

#include "platform/engine/Node.h"
#include "platform/ui/Canvas.h"

namespace Tidewell::Purchasing {

void BaseFlyBonusView::StartFly(Engine::Node* targetTransform, Engine::Vector3 targetOffset,
                                std::function<void()> onComplete) {
    if (_started || _disposed) return;  // a second catcher would fly it twice
    _started = true;
    // Kept apart from the reference, which empties when the node is destroyed: TargetLost needs
    // both to tell a lost target from none given.
    _hasTarget = targetTransform != nullptr;
    _targetTransform = targetTransform;
    _targetOffset = targetOffset;
    _onComplete = std::move(onComplete);
    Animate();
}

void BaseFlyBonusView::Dispose() {
    if (_disposed) return;
    // Set before the callback runs, so a callback that disposes the flight again returns at once.
    _disposed = true;
    if (auto onComplete = std::move(_onComplete)) onComplete();
    _onComplete = nullptr;
    Engine::Destroy(GetNode());
}

void BaseFlyBonusView::Start() {
    if (auto* canvas = GetComponent<UI::Canvas>()) canvas->SetSortingLayerName("UI");
}

Engine::Vector3 BaseFlyBonusView::TargetPoint(Engine::Vector3 fallback) const {
    if (Engine::Node* target = _targetTransform.Get()) return target->WorldPosition() + _targetOffset;
    return fallback;
}

}  // namespace Tidewell::Purchasing
