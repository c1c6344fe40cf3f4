/*
 * Resolves SDL_mixer's functions at run time into one shared table of pointers. Load fills the
 * table under a once flag and records either success or the first failure; Get hands out the
 * table, and LoadWav calls through it. The pointers stay null until Load has run, so a successful
 * Load must come before any call through them.
 */
#include "platform/audio/Mixer.h"

#include <SDL.h>

#include <mutex>

namespace Sound {

namespace {

Mixer mixer;
std::once_flag loaded;
bool usable = false;
std::string loadError;

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    if (function == nullptr) loadError = std::string("SDL_mixer has no ") + name;
    return function != nullptr;
}

}  // namespace

bool Mixer::Load(std::string& error) {
    std::call_once(loaded, [] {
        // Never unloaded: the device may still be closing on the audio thread when the program ends.
        void* library = SDL_LoadObject(TIDEWELL_MIXER_LIBRARY);
        if (library == nullptr) {
            loadError = SDL_GetError();
            return;
        }
        // The chain stops at the first name that is missing, so loadError names that one and the
        // pointers after it stay null.
        usable = Find(library, "Mix_OpenAudio", mixer.OpenAudio) && Find(library, "Mix_QuerySpec", mixer.QuerySpec) &&
                 Find(library, "Mix_AllocateChannels", mixer.AllocateChannels) &&
                 Find(library, "Mix_CloseAudio", mixer.CloseAudio) &&
                 Find(library, "Mix_HaltChannel", mixer.HaltChannel) && Find(library, "Mix_Playing", mixer.Playing) &&
                 Find(library, "Mix_Volume", mixer.Volume) &&
                 Find(library, "Mix_PlayChannelTimed", mixer.PlayChannelTimed) &&
                 Find(library, "Mix_Pause", mixer.Pause) && Find(library, "Mix_Resume", mixer.Resume) &&
                 Find(library, "Mix_LoadWAV_RW", mixer.LoadWavRw) && Find(library, "Mix_FreeChunk", mixer.FreeChunk);
    });
    if (!usable) error = loadError;
    return usable;
}

const Mixer& Mixer::Get() { return mixer; }

Mix_Chunk* Mixer::LoadWav(const std::string& file) const {
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (stream == nullptr) return nullptr;
    // The 1 makes the mixer close the stream, on failure too, so it must not be closed here.
    return LoadWavRw(stream, 1);
}

}  // namespace Sound
