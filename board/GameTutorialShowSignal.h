#pragma once
// A per-move tutorial step is shown in the game scene; the level's menu and windows close on it. Fired
// by the game tutorials.
#include "core/Tutorials/TutorialData.h"
#include "platform/inject/Signal.h"

namespace Tidewell::Game {

class GameTutorialShowSignal : public Inject::Signal<GameTutorialOptions> {};

}  // namespace Tidewell::Game
