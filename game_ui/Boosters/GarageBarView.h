#pragma once
// The garage bar: how far the player is from the next free garage booster, or greyed while boosters are
// still closed to the player.
#include <memory>

#include "core/Audio/IAudioPlayer.h"
#include "core/Views/View.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/tween/Handle.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"

namespace Tidewell::Game {

class GarageBarView : public View, public Inject::IInjectable {
public:
    static constexpr const char* fillGarageSoundId = "fill_garage";
    static constexpr const char* getBoosterSoundId = "get_booster";
    static constexpr float FillSeconds = 0.35f;

    INJECT_METHOD(Inject::Optional<Audio::IAudioPlayer> audioPlayer) { _audioPlayer = std::move(audioPlayer); }
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    void DrawProgress(float progress);
    void MakeUnavailable();

    JSON_FIELDS(_bar, _fadeBar, _barGraphic)

protected:
    void OnDestroy() override { _fill.Kill(); }

private:
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    UI::LayoutMember<UI::Image> _bar;  // its fill amount is the progress
    UI::LayoutMember<Engine::Node> _fadeBar;
    UI::LayoutMember<Engine::Node> _barGraphic;
    Tween::Handle _fill;
};

}  // namespace Tidewell::Game
