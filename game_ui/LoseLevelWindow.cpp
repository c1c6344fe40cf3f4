/*
 * Turns the two buttons and a click on the window's area into the window's events, and writes the
 * reward once, at initialisation. What an event leads to is left to its subscribers.
 */
#include "game_ui/LoseLevelWindow.h"

#include <string>

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<LoseLevelWindow> registration;
}  // namespace

void LoseLevelWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    BaseWindow::Initialize(std::move(options));
    _submitClick = _sumbitButton->OnClick().AddListener([this] { BackdropButtonClicked.Raise(); });
    _restartClick = _restartButton->OnClick().AddListener([this] { RestartButtonClicked.Raise(); });
    auto lost = OptionsAs<LoseLevelWindowOptions>();
    // Without lost-level options the label reads 0.
    _rewardLabel->SetText(std::to_string(lost ? lost->Reward : 0));
}

void LoseLevelWindow::Show(std::function<void()> onComplete) {
    PlayShowSound();
    // There is no animation to wait for, so completion is reported inside this call.
    if (onComplete) onComplete();
}

void LoseLevelWindow::OnPointerClick(UI::PointerEventData& eventData) {
    (void)eventData;
    BackdropButtonClicked.Raise();
}

}  // namespace Tidewell::Game
