#pragma once
// Entry points for the page that hosts a web build, which calls them by name; nothing in the program does.
#include <memory>

#include "core/Audio/IAudioPlayer.h"
#include "core/Signals/ProjectSignals.h"
#include "platform/engine/Component.h"
#include "platform/inject/Injectable.h"

namespace Tidewell::Game {

class BrowserEvents : public Engine::Component, public Inject::Injectable<BrowserEvents> {
public:
    INJECT_METHOD(std::shared_ptr<RestartMusicSignal> restartMusicSignal,
                  std::shared_ptr<Audio::IAudioPlayer> audioPlayer) {
        _restartMusicSignal = std::move(restartMusicSignal);
        _audioPlayer = std::move(audioPlayer);
    }

    void MuteSounds() { _audioPlayer->ForceMuteSounds(); }
    void UnmuteSounds() { _audioPlayer->ForceUnmuteSounds(); }
    void RestartMusic() { _restartMusicSignal->Fire(); }

private:
    std::shared_ptr<RestartMusicSignal> _restartMusicSignal;
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
};

}  // namespace Tidewell::Game
