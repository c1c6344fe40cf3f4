/*
 * Disables the button on a click and enables it again from a routine after the wait, with
 * OnDisable covering a routine cut short.
 */
#include "core/Widgets/ThrottledButton.h"

#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<ThrottledButton> registration;
}  // namespace

void ThrottledButton::Start() {
    _button = GetComponent<UI::Button>();
    // With no button there is no subscription, which is why OnClick uses the pointer unchecked.
    if (_button != nullptr) _click = _button->OnClick().AddListener([this] { OnClick(); });
}

void ThrottledButton::OnDisable() {
    // The node's routines end with its deactivation; the lock ends with them.
    if (_button != nullptr) _button->SetInteractable(true);
}

void ThrottledButton::OnClick() {
    _button->SetInteractable(false);
    StartRoutine(Unlock());
}

Engine::Routine ThrottledButton::Unlock() {
    co_await Engine::WaitSeconds{_timeout};
    if (_button != nullptr) _button->SetInteractable(true);
}

}  // namespace Tidewell
