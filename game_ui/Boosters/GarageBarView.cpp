/*
 * Animates the bar's fill toward each new progress value with a sound, or swaps the bar for its
 * greyed form.
 */
#include "game_ui/Boosters/GarageBarView.h"

#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<GarageBarView> registration;
}  // namespace

void GarageBarView::DrawProgress(float progress) {
    if (_bar->FillAmount() == progress) return;
    // A rise from 0.2 to 0.5 plays the filling sound, a drop to 0 the booster sound.
    if (_audioPlayer)
        _audioPlayer->Play(progress > _bar->FillAmount() ? fillGarageSoundId : getBoosterSoundId, false, false);
    Engine::Ref<UI::Image> bar(*_bar);
    // Stop the earlier tween first, or two would write the same fill amount.
    _fill.Kill();
    _fill = Tween::To([bar] { return bar ? bar->FillAmount() : 0.0f; },
                      [bar](float amount) {
                          if (bar) bar->SetFillAmount(amount);
                      },
                      progress, FillSeconds)
                .SetTarget(*_bar);
}

void GarageBarView::MakeUnavailable() {
    _barGraphic->SetActive(false);
    _fadeBar->SetActive(true);
}

}  // namespace Tidewell::Game
