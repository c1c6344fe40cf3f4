#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/audio/Mixer.h"
#include "platform/engine/Log.h"

namespace Sound {

AudioClip::Result AudioClip::Load(std::shared_ptr<AudioDevice> device, const std::filesystem::path& file,
                                  std::string name) {
    if (!device) throw std::logic_error("A clip needs a device");
    std::shared_ptr<AudioClip> clip(new AudioClip(device, std::move(name)));
    const std::string path = file.string();
    if (device->IsOpen()) {
        clip->_chunk = Mixer::Get().LoadWav(path);
        if (clip->_chunk == nullptr)
            return Engine::FileStatus::Failure("Unable to load sound " + path + ": " + SDL_GetError());
        clip->_length = static_cast<double>(clip->_chunk->alen) / device->FrameBytes() / device->Frequency();
        return std::shared_ptr<const AudioClip>(std::move(clip));
    }
    SDL_AudioSpec wavFormat;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(path.c_str(), &wavFormat, &buffer, &bytes) == nullptr)
        return Engine::FileStatus::Failure("Unable to load sound " + path + ": " + SDL_GetError());
    SDL_FreeWAV(buffer);
    const int channels = wavFormat.channels > 0 ? wavFormat.channels : 1;
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(wavFormat.format)) / 8 * channels;
    if (frameBytes > 0 && wavFormat.freq > 0) clip->_length = static_cast<double>(bytes) / frameBytes / wavFormat.freq;
    if (device->Opening()) clip->_deferredFile = path;
    return std::shared_ptr<const AudioClip>(std::move(clip));
}

Mix_Chunk* AudioClip::Chunk() const {
    if (_chunk == nullptr && !_deferredFile.empty() && _device->IsOpen()) {
        _chunk = Mixer::Get().LoadWav(_deferredFile);
        if (_chunk == nullptr) Engine::Log::Warning("Unable to load sound {0}: {1}", _deferredFile, SDL_GetError());
        _deferredFile.clear();
    }
    return _chunk;
}

AudioClip::~AudioClip() {
    // The mixer stops any channel still playing the chunk before freeing it.
    if (_chunk != nullptr) Mixer::Get().FreeChunk(_chunk);
}

}  // namespace Sound
