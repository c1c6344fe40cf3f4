/*
 * Plays loaded clips by name on pooled sources. Play and PlayMusic meet in PlaySound, which
 * registers an AudioInstance under a new id; the calls by id or name then look it up in that
 * registry. Tick drives UpdateSounds, which hands ended sources back to the pool and moves the
 * ramps that Fade has set up. LoadSounds has to come first, because PlaySound refuses a name that
 * is not in the clip map.
 */
#include "core/Audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/InputFocus.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace Tidewell::Audio {

AudioPlayer::AudioPlayer(std::shared_ptr<AudioSourcePool> audioSourcePool, std::shared_ptr<SoundsSetting> sounds,
                         std::shared_ptr<Engine::Resources> resources, std::shared_ptr<Sound::AudioDevice> device)
    : _audioSourcePool(std::move(audioSourcePool)), _sounds(std::move(sounds)), _resources(std::move(resources)),
      _device(std::move(device)) {}

// --- Mute flags -----------------------------------------------------------------------------------------

void AudioPlayer::SetMuteAll(bool mute) {
    _muteAll = mute;
    ApplyMute();
}

void AudioPlayer::SetMuteEffects(bool mute) {
    _muteEffects = mute;
    ApplyMute();
}

void AudioPlayer::SetMuteMusic(bool mute) {
    _muteMusic = mute;
    ApplyMute();
}

void AudioPlayer::ForceMuteSounds() {
    _forceMute = true;
    ApplyMute();
}

void AudioPlayer::ForceUnmuteSounds() {
    _forceMute = false;
    ApplyMute();
}

void AudioPlayer::Mute(int audioId) {
    if (AudioInstance* instance = FindPlaying(audioId)) {
        instance->Mute = true;
        ApplyMute();
    }
}

void AudioPlayer::Unmute(int audioId) {
    if (AudioInstance* instance = FindPlaying(audioId)) {
        instance->Mute = false;
        ApplyMute();
    }
}

bool AudioPlayer::MutedFor(const AudioInstance& instance) const {
    return _forceMute || _muteAll || instance.Mute || (instance.Music ? _muteMusic : _muteEffects);
}

// Works out each source's state afresh from all the flags, so lifting one does not unmute a sound
// that another still holds: after ForceUnmuteSounds, music stays silent while _muteMusic is set.
void AudioPlayer::ApplyMute() {
    for (auto& [id, instance] : _audioInstances) {
        if (auto* source = instance.Source.Get()) source->SetMute(MutedFor(instance));
    }
}

// --- Playing ------------------------------------------------------------------------------------------

int AudioPlayer::Play(const std::string& soundId, bool looped, bool withOutDely) {
    return PlaySound(soundId, looped, withOutDely, false);
}

int AudioPlayer::PlayMusic(const std::string& soundId, bool looped, bool withOutDely) {
    return PlaySound(soundId, looped, withOutDely, true);
}

// Null means no settings for this sound, which PlaySound treats as full volume, no delay, no fades
// and no limit on copies. The pointer leads into the Sounds list and is good only while that list
// is unchanged.
const SoundData* AudioPlayer::SettingsOf(const std::string& soundId) const {
    if (!_sounds) return nullptr;
    auto it = std::find_if(_sounds->Sounds.begin(), _sounds->Sounds.end(),
                           [&](const SoundData& data) { return data.SoundId == soundId; });
    return it != _sounds->Sounds.end() ? &*it : nullptr;
}

// Returns 0 when nothing was started, either for an unknown clip or because the copies are used
// up. Real ids begin at 1, as the counter is raised before use.
int AudioPlayer::PlaySound(const std::string& soundId, bool looped, bool withOutDely, bool music) {
    auto clip = _audioClipsMap.find(soundId);
    if (clip == _audioClipsMap.end()) {
        if (_developmentBuild) Engine::Log::Warning("Unknown sound {0}", soundId);
        return 0;
    }
    const SoundData* data = SettingsOf(soundId);
    if (data != nullptr) {
        // Counts what is registered, not what is audible: paused copies and ended ones that
        // UpdateSounds has not yet removed take up places too. With MaxSamples 2, a third call
        // returns 0 until one of the two entries is removed.
        const auto registered = std::count_if(_audioInstances.begin(), _audioInstances.end(), [&](const auto& entry) {
            const auto* source = entry.second.Source.Get();
            return source != nullptr && source->Clip() && source->Clip()->Name() == soundId;
        });
        if (registered >= data->MaxSamples) return 0;
    }

    const int id = ++_currentUid;
    Sound::AudioSource& source = _audioSourcePool->Spawn();
    AudioInstance instance;
    instance.Source = source;
    instance.Music = music;
    source.SetClip(clip->second);
    source.SetLoop(looped);
    source.SetVolume(1);
    // Set here because ApplyMute reaches only registered sounds, and this one is not in the map
    // yet.
    source.SetMute(MutedFor(instance));

    // A negative Dely counts as 0, and withOutDely skips the delay altogether.
    const double delay = data != nullptr && !withOutDely ? std::max(0.0f, data->Dely) : 0.0;
    if (data != nullptr) {
        source.SetVolume(data->Volume);
        // Both fades allow for the start delay. With a 10 s clip, Dely 1 and FadeOut 2, the
        // fade-out is set for 1 + 10 - 2 = 9 s from now.
        if (data->FadeIn > 0) {
            source.SetVolume(0);
            source.FadeVolume(data->Volume, data->FadeIn, delay);
        }
        // Towards the end of the clip; a looped sound has no end.
        if (data->FadeOut > 0 && !looped)
            source.FadeVolume(0, data->FadeOut, delay + clip->second->Length() - data->FadeOut);
    }
    _audioInstances.emplace(id, std::move(instance));
    if (delay > 0) {
        source.PlayDelayed(delay);
    } else {
        source.Play();
    }
    return id;
}

// --- Per-id and per-name operations --------------------------------------------------------------------

AudioInstance* AudioPlayer::FindPlaying(int audioId) {
    // Despite the name, this does not ask whether the source is playing: paused and just-ended
    // sounds are found too. Null means an unknown id or a source that has been destroyed, so
    // callers may use Source without a further check.
    auto it = _audioInstances.find(audioId);
    return it != _audioInstances.end() && it->second.Source ? &it->second : nullptr;
}

const AudioInstance* AudioPlayer::Find(int audioId) const {
    auto it = _audioInstances.find(audioId);
    return it != _audioInstances.end() ? &it->second : nullptr;
}

const AudioInstance* AudioPlayer::FindByName(const std::string& clipName) const {
    // The map runs in id order, so of several copies of a clip the oldest one still registered is
    // found, and the calls by name act on that copy alone.
    for (const auto& [id, instance] : _audioInstances) {
        const auto* source = instance.Source.Get();
        if (source != nullptr && source->Clip() && source->Clip()->Name() == clipName) return &instance;
    }
    return nullptr;
}

AudioInstance* AudioPlayer::FindByName(const std::string& clipName) {
    // as_const picks the const overload; without it this function would call itself without end.
    return const_cast<AudioInstance*>(std::as_const(*this).FindByName(clipName));
}

void AudioPlayer::SetVolume(int audioId, float volume) {
    // While a Fade is running, the next UpdateSounds overwrites this volume with the ramp's.
    if (AudioInstance* instance = FindPlaying(audioId)) instance->Source->SetVolume(volume);
}

void AudioPlayer::Stop(int audioId) {
    // Only the source stops here. The entry stays registered, and counts towards MaxSamples, until
    // UpdateSounds removes it.
    if (AudioInstance* instance = FindPlaying(audioId)) instance->Source->Stop();
}

void AudioPlayer::Pause(int audioId) {
    if (AudioInstance* instance = FindPlaying(audioId)) {
        // The flag tells UpdateSounds that this silent source has not ended; without it the source
        // could go back to the pool and Resume would find nothing.
        instance->Paused = true;
        instance->Source->Pause();
    }
}

void AudioPlayer::Resume(int audioId) {
    if (AudioInstance* instance = FindPlaying(audioId)) {
        instance->Paused = false;
        instance->Source->Resume();
    }
}

void AudioPlayer::Stop(const std::string& clipName) {
    if (AudioInstance* instance = FindByName(clipName)) instance->Source->Stop();
}

void AudioPlayer::Pause(const std::string& clipName) {
    if (AudioInstance* instance = FindByName(clipName)) {
        instance->Paused = true;
        instance->Source->Pause();
    }
}

void AudioPlayer::Resume(const std::string& clipName) {
    if (AudioInstance* instance = FindByName(clipName)) {
        instance->Paused = false;
        instance->Source->Resume();
    }
}

bool AudioPlayer::IsPlaying(const std::string& clipName) const {
    const AudioInstance* instance = FindByName(clipName);
    return instance != nullptr && instance->Source->IsPlaying();
}

void AudioPlayer::PauseAll() {
    for (auto& [id, instance] : _audioInstances)
        if (auto* source = instance.Source.Get()) source->Pause();
}

void AudioPlayer::ResumeAll() {
    for (auto& [id, instance] : _audioInstances)
        if (auto* source = instance.Source.Get()) source->Resume();
}

// Only records the ramp; the volume first moves at the next UpdateSounds. A new call replaces a
// running ramp and starts from the volume reached so far. Differences of 0.01 or less are ignored.
void AudioPlayer::Fade(int audioId, float volume, float duration) {
    AudioInstance* instance = FindPlaying(audioId);
    if (instance == nullptr) return;
    const float current = instance->Source->Volume();
    if (std::abs(current - volume) <= 0.01f) return;
    instance->TweeningNow = true;
    instance->TweeningDuration = duration;
    instance->TweeningTime = 0;
    instance->StartVolume = current;
    instance->TargetVolume = volume;
}

void AudioPlayer::StopAll() {
    // The registry is emptied before any source is stopped or despawned; clear() is there because
    // a moved-from map has no guaranteed content. The id counter runs on, so an id from before
    // StopAll does not come to mean a later sound.
    auto instances = std::move(_audioInstances);
    _audioInstances.clear();
    for (auto& [id, instance] : instances) {
        if (auto* source = instance.Source.Get()) {
            source->Stop();
            _audioSourcePool->Despawn(*source);
        }
    }
}

// --- Clips ----------------------------------------------------------------------------------------------

void AudioPlayer::LoadSounds(const std::string& path) {
    // One listing of the folder for all its sounds.
    auto files = _resources->FindAll(path);
    if (!files) {
        Engine::Log::Error("Unable to load sounds from {0}: {1}", path, files.Error());
        return;
    }
    int loaded = 0;
    for (const auto& [name, file] : files.Value()) {
        // A file that cannot be read or decoded costs only itself: it is logged and the rest still
        // load.
        if (!file) {
            Engine::Log::Warning("Unable to load sound {0}: {1}", name, file.Error());
            continue;
        }
        auto clip = Sound::AudioClip::Load(_device, file.Value(), name);
        if (!clip) {
            Engine::Log::Warning("{0}", clip.Error());
            continue;
        }
        // A name loaded again replaces the earlier clip for later plays.
        _audioClipsMap[name] = std::move(clip).Value();
        ++loaded;
    }
    Engine::Log::Info("Loaded {0} sounds from {1}", loaded, path);
}

// --- Bookkeeping ------------------------------------------------------------------------------------------

void AudioPlayer::Tick() {
    _deltaTimeAccum += static_cast<float>(Engine::Time::DeltaTime());
    // The small allowance keeps float sums of frame times from needing one frame more.
    if (_deltaTimeAccum + 1e-6f >= UpdateSoundInterval) {
        // Passes the time actually gathered, not the fixed interval, so ramps keep pace when a
        // frame overshoots: 0.15 s plus a 0.1 s frame hands over 0.25.
        UpdateSounds(_deltaTimeAccum);
        _deltaTimeAccum = 0;
    }
}

void AudioPlayer::UpdateSounds(float elapsed) {
    if (_audioInstances.empty()) return;
    // Missing focus holds back only the despawning of ended sources; entries whose source was
    // destroyed are still dropped and ramps still advance.
    const bool focus = Sound::InputFocus::Has();
    _idsToRemove.clear();
    for (auto& [id, instance] : _audioInstances) {
        Sound::AudioSource* source = instance.Source.Get();
        if (source == nullptr) {  // destroyed with its object
            // Ids are gathered and erased after the loop, since erasing the current entry inside
            // it would invalidate the iterator.
            _idsToRemove.push_back(id);
            continue;
        }
        // A source paused by PauseAll is held too, so ResumeAll finds it.
        if (!instance.Paused && !source->IsPaused() && !source->IsPlaying() && focus) {
            _audioSourcePool->Despawn(*source);
            _idsToRemove.push_back(id);
        } else if (instance.TweeningNow) {
            // A fade from 1 to 0 over 1 s stands at 0.8 after a first step of 0.2 s. The ratio is
            // capped at 1, so a late step lands exactly on the target, and a duration of 0 gets
            // there in one step.
            instance.TweeningTime += elapsed;
            const float ratio = instance.TweeningDuration > 0
                                    ? std::clamp(instance.TweeningTime / instance.TweeningDuration, 0.0f, 1.0f)
                                    : 1.0f;
            source->SetVolume(instance.StartVolume + (instance.TargetVolume - instance.StartVolume) * ratio);
            if (ratio >= 1) instance.TweeningNow = false;
        }
    }
    for (int id : _idsToRemove) _audioInstances.erase(id);
}

void AudioPlayer::Dispose() {
    // Goes first so that the sources still in use are back in the pool before Clear runs.
    StopAll();
    _audioSourcePool->Clear();
}

}  // namespace Tidewell::Audio
