#pragma once
// A window opened with a pause stops game time; its end restores the battle's own speed, not 1.
#include "board/Game.h"
#include "platform/engine/Time.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class SetPauseCommand {
public:
    INJECT(SetPauseCommand(Game& game)) : _game(game) {}
    void Execute(bool paused) { Engine::Time::SetTimeScale(paused ? 0.0 : _game.BattleTimeScale()); }

private:
    Game& _game;
};

}  // namespace Tidewell::Game
