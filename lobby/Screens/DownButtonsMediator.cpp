/*
 * Joins the bottom buttons to the shared screen-switch signal in both directions. A press goes
 * from the view's ButtonClick to OnButtonClick, which fires the signal; OnScreenSwitch, subscribed
 * to that same signal, then updates the mark and the wheel.
 */
#include "lobby/Screens/DownButtonsMediator.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<DownButtonsMediator> registration;
}  // namespace

void DownButtonsMediator::OnRegister() {
    _connections.Add(_switchMovePanelSignal->Subscribe(
        [this](MovePanelScreen screen, bool fastSwitch) { OnScreenSwitch(screen, fastSwitch); }));
    _connections.Add(View->ButtonClick.Add([this](MovePanelScreen screen) { OnButtonClick(screen); }));
}

void DownButtonsMediator::OnButtonClick(MovePanelScreen screen) {
    // Returning before the signal fires leaves the mark and the wheel as they were.
    if (_viewState->AnimatedNow()) return;
    _switchMovePanelSignal->Fire(screen, false);
}

void DownButtonsMediator::OnScreenSwitch(MovePanelScreen screen, bool fastSwitch) {
    (void)fastSwitch;
    View->AnimateButton(screen);
    if (screen == MovePanelScreen::RegionMap) {
        View->StartSteeringAnimation();
    } else {
        View->StopSteeringAnimation();
    }
}

}  // namespace Tidewell::Meta
