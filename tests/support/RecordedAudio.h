/*
 * Wraps another audio player and passes each call on to it, so sound behaves as it would without
 * the wrapper. Requests to start a sound or a piece of music are first noted in two public lists,
 * which a test reads afterwards. The other calls, such as stopping, muting or fading, leave no
 * trace in the lists.
 */
#pragma once
// The real audio player, with every sound and every music asked of it written down.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Audio/IAudioPlayer.h"

namespace Tidewell::Testing {

class RecordedAudio final : public Audio::IAudioPlayer {
public:
    // `real` must not be null, since the forwarding calls use it unchecked. Ownership is shared,
    // so the wrapped player lives at least as long as this object.
    explicit RecordedAudio(std::shared_ptr<Audio::IAudioPlayer> real) : _real(std::move(real)) {}

    int Play(const std::string& id, bool looped, bool withOutDely) override {
        // Noted before forwarding and whatever the wrapped player returns, so a request made while
        // effects are muted counts too.
        played.push_back(id);
        return _real->Play(id, looped, withOutDely);
    }
    int PlayMusic(const std::string& id, bool looped, bool withOutDely) override {
        // Music goes into a list of its own, so Count() does not see it.
        music.emplace_back(id, looped);
        return _real->PlayMusic(id, looped, withOutDely);
    }
    // Counts exact matches of the id among sounds only: after Play("a"), Play("b"), Play("a") it
    // gives 2 for "a" and 0 for an id not asked for.
    int Count(const std::string& id) const { return static_cast<int>(std::count(played.begin(), played.end(), id)); }

    bool MuteAll() const override { return _real->MuteAll(); }
    void SetMuteAll(bool mute) override { _real->SetMuteAll(mute); }
    bool MuteEffects() const override { return _real->MuteEffects(); }
    void SetMuteEffects(bool mute) override { _real->SetMuteEffects(mute); }
    bool MuteMusic() const override { return _real->MuteMusic(); }
    void SetMuteMusic(bool mute) override { _real->SetMuteMusic(mute); }
    void SetVolume(int id, float volume) override { _real->SetVolume(id, volume); }
    void Stop(int id) override { _real->Stop(id); }
    void Stop(const std::string& name) override { _real->Stop(name); }
    void Mute(int id) override { _real->Mute(id); }
    void Unmute(int id) override { _real->Unmute(id); }
    void Pause(int id) override { _real->Pause(id); }
    void Resume(int id) override { _real->Resume(id); }
    void Pause(const std::string& name) override { _real->Pause(name); }
    void Resume(const std::string& name) override { _real->Resume(name); }
    void PauseAll() override { _real->PauseAll(); }
    void ResumeAll() override { _real->ResumeAll(); }
    void ForceMuteSounds() override { _real->ForceMuteSounds(); }
    void ForceUnmuteSounds() override { _real->ForceUnmuteSounds(); }
    void Fade(int id, float volume, float duration) override { _real->Fade(id, volume, duration); }
    void StopAll() override { _real->StopAll(); }
    bool IsPlaying(const std::string& name) const override { return _real->IsPlaying(name); }
    void LoadSounds(const std::string& path) override { _real->LoadSounds(path); }

    // In call order, with repeats kept. Nothing in the class empties it; a test that wants a fresh
    // start clears it itself.
    std::vector<std::string> played;
    std::vector<std::pair<std::string, bool>> music;  // id, looped

private:
    std::shared_ptr<Audio::IAudioPlayer> _real;
};

}  // namespace Tidewell::Testing
