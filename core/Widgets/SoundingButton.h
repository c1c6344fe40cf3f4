#pragma once
// Plays a click sound on every pointer click on its node (with a button or any raycast target), through
// the scene's audio player; silent where none is bound.
// Settings (layout data): ClickSoundId ("click_on_button" by default).
#include <memory>
#include <string>
#include "platform/json/Fields.h"

#include "core/Audio/IAudioPlayer.h"
#include "platform/engine/Component.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/ui/EventHandlers.h"

namespace Tidewell {

class SoundingButton : public Engine::Component,
                       public Inject::Injectable<SoundingButton>,
                       public UI::IPointerClickHandler {
public:
    std::string ClickSoundId = "click_on_button";

    INJECT_METHOD(Inject::Optional<Audio::IAudioPlayer> audioPlayer) { _audioPlayer = std::move(audioPlayer); }

    void OnPointerClick(UI::PointerEventData& eventData) override;

    JSON_FIELDS(ClickSoundId)

private:
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
};

}  // namespace Tidewell
