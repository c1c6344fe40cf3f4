#pragma once
// The options of the restart window: the level as the launch window takes it, and the music to pause.
#include <string>

#include "game_ui/LaunchLevelWindowOptions.h"

namespace Tidewell::Game {

class RestartLevelWindowOptions : public LaunchLevelWindowOptions {
public:
    std::string GameplayMusicId;
};

}  // namespace Tidewell::Game
