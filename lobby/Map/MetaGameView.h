#pragma once
// The lobby map's own sounds: the looped lobby music from the start, the entry jingle and the purchase
// sound; every sound stops when the application quits.
#include <memory>

#include "core/Audio/IAudioPlayer.h"
#include "core/Views/View.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"

namespace Tidewell::Meta {

class MetaGameView : public View, public Inject::IInjectable {
public:
    static constexpr const char* LobbyMusicSoundId = "lobby_music_01";
    static constexpr const char* LoadLobbyJingleSoundId = "game_enter_music";
    static constexpr const char* BoughtSoundId = "buy_any_item";

    INJECT_METHOD(Inject::Optional<Audio::IAudioPlayer> audioPlayer) { _audioPlayer = std::move(audioPlayer); }
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    void Initialize();
    void PlayJingleSound();
    void ItemBought();

protected:
    void OnApplicationQuit() override;

private:
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
};

}  // namespace Tidewell::Meta
