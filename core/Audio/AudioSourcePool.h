#pragma once
// The audio player's sources, reused. A taken source is enabled; one given back is stopped, loses its clip
// and its fades, and is disabled. The pool destroys its sources when cleared or destroyed.
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Ref.h"

namespace Tidewell::Audio {

class AudioSourcePool {
public:
    // Makes a new source component (on the project's root object).
    using Factory = std::function<Sound::AudioSource&()>;

    explicit AudioSourcePool(Factory make) : _make(std::move(make)) {}
    ~AudioSourcePool() { Clear(); }
    AudioSourcePool(const AudioSourcePool&) = delete;
    AudioSourcePool& operator=(const AudioSourcePool&) = delete;

    Sound::AudioSource& Spawn();
    // Giving back a source that is not out of this pool is a programming error.
    void Despawn(Sound::AudioSource& source);
    // Destroys every source, out or idle.
    void Clear();

    std::size_t NumActive() const { return _active.size(); }
    std::size_t NumInactive() const { return _inactive.size(); }

private:
    static void Forget(std::vector<Engine::Ref<Sound::AudioSource>>& sources);

    Factory _make;
    std::vector<Engine::Ref<Sound::AudioSource>> _active;
    std::vector<Engine::Ref<Sound::AudioSource>> _inactive;
};

}  // namespace Tidewell::Audio
