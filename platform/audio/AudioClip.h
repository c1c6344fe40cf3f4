#pragma once
// A sound loaded whole into memory (a WAV file), with its name and length.
//
//     auto clip = Sound::AudioClip::Load(device, folder / "coin.wav", "coin");
//     if (!clip) Engine::Log::Warning("{0}", clip.Error());
//
// The length comes from the file's header where it holds plain samples. On an open device the samples are
// decoded on the audio thread, so a load never waits for them; a play that comes first decodes its clip at once.
// On a silent device the file is read only for its length; on a device still opening, the samples are decoded
// when it first plays once the device is open. Clips are shared by the sources that play them and keep their
// device open.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/engine/Files.h"

struct Mix_Chunk;

namespace Sound {

class AudioClip {
public:
    using Result = Engine::FileResult<std::shared_ptr<const AudioClip>>;

    // Errors name the file and the decoder's reason.
    static Result Load(std::shared_ptr<AudioDevice> device, const std::filesystem::path& file, std::string name);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return _name; }
    // Seconds.
    double Length() const { return _length; }
    AudioDevice& Device() const { return *_device; }

private:
    friend class AudioSource;
    struct Samples;

    AudioClip(std::shared_ptr<AudioDevice> device, std::string name);

    // The samples, decoded now if nobody has yet and the device is open; null when silent or undecodable.
    Mix_Chunk* Chunk() const;

    std::shared_ptr<AudioDevice> _device;
    std::string _name;
    double _length = 0;
    std::shared_ptr<Samples> _samples;  // shared with a decode queued on the audio thread
};

}  // namespace Sound
