#pragma once
// A player as the avatar reel would show one; nothing fills it yet.
#include <string>

namespace Tidewell::Game {

struct PlayerInfo {
    std::string Name;
    std::string Avatar;
};

}  // namespace Tidewell::Game
