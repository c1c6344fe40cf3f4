/*
 * Plays one clip through a state of stopped, delayed or playing, and judges progress by clock
 * rather than by asking the mixer, so a play without a channel still ends on time. Play and
 * PlayDelayed lead to Begin, which takes a channel at once or leaves that to Update while the
 * device opens. Update must run regularly: it moves fades, ends delays and stops finished plays.
 * Delays and fades are timed by ScaledNow, playback by UnscaledNow.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Time.h"

namespace Sound {

namespace {
double ScaledNow() { return Engine::Time::TimeSinceStart(); }
double UnscaledNow() { return Engine::Time::RealtimeSinceStartup(); }
}  // namespace

AudioSource::~AudioSource() {
    if (_clip) _clip->Device().Halt(_ticket);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Stopped before the swap, because the ticket belongs to the old clip's device.
    Stop();
    _fades.clear();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    if (_clip) _clip->Device().SetVolume(_ticket, _mute ? 0.0f : _volume);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Engine::Log::Warning("Audio source on {0} is disabled: nothing plays", GetNode().Path());
        return;
    }
    Stop();
    if (!_clip) return;
    Begin();
}

void AudioSource::PlayDelayed(double seconds) {
    // Written as a negation so that NaN, like zero or less, plays at once.
    if (!(seconds > 0)) {
        Play();
        return;
    }
    if (!IsActiveAndEnabled()) {
        Engine::Log::Warning("Audio source on {0} is disabled: nothing plays", GetNode().Path());
        return;
    }
    Stop();
    if (!_clip) return;
    _state = State::Delayed;
    _startAt = ScaledNow() + seconds;
}

void AudioSource::Begin() {
    _state = State::Playing;
    _paused = false;
    // A copy for this play: changing _loop midway must not make Ended disagree with what the
    // channel was told.
    _playingLoop = _loop;
    _playStart = UnscaledNow();
    _awaitingDevice = _clip->Device().Opening();
    if (!_awaitingDevice) StartOnDevice();
}

void AudioSource::StartOnDevice() {
    _awaitingDevice = false;
    _ticket = _clip->Device().Start(_clip->Chunk(), _playingLoop, _mute ? 0.0f : _volume);
}

void AudioSource::Stop() {
    if (_clip) _clip->Device().Halt(_ticket);
    _state = State::Stopped;
    _paused = false;
    _awaitingDevice = false;
}

void AudioSource::Pause() {
    // Ended covers a clip that has run out but that Update has not stopped yet.
    if (_paused || _state == State::Stopped || Ended()) return;
    _paused = true;
    if (_state == State::Delayed) {
        _delayLeft = _startAt - ScaledNow();
    } else {
        _pausedAt = UnscaledNow();
        _clip->Device().Pause(_ticket);
    }
}

void AudioSource::Resume() {
    if (!_paused) return;
    _paused = false;
    if (_state == State::Delayed) {
        _startAt = ScaledNow() + _delayLeft;
    } else if (_state == State::Playing) {
        // Moves the start forward by the pause: begun at 10, paused at 13, resumed at 20 gives a
        // start of 17, so 3 seconds have still been played.
        _playStart += UnscaledNow() - _pausedAt;
        _clip->Device().Resume(_ticket);
    }
}

bool AudioSource::Ended() const {
    if (_state != State::Playing || _playingLoop) return false;
    return PlaybackTime() >= _clip->Length();
}

bool AudioSource::IsPlaying() const {
    if (_paused) return false;
    if (_state == State::Delayed) return true;
    return _state == State::Playing && !Ended();
}

double AudioSource::PlaybackTime() const {
    if (_state != State::Playing) return 0;
    const double elapsed = (_paused ? _pausedAt : UnscaledNow()) - _playStart;
    const double length = _clip->Length();
    // With a 2 second clip and 5 elapsed, a loop is at 1 and a single play stays at 2.
    if (_playingLoop && length > 0) return std::fmod(elapsed, length);
    return std::min(elapsed, length);
}

void AudioSource::FadeVolume(float target, double seconds, double delay) {
    _fades.push_back(Fade{std::clamp(target, 0.0f, 1.0f), std::max(0.0, seconds), ScaledNow() + std::max(0.0, delay)});
}

void AudioSource::AdvanceFades() {
    if (_fades.empty()) return;
    const double now = ScaledNow();
    for (Fade& fade : _fades) {
        if (now < fade.StartAt) continue;
        if (!fade.Begun) {
            fade.Begun = true;
            // Taken when the fade begins, not when it was requested, so it continues from whatever
            // the volume is by then. From 0.2 to 1 over 2 seconds, half a second in gives 0.4.
            fade.From = _volume;
        }
        const double ratio = fade.Seconds > 0 ? std::min(1.0, (now - fade.StartAt) / fade.Seconds) : 1.0;
        SetVolume(fade.From + (fade.Target - fade.From) * static_cast<float>(ratio));
        if (ratio >= 1) fade.Seconds = -1;  // done
    }
    std::erase_if(_fades, [](const Fade& fade) { return fade.Seconds < 0; });
}

void AudioSource::Update() {
    AdvanceFades();
    if (_state == State::Delayed && !_paused && ScaledNow() >= _startAt) Begin();
    // Comes before the device check: Stop clears _awaitingDevice, so a clip that ran out during
    // the opening never starts.
    if (Ended()) Stop();  // frees the mixing channel, which may run on behind virtual time
    // From the start of the clip: the mixer cannot begin part-way in.
    if (_awaitingDevice && !_paused && !_clip->Device().Opening()) StartOnDevice();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    Stop();
    _fades.clear();
}

}  // namespace Sound
