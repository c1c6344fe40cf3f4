#pragma once
// What the level launch window starts: the level and how it was asked for. Not fixed: a click on the
// backdrop closes the window.
#include <memory>
#include <string>

#include "core/Game/LevelType.h"
#include "core/Levels/Level.h"
#include "core/Windows/WindowOptions.h"

namespace Tidewell::Game {

class LaunchLevelWindowOptions : public WindowOptions {
public:
    std::shared_ptr<Level> LevelData;
    Tidewell::Game::LevelType LevelType = Tidewell::Game::LevelType::MainChain;
    int LevelPattern = 0;
    std::string LevelId;  // may be empty
    bool Replay = false;  // the level was completed before
    int Stars = 0;        // stars already earned on it
    bool StarTournament = false;
    int Cascade = -1;  // the running cascading award's resource (2, 3, 100); -1 none

    // LevelId, or the level's numeric id when it is empty.
    std::string GetLevelId() const {
        if (!LevelId.empty()) return LevelId;
        return std::to_string(LevelData ? LevelData->Id : 0);
    }
};

}  // namespace Tidewell::Game
