/*
 * Lends out audio sources and takes them back, moving each between an active and an inactive list.
 * An idle source is reused before the factory is asked for a new one. The lists hold Refs because
 * a source can be destroyed from outside while it is listed.
 */
#include "core/Audio/AudioSourcePool.h"

#include <algorithm>
#include <stdexcept>

namespace Tidewell::Audio {

void AudioSourcePool::Forget(std::vector<Engine::Ref<Sound::AudioSource>>& sources) {
    std::erase_if(sources, [](const auto& source) { return !source; });  // destroyed elsewhere
}

Sound::AudioSource& AudioSourcePool::Spawn() {
    // Dropping dead entries first guarantees that back() below yields a live source.
    Forget(_inactive);
    Sound::AudioSource* source = nullptr;
    if (_inactive.empty()) {
        source = &_make();
    } else {
        source = _inactive.back().Get();
        _inactive.pop_back();
    }
    _active.emplace_back(source);
    source->SetEnabled(true);
    return *source;
}

void AudioSourcePool::Despawn(Sound::AudioSource& source) {
    auto it = std::find_if(_active.begin(), _active.end(), [&](const auto& ref) { return ref.Get() == &source; });
    // Giving the same source back twice also ends here, since the first call took it off the
    // active list.
    if (it == _active.end()) throw std::logic_error("Audio source is not spawned from this pool");
    _active.erase(it);
    source.SetClip(nullptr);
    source.SetEnabled(false);
    Forget(_inactive);
    _inactive.emplace_back(source);
}

void AudioSourcePool::Clear() {
    for (auto* list : {&_active, &_inactive}) {
        for (const auto& ref : *list) {
            if (Sound::AudioSource* source = ref.Get()) {
                source->SetClip(nullptr);
                source->SetEnabled(false);
                Engine::Destroy(*source);
            }
        }
        list->clear();
    }
}

}  // namespace Tidewell::Audio
