/*
 * Forwards ClickSoundId to the injected player on a click; the null check covers an optional
 * dependency that was not bound.
 */
#include "core/Widgets/SoundingButton.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<SoundingButton> registration;
}  // namespace

void SoundingButton::OnPointerClick(UI::PointerEventData& eventData) {
    (void)eventData;
    if (_audioPlayer) _audioPlayer->Play(ClickSoundId, false, false);
}

}  // namespace Tidewell
