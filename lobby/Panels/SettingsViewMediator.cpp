/*
 * Opens the settings window when the view reports a press of its button.
 */
#include "lobby/Panels/SettingsViewMediator.h"

#include "core/Windows/WindowOptions.h"
#include "core/Windows/WindowType.h"
#include "lobby/Windows/SettingsWindow.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<SettingsViewMediator> registration;
}  // namespace

void SettingsViewMediator::OnRegister() {
    // The handler is in place before Initialize lets the button raise the event.
    _connections.Add(View->MenuButtonClicked.Add([this] { OnMenuButtonClicked(); }));
    View->Initialize();
}

void SettingsViewMediator::OnMenuButtonClicked() {
    // A press during an animation is lost rather than opened afterwards.
    if (_viewState->AnimatedNow()) return;
    _pushWindowSignal->Fire(WindowType<SettingsWindow>(), WindowOptions::Empty());
}

}  // namespace Tidewell::Meta
