#pragma once
// What the lobby is entered with; bound into the lobby's container by the switch. A reloaded lobby and the
// lobby entered from the preloading scene have none.
#include "core/Game/LevelType.h"

namespace Tidewell {

struct LobbySceneOptions {
    bool Win = false;
    bool InstantExit = false;
    int WithMoves = 0;
    int WithPuzzleElements = 0;
    bool LevelUp = false;
    Game::LevelType LevelType = Game::LevelType::MainChain;
    int SoftCurrencyReward = 0;
    bool ReloadAfterTimeOut = false;
};

}  // namespace Tidewell
