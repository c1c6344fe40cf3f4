#pragma once
// SDL_mixer's functions, loaded with the first device open (on the audio thread) instead of with the program:
// the library and its decoders bring fourteen shared libraries that the start would otherwise load.
//
//     std::string error;
//     if (Sound::Mixer::Load(error)) Sound::Mixer::Get().HaltChannel(-1);
#include <SDL_mixer.h>

#include <string>

namespace Sound {

class Mixer {
public:
    // Loads the library once; later calls give the first answer. Any thread.
    static bool Load(std::string& error);
    // After a successful Load.
    static const Mixer& Get();

    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWavRw = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;

    // A WAV file's samples in the device's format; null (SDL_GetError says why) when it cannot be read.
    Mix_Chunk* LoadWav(const std::string& file) const;
};

}  // namespace Sound
