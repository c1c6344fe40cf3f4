#pragma once
// The sound output: SDL's audio subsystem and the mixer, opened once for the program.
//
//     auto device = Sound::AudioDevice::OpenInBackground(runtime, headless);  // the game: never waits
//     auto device = Sound::AudioDevice::Open();   // the open (or opening) device, else opened now
//
// The driver is opened and closed on the AudioThread. In the background the device is Opening() at first;
// the runtime's input phase takes the result on the main thread. Meanwhile clips load (their length from the
// file) and sources "play" by the clock; a play still running when the device opens starts sounding then.
// Headless runs use SDL's "dummy" driver unless SDL_AUDIODRIVER names one. Where the chosen driver fails
// (no sound card) the device falls back to "dummy" (logged), and if even that fails it is silent (logged):
// clips still load and sources still "play" for their clips' lengths, so game logic runs the same. Clips
// and sources keep the device open while they live; the mixer closes with the last of them, without
// waiting for the driver.
//
// SDL starts and stops its subsystems and its event loop without a guard across threads, so the audio subsystem
// (which holds the event loop too) starts and stops on the main thread, and the audio thread only opens and
// closes the driver. The order is fixed: the video (and with it the event loop) starts before the first device
// opens; an open starts the audio subsystem, then hands the driver's open to the audio thread; a closed device's
// subsystem stops at the next open (which waits for that close to have run) or at Shutdown(). At the exit,
// Shutdown() closes the device, joins the audio thread and then stops the subsystem, before the video stops or a
// renderer is destroyed. The exit waits for the close (a few buffers' length with a sound card). Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Connection.h"

struct Mix_Chunk;

namespace Engine {
class Runtime;
}

namespace Sound {

class AudioDevice {
public:
    static constexpr int OutputFrequency = 44100;
    static constexpr int OutputChannels = 2;
    // Sample frames of one driver buffer: a sound card's, and the dummy driver's (it plays nothing; its close
    // waits for two buffers).
    static constexpr int BufferFrames = 1024;
    static constexpr int DummyBufferFrames = 128;
    static constexpr int InitialMixChannels = 16;
    static constexpr int MaxMixChannels = 256;

    // The open or opening device, or a new one opened before this returns.
    static std::shared_ptr<AudioDevice> Open();
    // The open or opening device, or a new one that opens on the audio thread and is taken on in the
    // runtime's input phase. `headless` picks the dummy driver unless the environment names one.
    static std::shared_ptr<AudioDevice> OpenInBackground(Engine::Runtime& runtime, bool headless);
    // A device that plays nothing, whatever the machine has; the open one is not touched.
    static std::shared_ptr<AudioDevice> OpenSilent();
    // The audio service ends (the program's exit): the open or opening device closes now, whoever still holds
    // it (its clips and sources fall silent and keep their clock), the audio thread is joined once the close
    // has run, and SDL's audio subsystem stops. A later Open opens afresh.
    static void Shutdown();

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Not yet open nor known to be silent.
    bool Opening() const { return _state == State::Opening; }
    bool Silent() const { return _state == State::Silent; }
    // SDL's name of the driver in use ("alsa", "pulseaudio", "dummy"); empty until open and when silent.
    const std::string& Driver() const { return _driver; }
    // Mixing channels now allocated: sounds that can play at once (grows on demand up to MaxMixChannels).
    int MixChannels() const { return static_cast<int>(_serials.size()); }
    // Mixing channels in use.
    int BusyChannels() const;

private:
    friend class AudioClip;
    friend class AudioSource;

    enum class State { Opening, Open, Silent };
    struct Attempt;

    // One play on a mixing channel; stale once the channel is given to another play.
    struct Ticket {
        int Channel = -1;
        std::uint64_t Serial = 0;
    };

    AudioDevice() = default;
    static std::shared_ptr<AudioDevice> Begin(bool headless);
    void StartAttempt();
    // Hands the driver's close to the audio thread (the subsystem stays); the device is silent from then on.
    void Close();
    // Takes the finished attempt's result, or starts the fallback; main thread.
    void Poll();
    bool IsOpen() const { return _state == State::Open; }

    // Starts a chunk on a free channel (volume 0..1, applied before the first sample); an invalid ticket
    // unless open, or when no channel is free.
    Ticket Start(Mix_Chunk* chunk, bool loop, float volume);
    bool Holds(Ticket ticket) const;
    void Halt(Ticket& ticket);
    void SetVolume(Ticket ticket, float volume);
    void Pause(Ticket ticket);
    void Resume(Ticket ticket);
    // The sample format's frame size and rate, for clip lengths.
    int FrameBytes() const { return _frameBytes; }
    int Frequency() const { return _frequency; }

    State _state = State::Silent;
    std::shared_ptr<Attempt> _attempt;
    bool _triedDummy = false;
    bool _driverHint = false;  // this device set SDL's audio driver hint
    Engine::Connection _pump;
    std::string _driver;
    int _frequency = OutputFrequency;
    int _frameBytes = 4;
    std::vector<std::uint64_t> _serials;  // per channel: the serial of its current play, 0 when none
    std::uint64_t _nextSerial = 1;
};

}  // namespace Sound
