/*
 * Carries one scene object along a curve, or fades it in place when there is no target. Initialize
 * adopts the object and fixes the start point, and must run before StartFly, which leads through
 * Animate into the Fly coroutine. Fly moves the view's own node and scales the child object
 * separately, so the path goes on even if the object disappears. Its endings all go through
 * Dispose, which runs the landing callback.
 */
#include "commerce/Fly/FlyObjectView.h"

#include <cmath>

#include "commerce/Fly/FlyAlpha.h"
#include "commerce/Fly/FlyPath.h"
#include "platform/engine/Node.h"
#include "platform/engine/Waits.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ValueTween.h"
#include "platform/tween/WaitForCompletion.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Purchasing {

namespace {

const UI::ComponentRegistration<FlyObjectView> registration;

Tween::Handle ScaleTo(Engine::Node* node, Engine::Vector3 to, double seconds) {
    // The object may have gone with its own scene object; the timeline keeps its length.
    if (node == nullptr) return Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, seconds);
    return Tween::Scale(*node, to, seconds);
}

Engine::Vector3 Uniform(float scale) { return {scale, scale, scale}; }

}  // namespace

// Fly dereferences the group without a test, so one is added when the template has none.
void FlyObjectView::Awake() {
    _canvasGroup = GetComponent<UI::CanvasGroup>();
    if (_canvasGroup == nullptr) _canvasGroup = &GetNode().AddComponent<UI::CanvasGroup>();
}

void FlyObjectView::Initialize(Engine::Node& gameObject, Render::Vector2 gameObjectOffset, float targetScale,
                               float flyDelay, std::optional<Game::BoosterType> type) {
    Booster = type;
    // Moved before the object becomes a child, as moving afterwards would carry the object along.
    // The start read below includes the offset: an object at (2, 3) with offset (0.5, 0) starts at
    // (2.5, 3).
    GetNode().SetWorldPosition(gameObject.WorldPosition() + Engine::Vector3{gameObjectOffset.x, gameObjectOffset.y, 0});
    gameObject.SetParent(&GetNode(), true);
    _objectView = gameObject;
    _startPosition = GetNode().WorldPosition();
    _targetScale = targetScale;
    _flyDelay = flyDelay;
}

void FlyObjectView::Animate() { StartRoutine(Fly()); }

void FlyObjectView::ShowParticles() {
    if (!_uiParticle) return;
    // Stopped first, so that an effect already playing begins again.
    _uiParticle->Stop();
    _uiParticle->Play();
}

Engine::Vector3 FlyObjectView::GetScale() const { return FlyPath::InverseScale(GetNode()); }

Engine::Routine FlyObjectView::Fly() {
    const Engine::Vector3 start = _startPosition;
    double length = 0;
    Engine::Vector3 control1 = start;
    if (HasTarget()) {
        const Engine::Vector3 target = TargetPoint(start);
        const float distance = std::hypot(start.x - target.x, start.y - target.y);
        const float diagonal = FlyPath::ScreenDiagonal(GetNode());
        // The delay counts here as well as in the wait below: 0.4 s over half a diagonal means a
        // wait of 0.4 s and a flight of 0.4 + 0.75 = 1.15 s.
        length = _flyDelay + (diagonal > 0 ? 1.5 * distance / diagonal : 0.0);
        control1 = {start.x + 0.2f * (target.x - start.x), start.y + 0.01f * (target.y - start.y), 0};
    }
    if (_flyDelay > 0) co_await Engine::WaitSeconds{_flyDelay};

    Engine::Node& self = GetNode();
    // Still true if the target vanished during the delay; the wait below then ends at once through
    // TargetLost.
    if (HasTarget()) {
        Engine::Ref<FlyObjectView> view(this);
        // Holds the view weakly, as the timeline may update after the view is gone. The target is
        // read again at each call, while the first control point stays as measured before the
        // delay.
        auto place = [view, start, control1](float progress) {
            if (!view) return;
            const Engine::Vector3 target = view->TargetPoint(start);
            const Engine::Vector3 control2 = {start.x + 0.4f * (target.x - start.x),
                                              start.y + 0.6f * (target.y - start.y), 0};
            view->GetNode().SetWorldPosition(FlyPath::Bezier(progress, start, control1, control2, target));
        };
        Tween::Sequence flight = Tween::NewSequence();
        // The halves add up to the flight time, so progress spans the whole curve. A target scale
        // of 0.8 swells to 1.2 midway and settles back to 0.8.
        flight
            .Insert(0,
                    ScaleTo(_objectView.Get(), Uniform(1.5f * _targetScale), length / 2).SetEase(Tween::Ease::InSine))
            .Insert(length / 2,
                    ScaleTo(_objectView.Get(), Uniform(_targetScale), length / 2).SetEase(Tween::Ease::OutSine));
        flight.SetTarget(self).OnUpdate(place);
        // An inactive timeline counts as finished too, so the coroutine does not wait forever on
        // one that was killed.
        Engine::WaitUntil flown{[this, flight] { return !flight.IsActive() || flight.IsComplete() || TargetLost(); }};
        co_await flown;
        if (TargetLost()) {
            // Nothing left to land in: the catcher still hears the landing, so its count is released.
            flight.Kill();
            Dispose();
            co_return;
        }
        // Puts the view on the target's present position, which may have changed since the last
        // update.
        place(1);

        Tween::Sequence arrival = Tween::NewSequence();
        // The shrink takes 0.2 s and the fade fills its second half, so both end together.
        arrival.Insert(0, ScaleTo(_objectView.Get(), Uniform(0.01f * _targetScale), 0.2))
            .Insert(0.1, FlyAlpha::Fade(*_canvasGroup, 0, 0.1));
        arrival.SetTarget(self);
        ShowParticles();
        // Listeners hear the pop before the shrink; the landing callback follows only after the
        // wait, from Dispose.
        OnAnimationCollect.Raise();
        co_await Tween::WaitForCompletion{arrival};
        Dispose();
        co_return;
    }

    const Engine::Vector3 inverse = GetScale();
    Tween::Sequence fade = Tween::NewSequence();
    // The three parts start at 0, 0.1 and 0.2 s and all end at 0.7 s.
    fade.Insert(0, Tween::MoveLocalY(self, self.WorldPosition().y + 0.03f * FlyPath::ScreenHeight(), 0.7)
                       .SetEase(Tween::Ease::InSine))
        .Insert(0.1, ScaleTo(_objectView.Get(), {1.5f * inverse.x, 1.5f * inverse.y, 0}, 0.6))
        .Insert(0.2, FlyAlpha::Fade(*_canvasGroup, 0, 0.5));
    fade.SetTarget(self);
    co_await Tween::WaitForCompletion{fade};
    // A callback given without a target is run here too.
    Dispose();
}

}  // namespace Tidewell::Purchasing
