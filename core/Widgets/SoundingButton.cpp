#include "core/Widgets/SoundingButton.h"

namespace Tidewell {

void SoundingButton::OnPointerClick(UI::PointerEventData& eventData) {
    (void)eventData;
    if (_audioPlayer) _audioPlayer->Play(ClickSoundId, false, false);
}

}  // namespace Tidewell
