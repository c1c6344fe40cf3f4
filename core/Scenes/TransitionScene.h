#pragma once
// The overlay scene every switch goes through.
#include "platform/engine/SceneManager.h"

namespace Tidewell {

struct TransitionScene {
    static void Register(Engine::SceneManager& scenes);
};

}  // namespace Tidewell
