#pragma once
// The result signals are routed by the level's type: each guard approves one type.
//     container.BindSignal<CompleteLevelSignal>().ToCommand<CompleteLevelCommand>().WithGuard<MainChainLevelGuard>();
#include "board/Game.h"
#include "core/Game/LevelType.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

template <LevelType Type>
class LevelTypeGuard {
public:
    INJECT(LevelTypeGuard(Game& game)) : _game(game) {}
    bool Approve() const { return _game.LevelType == Type; }

private:
    Game& _game;
};

using MainChainLevelGuard = LevelTypeGuard<LevelType::MainChain>;
using EndlessLevelGuard = LevelTypeGuard<LevelType::Endless>;
using DayLevelGuard = LevelTypeGuard<LevelType::DayLevel>;  // bound nowhere
using RaccoonLevelGuard = LevelTypeGuard<LevelType::Raccoon>;
using TreasureLevelGuard = LevelTypeGuard<LevelType::Treasure>;

}  // namespace Tidewell::Game
