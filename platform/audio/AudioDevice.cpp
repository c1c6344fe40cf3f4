#include "platform/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <string_view>

#include "platform/audio/AudioThread.h"
#include "platform/audio/Mixer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SignalsBlocked.h"

namespace Sound {

// One try at opening the driver: written on the audio thread, read on the main thread once Done.
struct AudioDevice::Attempt {
    std::atomic<bool> Done{false};
    bool Opened = false;
    std::string Error;
    std::string Driver;
    int Frequency = OutputFrequency;
    int FrameBytes = 4;
    int Channels = 0;
};

namespace {

std::weak_ptr<AudioDevice> openDevice;

// Main thread: the one count of SDL's audio subsystem this file holds. The driver's closes handed to the audio
// thread that have not run yet: the subsystem cannot stop under them.
bool subsystemStarted = false;
std::atomic<int> closesQueued{0};

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

bool StartSubsystem(std::string& error) {
    if (subsystemStarted) return true;
    // A driver may start a thread of its own (device hot-plug), which inherits this thread's mask.
    const Engine::SignalsBlocked blocked;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    subsystemStarted = true;
    return true;
}

// Only while the audio thread has no driver open or closing.
void StopSubsystem() {
    if (!subsystemStarted) return;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted = false;
}

// Hands the driver's close to the audio thread; `opened` tells there whether anything was opened.
void QueueClose(std::function<bool()> opened) {
    closesQueued.fetch_add(1);
    AudioThread::Run([opened = std::move(opened)] {
        if (opened()) Mixer::Get().CloseAudio();  // draining the driver's buffers is what takes the time
        closesQueued.fetch_sub(1);
        closesQueued.notify_all();
    });
}

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::Open() {
    if (auto device = openDevice.lock()) return device;
    auto device = Begin(false);
    while (device->Opening()) {
        AudioThread::Finish();
        device->Poll();
    }
    return device;
}

std::shared_ptr<AudioDevice> AudioDevice::OpenInBackground(Engine::Runtime& runtime, bool headless) {
    if (auto device = openDevice.lock()) return device;
    auto device = Begin(headless);
    device->_pump = runtime.AddPump([raw = device.get()] { raw->Poll(); });
    return device;
}

std::shared_ptr<AudioDevice> AudioDevice::OpenSilent() { return std::shared_ptr<AudioDevice>(new AudioDevice()); }

std::shared_ptr<AudioDevice> AudioDevice::Begin(bool headless) {
    std::shared_ptr<AudioDevice> device(new AudioDevice());
    // Once the last device's close has run (an open right after a close waits for it), the subsystem starts
    // afresh with this device's choice of driver.
    for (int queued = closesQueued.load(); queued != 0; queued = closesQueued.load()) closesQueued.wait(queued);
    StopSubsystem();
    // A normal-priority hint: SDL_AUDIODRIVER in the environment still wins.
    if (headless) device->_driverHint = SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy") == SDL_TRUE;
    device->_state = State::Opening;
    device->StartAttempt();
    openDevice = device;
    return device;
}

void AudioDevice::StartAttempt() {
    _attempt = std::make_shared<Attempt>();
    // The subsystem here, the driver's open on the audio thread.
    if (!StartSubsystem(_attempt->Error)) {
        _attempt->Done = true;
        return;
    }
    // The dummy driver plays nothing, and a close waits for two buffers to drain: short ones end a run sooner.
    const char* chosen = SDL_GetCurrentAudioDriver();
    const int frames = chosen != nullptr && std::string_view(chosen) == "dummy" ? DummyBufferFrames : BufferFrames;
    AudioThread::Run([attempt = _attempt, frames] {
        if (!Mixer::Load(attempt->Error)) {
            // No mixer: the fallback finds the same, and the device is silent.
        } else if (Mixer::Get().OpenAudio(OutputFrequency, AUDIO_S16SYS, OutputChannels, frames) != 0) {
            attempt->Error = SDL_GetError();
        } else {
            int frequency = 0, channels = 0;
            Uint16 format = 0;
            Mixer::Get().QuerySpec(&frequency, &format, &channels);
            attempt->Frequency = frequency > 0 ? frequency : OutputFrequency;
            attempt->FrameBytes = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8 * std::max(1, channels));
            const char* driver = SDL_GetCurrentAudioDriver();
            attempt->Driver = driver != nullptr ? driver : "";
            attempt->Channels = Mixer::Get().AllocateChannels(InitialMixChannels);
            attempt->Opened = true;
        }
        attempt->Done = true;
    });
}

void AudioDevice::Poll() {
    if (_state != State::Opening || !_attempt || !_attempt->Done) return;
    const Attempt& result = *_attempt;
    // The attempt has run and opened nothing: the subsystem can stop here.
    if (!result.Opened) StopSubsystem();
    if (!result.Opened && !_triedDummy) {
        Engine::Log::Warning("Audio device could not be opened ({0}); using the dummy audio driver", result.Error);
        // Overrides SDL_AUDIODRIVER from the environment for this one attempt; hints change on this thread only.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        _driverHint = true;
        _triedDummy = true;
        StartAttempt();
        return;
    }
    if (_driverHint) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    _driverHint = false;
    const bool background = _pump.Connected();
    _pump.Disconnect();
    if (!result.Opened) {
        Engine::Log::Error("Audio is silent: the dummy audio driver failed too ({0})", result.Error);
        _state = State::Silent;
        _attempt.reset();
        // The next Open tries again, unless this one opened in the background: the frame loop never waits.
        if (!background && openDevice.lock().get() == this) openDevice.reset();
        return;
    }
    _state = State::Open;
    _driver = result.Driver;
    _frequency = result.Frequency;
    _frameBytes = result.FrameBytes;
    _serials.assign(static_cast<std::size_t>(std::max(0, result.Channels)), 0);
    _attempt.reset();
    Engine::Log::Info("Audio device opened: driver {0}, {1} Hz", _driver, _frequency);
}

AudioDevice::~AudioDevice() { Close(); }

void AudioDevice::Shutdown() {
    if (auto device = openDevice.lock()) device->Close();
    openDevice.reset();
    AudioThread::Stop();
    // The audio thread is gone with every close it had: the subsystem stops on this thread, before the video.
    StopSubsystem();
}

void AudioDevice::Close() {
    if (_state == State::Open) {
        Mixer::Get().HaltChannel(-1);
        QueueClose([] { return true; });
    } else if (_state == State::Opening && _attempt) {
        // The attempt runs first on the audio thread; close what it opened.
        QueueClose([attempt = _attempt] { return attempt->Opened; });
    }
    _state = State::Silent;
    _attempt.reset();
    _pump.Disconnect();
    _serials.clear();
}

int AudioDevice::BusyChannels() const {
    if (_state != State::Open) return 0;
    int busy = 0;
    for (std::size_t i = 0; i < _serials.size(); ++i)
        if (_serials[i] != 0 && Mixer::Get().Playing(static_cast<int>(i)) != 0) ++busy;
    return busy;
}

AudioDevice::Ticket AudioDevice::Start(Mix_Chunk* chunk, bool loop, float volume) {
    if (_state != State::Open || chunk == nullptr) return {};
    // A channel is free when no play of ours holds it and the mixer has finished with it.
    auto findFree = [this]() -> int {
        for (std::size_t i = 0; i < _serials.size(); ++i) {
            const int channel = static_cast<int>(i);
            if (_serials[i] != 0 && Mixer::Get().Playing(channel) == 0) _serials[i] = 0;  // it ran out by itself
            if (_serials[i] == 0 && Mixer::Get().Playing(channel) == 0) return channel;
        }
        return -1;
    };
    int channel = findFree();
    if (channel < 0 && MixChannels() < MaxMixChannels) {
        const int grown = Mixer::Get().AllocateChannels(std::min(MaxMixChannels, MixChannels() * 2));
        _serials.resize(static_cast<std::size_t>(grown), 0);
        channel = findFree();
    }
    if (channel < 0) {
        Engine::Log::Warning("No free audio channel: a sound plays silently");
        return {};
    }
    Mixer::Get().Volume(channel, MixerVolume(volume));
    if (Mixer::Get().PlayChannelTimed(channel, chunk, loop ? -1 : 0, -1) < 0) {
        Engine::Log::Warning("A sound could not be started: {0}", SDL_GetError());
        return {};
    }
    Ticket ticket{channel, _nextSerial++};
    _serials[static_cast<std::size_t>(channel)] = ticket.Serial;
    return ticket;
}

bool AudioDevice::Holds(Ticket ticket) const {
    return _state == State::Open && ticket.Channel >= 0 && static_cast<std::size_t>(ticket.Channel) < _serials.size() &&
           _serials[static_cast<std::size_t>(ticket.Channel)] == ticket.Serial;
}

void AudioDevice::Halt(Ticket& ticket) {
    if (Holds(ticket)) {
        Mixer::Get().HaltChannel(ticket.Channel);
        _serials[static_cast<std::size_t>(ticket.Channel)] = 0;
    }
    ticket = {};
}

void AudioDevice::SetVolume(Ticket ticket, float volume) {
    if (Holds(ticket)) Mixer::Get().Volume(ticket.Channel, MixerVolume(volume));
}

void AudioDevice::Pause(Ticket ticket) {
    if (Holds(ticket)) Mixer::Get().Pause(ticket.Channel);
}

void AudioDevice::Resume(Ticket ticket) {
    if (Holds(ticket)) Mixer::Get().Resume(ticket.Channel);
}

}  // namespace Sound
