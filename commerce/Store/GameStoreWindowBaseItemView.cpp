/*
 * Restarts a card's entrance on each Show: the pending routine is stopped, and a new one waits,
 * marks the card shown and runs fade and swell side by side.
 */
#include "commerce/Store/GameStoreWindowBaseItemView.h"

#include "commerce/Fly/FlyAlpha.h"
#include "platform/engine/Node.h"
#include "platform/engine/Waits.h"
#include "platform/tween/NodeTweens.h"

namespace Tidewell::Purchasing {

namespace {
constexpr double ShowSeconds = 0.25;
}  // namespace

void GameStoreWindowBaseItemView::Show(float delay) {
    StopRoutine(_showRoutine);
    _showRoutine = StartRoutine(ShowRoutine(delay));
}

Engine::Routine GameStoreWindowBaseItemView::ShowRoutine(float delay) {
    if (delay > 0) co_await Engine::WaitRealSeconds{delay};
    _shown = true;
    if (_fadeGroup) {
        _fade.Kill();
        _fade = FlyAlpha::Fade(*_fadeGroup, 1, ShowSeconds).SetClock(Tween::Clock::Unscaled).SetTarget(GetNode());
    }
    _swell.Kill();
    // Starting from 85 % makes the swell visible on a repeated show too; OutBack overshoots full
    // size a little before settling at 1.
    GetNode().SetLocalScale({0.85f, 0.85f, 1});
    _swell = Tween::Scale(GetNode(), 1.0f, ShowSeconds)
                 .SetEase(Tween::Ease::OutBack)
                 .SetClock(Tween::Clock::Unscaled)
                 .SetTarget(GetNode());
    OnShow();
}

void GameStoreWindowBaseItemView::Hide() {
    _shown = false;
    if (_fadeGroup) {
        // A fade still running would raise the alpha again after it is set to 0.
        _fade.Kill();
        _fadeGroup->SetAlpha(0);
    }
}

}  // namespace Tidewell::Purchasing
