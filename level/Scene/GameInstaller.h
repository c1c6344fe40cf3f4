#pragma once
// The game scene's container: the scene kernel, the scene's own signals, the level record, and every signal
// of the scene bound to its commands, those of one signal in their order. Commands of subsystems still to
// come (the board rules and their pipeline, the battle, live events, tutorials, the bot, moves purchases,
// developer tools) are not bound yet; their signals are declared so that every part of the scene
// can take them.
#include "platform/inject/Container.h"

namespace Tidewell::Game {

struct GameInstaller {
    static void Install(Inject::Container& container);
};

}  // namespace Tidewell::Game
