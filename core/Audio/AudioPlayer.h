#pragma once
// The audio player (see IAudioPlayer): clips by name from the loaded sound groups, per-sound settings from
// "Config/Sounds" (volume, start delay, fades, the most registered copies), pooled sources.
//
// Every sound played is registered under an id until a bookkeeping step finds it ended; the bookkeeping runs
// when 0.2 s of scaled time have gathered (so it stands still at time scale 0), and not while the
// application lacks the input focus. It also advances the ramps of Fade. A sound is muted when sounds are
// force-muted, everything is muted, the sound itself is muted, or its kind (music or effects) is.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Audio/AudioInstance.h"
#include "core/Audio/AudioSourcePool.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Audio/SoundsSetting.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/engine/Resources.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Lifecycle.h"

namespace Tidewell::Audio {

class AudioPlayer final : public IAudioPlayer, public Inject::ITickable, public Inject::IDisposable {
public:
    static constexpr float UpdateSoundInterval = 0.2f;
#ifdef NDEBUG
    static constexpr bool DefaultDevelopmentBuild = false;
#else
    static constexpr bool DefaultDevelopmentBuild = true;
#endif

    INJECT(AudioPlayer(std::shared_ptr<AudioSourcePool> audioSourcePool, std::shared_ptr<SoundsSetting> sounds,
                       std::shared_ptr<Engine::Resources> resources, std::shared_ptr<Sound::AudioDevice> device));

    bool MuteAll() const override { return _muteAll; }
    void SetMuteAll(bool mute) override;
    bool MuteEffects() const override { return _muteEffects; }
    void SetMuteEffects(bool mute) override;
    bool MuteMusic() const override { return _muteMusic; }
    void SetMuteMusic(bool mute) override;

    int Play(const std::string& soundId, bool looped, bool withOutDely) override;
    int PlayMusic(const std::string& soundId, bool looped, bool withOutDely) override;
    void SetVolume(int audioId, float volume) override;
    void Stop(int audioId) override;
    void Stop(const std::string& clipName) override;
    void Mute(int audioId) override;
    void Unmute(int audioId) override;
    void Pause(int audioId) override;
    void Resume(int audioId) override;
    void Pause(const std::string& clipName) override;
    void Resume(const std::string& clipName) override;
    void PauseAll() override;
    void ResumeAll() override;
    void ForceMuteSounds() override;
    void ForceUnmuteSounds() override;
    void Fade(int audioId, float volume, float duration) override;
    void StopAll() override;
    bool IsPlaying(const std::string& clipName) const override;
    void LoadSounds(const std::string& path) override;

    // The bookkeeping clock, every frame.
    void Tick() override;
    // StopAll, then the pool's sources are destroyed.
    void Dispose() override;

    // Development builds warn of unknown sound ids.
    bool DevelopmentBuild() const { return _developmentBuild; }
    void SetDevelopmentBuild(bool on) { _developmentBuild = on; }

    // For inspection: the registered sound of an id (null when none) and how many there are.
    const AudioInstance* Find(int audioId) const;
    std::size_t RegisteredCount() const { return _audioInstances.size(); }
    bool HasClip(const std::string& name) const { return _audioClipsMap.contains(name); }

private:
    int PlaySound(const std::string& soundId, bool looped, bool withOutDely, bool music);
    const SoundData* SettingsOf(const std::string& soundId) const;
    AudioInstance* FindPlaying(int audioId);
    AudioInstance* FindByName(const std::string& clipName);
    const AudioInstance* FindByName(const std::string& clipName) const;
    bool MutedFor(const AudioInstance& instance) const;
    void ApplyMute();
    void UpdateSounds(float elapsed);

    std::shared_ptr<AudioSourcePool> _audioSourcePool;
    std::map<int, AudioInstance> _audioInstances;  // ids ascend with time, so this is the order of play
    std::unordered_map<std::string, std::shared_ptr<const Sound::AudioClip>> _audioClipsMap;
    float _deltaTimeAccum = 0;
    int _currentUid = 0;
    bool _muteAll = false;
    bool _muteEffects = false;
    bool _muteMusic = false;
    bool _forceMute = false;
    std::vector<int> _idsToRemove;
    std::shared_ptr<SoundsSetting> _sounds;

    std::shared_ptr<Engine::Resources> _resources;
    std::shared_ptr<Sound::AudioDevice> _device;
    bool _developmentBuild = DefaultDevelopmentBuild;
};

}  // namespace Tidewell::Audio
