#pragma once
// The exit confirmation of a level; the window pauses the level's music while it shows.
#include <string>

#include "core/Windows/WindowOptions.h"

namespace Tidewell::Game {

class ExitLevelWindowOptions : public WindowOptions {
public:
    std::string GameplayMusicId;
};

}  // namespace Tidewell::Game
