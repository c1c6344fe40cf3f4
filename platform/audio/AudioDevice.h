#pragma once
// The sound output: SDL's audio subsystem and the mixer, opened once for the program.
//
//     auto device = Sound::AudioDevice::Open();   // the one open device, opened now if none is
//
// Opening tries the system's audio driver first; where there is no sound card it falls back to SDL's
// "dummy" driver (logged), and if even that fails the device is silent (logged): clips still load and
// sources still "play" for their clips' lengths, so game logic runs the same. Clips and sources keep the
// device open while they live; the mixer closes with the last of them. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace Sound {

class AudioDevice {
public:
    static constexpr int OutputFrequency = 44100;
    static constexpr int OutputChannels = 2;
    static constexpr int InitialMixChannels = 16;
    static constexpr int MaxMixChannels = 256;

    // The open device, or a new one.
    static std::shared_ptr<AudioDevice> Open();
    // A device that plays nothing, whatever the machine has; the open one is not touched.
    static std::shared_ptr<AudioDevice> OpenSilent();

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool Silent() const { return _silent; }
    // SDL's name of the driver in use ("alsa", "pulseaudio", "dummy"); empty when silent.
    const std::string& Driver() const { return _driver; }
    // Mixing channels now allocated: sounds that can play at once (grows on demand up to MaxMixChannels).
    int MixChannels() const { return static_cast<int>(_serials.size()); }
    // Mixing channels in use.
    int BusyChannels() const;

private:
    friend class AudioClip;
    friend class AudioSource;

    // One play on a mixing channel; stale once the channel is given to another play.
    struct Ticket {
        int Channel = -1;
        std::uint64_t Serial = 0;
    };

    AudioDevice() = default;
    bool TryOpen(std::string& error);

    // Starts a chunk on a free channel (volume 0..1, applied before the first sample); an invalid ticket
    // when silent or no channel is free.
    Ticket Start(Mix_Chunk* chunk, bool loop, float volume);
    bool Holds(Ticket ticket) const;
    void Halt(Ticket& ticket);
    void SetVolume(Ticket ticket, float volume);
    void Pause(Ticket ticket);
    void Resume(Ticket ticket);
    // The sample format's frame size and rate, for clip lengths.
    int FrameBytes() const { return _frameBytes; }
    int Frequency() const { return _frequency; }

    bool _silent = true;
    bool _open = false;
    std::string _driver;
    int _frequency = OutputFrequency;
    int _frameBytes = 4;
    std::vector<std::uint64_t> _serials;  // per channel: the serial of its current play, 0 when none
    std::uint64_t _nextSerial = 1;
};

}  // namespace Sound
