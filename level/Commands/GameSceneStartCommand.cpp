/*
 * Overwrites the level fields of Game even without options, and fires InitGameSignal last so that
 * its handlers read the new values.
 */
#include "level/Commands/GameSceneStartCommand.h"

#include <array>
#include <string>
#include <tuple>
#include "platform/engine/Runtime.h"

namespace Tidewell::Game {

void GameSceneStartCommand::Execute() {
    if (auto* runtime = Engine::Runtime::Current()) runtime->SetMultiTouchEnabled(true);
    const StartGameOptions* o = _options.get();
    _game.LevelData = o != nullptr ? o->LevelData : nullptr;
    // Needs LevelData assigned first; without a level it is false.
    _game.Replay = _game.LevelData != nullptr && _player.CompletedLevels.contains(_game.LevelData->Id);
    _game.LevelType = o != nullptr ? o->LevelType : LevelType::MainChain;
    _game.LevelId = o != nullptr ? o->LevelId : std::nullopt;
    _game.LevelPattern = o != nullptr ? o->LevelPattern : 0;
    _game.PlayerPrevLevel = _player.Level;
    // Cleared first, so a level that opens no booster leaves it empty.
    _game.BoosterUnlim.reset();
    if (_game.LevelData != nullptr) {
        for (BoosterType booster : {BoosterType::Joker, BoosterType::Bomb, BoosterType::Police}) {
            // The first match wins: if Joker and Bomb both open at level 7, level 7 gets Joker.
            if (_player.GetBoosterAccessLevel(booster) == _game.LevelData->Id) {
                _game.BoosterUnlim = booster;
                break;
            }
        }
    }
    // Without a bot mode both bot fields keep their values.
    if (o != nullptr && o->BotMode) {
        _game.BotEnabled = true;
        _game.BotMode = *o->BotMode;
    }
    _initGameSignal->Fire();
}

}  // namespace Tidewell::Game
