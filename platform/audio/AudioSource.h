#pragma once
// A component that plays one clip at a time.
//
//     auto& source = node.AddComponent<Sound::AudioSource>();
//     source.SetClip(clip);
//     source.SetVolume(0.8f);
//     source.PlayDelayed(0.2);             // starts after 0.2 s of scaled time
//     source.FadeVolume(0, 0.3, 1.0);       // to silence over 0.3 s, 1 s from now
//
// Time: a delay and a volume fade count scaled game time (they stand still at time scale 0); a clip plays
// at its own speed, in the runtime's unscaled time (virtual time in virtual mode), and a non-looped play ends
// when its clip's length has passed — the same on a real, a dummy or a silent device.
// A source plays only while it is enabled on an active node: disabling it stops it. A play begun while the
// device is still opening is heard from the frame the device opens, if it is still playing then.
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/engine/Component.h"

namespace Sound {

class AudioSource : public Engine::Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    // Stops what plays and ends the fades; null leaves the source without a clip.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    bool Loop() const { return _loop; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);

    // From the start of the clip; a source that plays starts over. Nothing plays without a clip, and a
    // source that is not enabled on an active node refuses (logged).
    void Play();
    // Plays after this many seconds of scaled time; 0 or less plays at once.
    void PlayDelayed(double seconds);
    void Stop();
    // Holds the playback (or the delay) where it is; Resume goes on from there.
    void Pause();
    void Resume();
    // Playing, or waiting for its delay; false while paused and once a non-looped play has ended.
    bool IsPlaying() const;
    bool IsPaused() const { return _paused; }
    // Seconds into the clip (into the current round of a loop); 0 when not started.
    double PlaybackTime() const;

    // A linear fade of the volume to `target` over `seconds`, starting `delay` seconds from now; it takes
    // the volume it finds when it starts. Fades run side by side; where they overlap the later wins.
    void FadeVolume(float target, double seconds, double delay = 0);
    void KillFades() { _fades.clear(); }
    bool Fading() const { return !_fades.empty(); }

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class State { Stopped, Delayed, Playing };
    struct Fade {
        float Target;
        double Seconds;
        double StartAt;  // scaled clock
        bool Begun = false;
        float From = 0;
    };

    bool Ended() const;
    void Begin();
    void StartOnDevice();
    void ApplyVolume();
    void AdvanceFades();

    std::shared_ptr<const AudioClip> _clip;
    bool _loop = false;
    float _volume = 1;
    bool _mute = false;

    State _state = State::Stopped;
    bool _paused = false;
    bool _playingLoop = false;  // the loop flag of the current play
    double _startAt = 0;        // Delayed: scaled clock time to begin
    double _delayLeft = 0;      // Delayed and paused: scaled seconds still to wait
    double _playStart = 0;      // Playing: unscaled clock time the clip's start would have had
    double _pausedAt = 0;       // Playing and paused: unscaled clock time of the pause
    AudioDevice::Ticket _ticket;
    bool _awaitingDevice = false;  // Playing, begun while the device was opening
    std::vector<Fade> _fades;
};

}  // namespace Sound
