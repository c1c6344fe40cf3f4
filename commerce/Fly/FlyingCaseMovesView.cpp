/*
 * Flies an icon from its start position to the target along a bent path while scaling it, then
 * disposes of the view; Initialize has to set the start position before Animate reads it.
 */
#include "commerce/Fly/FlyingCaseMovesView.h"

#include "platform/engine/Node.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell::Purchasing {

namespace {
const UI::ComponentRegistration<FlyingCaseMovesView> registration;
}  // namespace

void FlyingCaseMovesView::Awake() { _rectTransform = &UI::RectTransform::Ensure(GetNode()); }

void FlyingCaseMovesView::Animate() {
    Engine::Node& self = GetNode();
    const Engine::Vector3 start = _startPosition;
    self.SetWorldPosition(start);
    // The offset is a point of the target's own space here.
    Engine::Node* target = _targetTransform.Get();
    // Without a target the path ends where it started, so the flight still runs its full second
    // and completes.
    const Engine::Vector3 end = target != nullptr ? target->TransformPoint(_targetOffset) : start;
    self.SetLocalScale({0.5f, 0.5f, 0.5f});
    Tween::Sequence flight = Tween::NewSequence();
    // The scale goes from 0.5 to 1.5 in the first 0.4 s and on to 0.7 by 0.8 s, so the last 0.2 s
    // of the path keep a steady size.
    flight
        .Insert(0,
                Tween::Path(
                    self, {end, start + Engine::Vector3{-1.25f, -0.5f, 0}, end + Engine::Vector3{0.5f, -1.25f, 0}}, 1.0)
                    .SetEase(Tween::Ease::Linear))
        .Insert(0, Tween::Scale(self, 1.5f, 0.4))
        .Insert(0.4, Tween::Scale(self, 0.7f, 0.4));
    // The handler tests this reference before use, because the view may be gone by the time the
    // flight completes.
    Engine::Ref<FlyingCaseMovesView> view(this);
    flight.SetTarget(self).OnComplete([view] {
        if (view) view->Dispose();
    });
}

}  // namespace Tidewell::Purchasing
