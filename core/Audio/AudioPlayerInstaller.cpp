/*
 * Wires the sound service into a container: first the device, then the player, then the pool of
 * audio sources. The pool gets a factory that adds a source component to the root node on each
 * call, so no source is made here.
 */
#include "core/Audio/AudioPlayerInstaller.h"

#include <stdexcept>

#include "core/Audio/AudioPlayer.h"
#include "core/Audio/AudioSourcePool.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Ref.h"

namespace Tidewell::Audio {

void AudioPlayerInstaller::Install(Inject::Container& container, Engine::Node& root) {
    if (!container.HasBinding<Sound::AudioDevice>()) container.BindInstance(Sound::AudioDevice::Open());
    container.BindInterfacesTo<AudioPlayer, IAudioPlayer>();
    // The root is captured as a Ref, so the factory can notice that the node is gone and throw
    // instead of using a destroyed object.
    container.BindMethod<AudioSourcePool>([rootRef = Engine::Ref<Engine::Node>(root)](Inject::Container&) {
        return std::make_shared<AudioSourcePool>([rootRef]() -> Sound::AudioSource& {
            Engine::Node* node = rootRef.Get();
            if (node == nullptr) throw std::logic_error("The project's root object is gone: no audio source");
            return node->AddComponent<Sound::AudioSource>();
        });
    });
}

}  // namespace Tidewell::Audio
