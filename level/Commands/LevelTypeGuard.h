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
using EditorLevelGuard = LevelTypeGuard<LevelType::Editor>;

// Approves every level but one played from the editor: what it guards writes the profile, the live events or
// the analytics.
class RealLevelGuard {
public:
    INJECT(RealLevelGuard(Game& game)) : _game(game) {}
    bool Approve() const { return _game.LevelType != LevelType::Editor; }

private:
    Game& _game;
};

}  // namespace Tidewell::Game
