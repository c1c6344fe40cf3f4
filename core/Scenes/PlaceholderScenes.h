#pragma once
// "Lobby" until its own scene exists: a container with the scene kernel and nothing else.
#include "platform/engine/SceneManager.h"

namespace Tidewell {

struct PlaceholderScenes {
    static void Register(Engine::SceneManager& scenes);
};

}  // namespace Tidewell
