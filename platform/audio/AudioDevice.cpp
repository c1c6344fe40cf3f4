#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"

namespace Sound {

namespace {

std::weak_ptr<AudioDevice> openDevice;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::Open() {
    if (auto device = openDevice.lock()) return device;
    std::shared_ptr<AudioDevice> device(new AudioDevice());
    std::string error;
    if (!device->TryOpen(error)) {
        Engine::Log::Warning("Audio device could not be opened ({0}); using the dummy audio driver", error);
        // Overrides SDL_AUDIODRIVER from the environment for this one attempt.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        const bool opened = device->TryOpen(error);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!opened) Engine::Log::Error("Audio is silent: the dummy audio driver failed too ({0})", error);
    }
    if (device->_open) {
        Engine::Log::Info("Audio device opened: driver {0}, {1} Hz", device->_driver, device->_frequency);
        openDevice = device;
    }
    return device;
}

std::shared_ptr<AudioDevice> AudioDevice::OpenSilent() { return std::shared_ptr<AudioDevice>(new AudioDevice()); }

bool AudioDevice::TryOpen(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(OutputFrequency, AUDIO_S16SYS, OutputChannels, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    _frequency = frequency > 0 ? frequency : OutputFrequency;
    _frameBytes = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8 * std::max(1, channels));
    const char* driver = SDL_GetCurrentAudioDriver();
    _driver = driver != nullptr ? driver : "";
    _serials.assign(static_cast<std::size_t>(Mix_AllocateChannels(InitialMixChannels)), 0);
    _open = true;
    _silent = false;
    return true;
}

AudioDevice::~AudioDevice() {
    if (!_open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioDevice::BusyChannels() const {
    if (_silent) return 0;
    int busy = 0;
    for (std::size_t i = 0; i < _serials.size(); ++i)
        if (_serials[i] != 0 && Mix_Playing(static_cast<int>(i)) != 0) ++busy;
    return busy;
}

AudioDevice::Ticket AudioDevice::Start(Mix_Chunk* chunk, bool loop, float volume) {
    if (_silent || chunk == nullptr) return {};
    // A channel is free when no play of ours holds it and the mixer has finished with it.
    auto findFree = [this]() -> int {
        for (std::size_t i = 0; i < _serials.size(); ++i) {
            const int channel = static_cast<int>(i);
            if (_serials[i] != 0 && Mix_Playing(channel) == 0) _serials[i] = 0;  // it ran out by itself
            if (_serials[i] == 0 && Mix_Playing(channel) == 0) return channel;
        }
        return -1;
    };
    int channel = findFree();
    if (channel < 0 && MixChannels() < MaxMixChannels) {
        const int grown = Mix_AllocateChannels(std::min(MaxMixChannels, MixChannels() * 2));
        _serials.resize(static_cast<std::size_t>(grown), 0);
        channel = findFree();
    }
    if (channel < 0) {
        Engine::Log::Warning("No free audio channel: a sound plays silently");
        return {};
    }
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Engine::Log::Warning("A sound could not be started: {0}", Mix_GetError());
        return {};
    }
    Ticket ticket{channel, _nextSerial++};
    _serials[static_cast<std::size_t>(channel)] = ticket.Serial;
    return ticket;
}

bool AudioDevice::Holds(Ticket ticket) const {
    return !_silent && ticket.Channel >= 0 && static_cast<std::size_t>(ticket.Channel) < _serials.size() &&
           _serials[static_cast<std::size_t>(ticket.Channel)] == ticket.Serial;
}

void AudioDevice::Halt(Ticket& ticket) {
    if (Holds(ticket)) {
        Mix_HaltChannel(ticket.Channel);
        _serials[static_cast<std::size_t>(ticket.Channel)] = 0;
    }
    ticket = {};
}

void AudioDevice::SetVolume(Ticket ticket, float volume) {
    if (Holds(ticket)) Mix_Volume(ticket.Channel, MixerVolume(volume));
}

void AudioDevice::Pause(Ticket ticket) {
    if (Holds(ticket)) Mix_Pause(ticket.Channel);
}

void AudioDevice::Resume(Ticket ticket) {
    if (Holds(ticket)) Mix_Resume(ticket.Channel);
}

}  // namespace Sound
