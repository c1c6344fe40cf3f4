#pragma once
#include "platform/engine/Node.h"
#include "platform/inject/Container.h"

namespace Tidewell::Audio {

// AudioPlayer as IAudioPlayer (ticked every frame, disposed with the container); the pool AudioSourcePool,
// which makes each new audio source as a component on the project's root object; and the sound device,
// opened here unless one is bound already.
struct AudioPlayerInstaller {
    static void Install(Inject::Container& container, Engine::Node& root);
};

}  // namespace Tidewell::Audio
