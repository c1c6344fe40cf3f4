/*
 * Links the profile button's event to the edit-profile window through the push-window signal.
 */
#include "lobby/Panels/ProfileButtonMediator.h"

#include "core/Windows/WindowOptions.h"
#include "core/Windows/WindowType.h"
#include "lobby/Windows/EditProfileWindow.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<ProfileButtonMediator> registration;
}  // namespace

void ProfileButtonMediator::OnRegister() {
    // Subscribed before Initialize connects the button, so no press can be raised without this
    // listener.
    _connections.Add(View->ProfileButtonClicked.Add([this] { OnProfileButtonClicked(); }));
    View->Initialize();
}

void ProfileButtonMediator::OnProfileButtonClicked() {
    // The press is dropped, not queued; the player has to press again.
    if (_viewState->AnimatedNow()) return;
    _pushWindowSignal->Fire(WindowType<EditProfileWindow>(), WindowOptions::Empty());
}

}  // namespace Tidewell::Meta
