#pragma once
// The game's one sound service: effects and music by sound id, every playing sound kept under a numeric id
// (0 means nothing was played), separate mute flags for music and effects.
#include <string>

namespace Tidewell::Audio {

class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;

    virtual bool MuteAll() const = 0;
    virtual void SetMuteAll(bool mute) = 0;
    virtual bool MuteEffects() const = 0;
    virtual void SetMuteEffects(bool mute) = 0;
    virtual bool MuteMusic() const = 0;
    virtual void SetMuteMusic(bool mute) = 0;

    // The id of the new sound, or 0: no clip of that name, or its limit of registered copies reached.
    virtual int Play(const std::string& soundId, bool looped, bool withOutDely) = 0;
    // The same, as music: the music mute flag applies.
    virtual int PlayMusic(const std::string& soundId, bool looped, bool withOutDely) = 0;
    virtual void SetVolume(int audioId, float volume) = 0;
    // The sound is unregistered at the next bookkeeping.
    virtual void Stop(int audioId) = 0;
    // By clip name: the first registered sound of that name.
    virtual void Stop(const std::string& clipName) = 0;
    virtual void Mute(int audioId) = 0;
    virtual void Unmute(int audioId) = 0;
    virtual void Pause(int audioId) = 0;
    virtual void Resume(int audioId) = 0;
    virtual void Pause(const std::string& clipName) = 0;
    virtual void Resume(const std::string& clipName) = 0;
    virtual void PauseAll() = 0;
    virtual void ResumeAll() = 0;
    virtual void ForceMuteSounds() = 0;
    virtual void ForceUnmuteSounds() = 0;
    // A linear ramp from the current volume, advanced by the bookkeeping.
    virtual void Fade(int audioId, float volume, float duration) = 0;
    // Stops and unregisters every sound now; ids go on counting.
    virtual void StopAll() = 0;
    virtual bool IsPlaying(const std::string& clipName) const = 0;
    // Adds every clip of a resource folder ("Sounds/Game") under its name, replacing one of the same name.
    virtual void LoadSounds(const std::string& path) = 0;
};

}  // namespace Tidewell::Audio
