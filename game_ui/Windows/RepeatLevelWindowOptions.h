#pragma once
// The options of the restart window (the level as the launch window takes it, and the music to pause) and
// of the repeat window with an offer (the offer's store product id).
#include <string>

#include "game_ui/LaunchLevelWindowOptions.h"

namespace Tidewell::Game {

class RestartLevelWindowOptions : public LaunchLevelWindowOptions {
public:
    std::string GameplayMusicId;
};

class AdvencedRepeatLevelWindowOptions : public LaunchLevelWindowOptions {
public:
    std::string ProductID;
};

}  // namespace Tidewell::Game
