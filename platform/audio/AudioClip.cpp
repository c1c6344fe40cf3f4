#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "platform/audio/AudioThread.h"
#include "platform/audio/Mixer.h"
#include "platform/engine/Log.h"

namespace Sound {

// The decoded samples and the file still to decode; under the mutex, since the audio thread decodes them.
struct AudioClip::Samples {
    std::mutex Mutex;
    std::string File;  // empty once decoded, or once the clip has ended
    Mix_Chunk* Chunk = nullptr;

    // Any thread; nothing once done. Only while the device is open.
    void Decode() {
        const std::lock_guard lock(Mutex);
        if (File.empty()) return;
        Chunk = Mixer::Get().LoadWav(File);
        if (Chunk == nullptr) Engine::Log::Warning("Unable to load sound {0}: {1}", File, SDL_GetError());
        File.clear();
    }
};

namespace {

std::uint32_t Little(const char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

// Seconds of a WAV file of plain samples (integer or float PCM), from its header alone; nullopt for anything
// else, whose length only the decoder knows.
std::optional<double> PlainWavSeconds(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<char, 12> riff{};
    if (!in.read(riff.data(), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
        std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::uint32_t rate = 0, frameBytes = 0;
    bool plain = false;
    for (;;) {
        std::array<char, 8> header{};
        if (!in.read(header.data(), header.size())) return std::nullopt;
        const std::uint32_t size = Little(header.data() + 4, 4);
        const std::streamoff padded = static_cast<std::streamoff>(size) + (size & 1);
        if (std::memcmp(header.data(), "fmt ", 4) == 0) {
            std::array<char, 16> format{};
            if (size < format.size() || !in.read(format.data(), format.size())) return std::nullopt;
            const std::uint32_t tag = Little(format.data(), 2);
            plain = tag == 1 || tag == 3;
            rate = Little(format.data() + 4, 4);
            frameBytes = Little(format.data() + 12, 2);
            in.seekg(padded - static_cast<std::streamoff>(format.size()), std::ios::cur);
        } else if (std::memcmp(header.data(), "data", 4) == 0) {
            if (!plain || rate == 0 || frameBytes == 0) return std::nullopt;
            // A data chunk may claim more than the file holds; the decoder reads what is there.
            const std::streamoff at = in.tellg();
            in.seekg(0, std::ios::end);
            const std::streamoff left = in.tellg() - at;
            const auto bytes = std::min<std::streamoff>(size, std::max<std::streamoff>(0, left));
            const std::streamoff frames = bytes / frameBytes;  // whole frames only
            return static_cast<double>(frames) / rate;
        } else {
            in.seekg(padded, std::ios::cur);
        }
    }
}

}  // namespace

AudioClip::AudioClip(std::shared_ptr<AudioDevice> device, std::string name)
    : _device(std::move(device)), _name(std::move(name)), _samples(std::make_shared<Samples>()) {}

AudioClip::Result AudioClip::Load(std::shared_ptr<AudioDevice> device, const std::filesystem::path& file,
                                  std::string name) {
    if (!device) throw std::logic_error("A clip needs a device");
    std::shared_ptr<AudioClip> clip(new AudioClip(device, std::move(name)));
    const std::string path = file.string();
    auto failure = [&path] {
        return Engine::FileStatus::Failure("Unable to load sound " + path + ": " + SDL_GetError());
    };
    const std::optional<double> seconds = PlainWavSeconds(path);
    if (seconds) clip->_length = *seconds;
    if (device->IsOpen() && seconds) {
        // Nothing waits for a clip that has not played yet.
        clip->_samples->File = path;
        AudioThread::Run([samples = clip->_samples] { samples->Decode(); });
    } else if (device->IsOpen()) {
        clip->_samples->Chunk = Mixer::Get().LoadWav(path);
        if (clip->_samples->Chunk == nullptr) return failure();
        clip->_length = static_cast<double>(clip->_samples->Chunk->alen) / device->FrameBytes() / device->Frequency();
    } else if (!seconds) {
        SDL_AudioSpec wavFormat;
        Uint8* buffer = nullptr;
        Uint32 bytes = 0;
        if (SDL_LoadWAV(path.c_str(), &wavFormat, &buffer, &bytes) == nullptr) return failure();
        SDL_FreeWAV(buffer);
        const int channels = wavFormat.channels > 0 ? wavFormat.channels : 1;
        const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(wavFormat.format)) / 8 * channels;
        if (frameBytes > 0 && wavFormat.freq > 0)
            clip->_length = static_cast<double>(bytes) / frameBytes / wavFormat.freq;
    }
    if (device->Opening()) clip->_samples->File = path;
    return std::shared_ptr<const AudioClip>(std::move(clip));
}

Mix_Chunk* AudioClip::Chunk() const {
    if (_device->IsOpen()) _samples->Decode();  // at once, if the audio thread has not come to it yet
    const std::lock_guard lock(_samples->Mutex);
    return _samples->Chunk;
}

AudioClip::~AudioClip() {
    const std::lock_guard lock(_samples->Mutex);
    _samples->File.clear();  // a decode still queued does nothing
    // The mixer stops any channel still playing the chunk before freeing it.
    if (_samples->Chunk != nullptr) Mixer::Get().FreeChunk(_samples->Chunk);
    _samples->Chunk = nullptr;
}

}  // namespace Sound
