#pragma once
// Once the bot's level is decided and the board at rest, loads the level to play next (the same one in the
// single mode, the next one otherwise) and starts it with the bot still on. The board holds one animation and
// one interface lock while the level loads, so nobody moves; without a level to go on with (past the chain's
// end, or a failed load) both are given back and the bot stays on the decided level.
#include <memory>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "core/Levels/ILevelDataManager.h"
#include "core/Player/Player.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHost.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class ProcessGameFinishWithBotCommand {
public:
    INJECT(ProcessGameFinishWithBotCommand(Game& game, Player& player, ILevelDataManager& levelDataManager,
                                           std::shared_ptr<SwitchToGameSignal> switchToGameSignal))
        : _game(game), _player(player), _levelDataManager(levelDataManager),
          _switchToGameSignal(std::move(switchToGameSignal)) {}

    void Execute();

private:
    Engine::Routine LoadNextLevel(int level);
    // Outside the routine, field by field: g++ with the thread sanitizer takes the bonus's empty optional,
    // built as a temporary in a coroutine's frame, for uninitialized.
    void SwitchTo(std::shared_ptr<Level> data);

    Game& _game;
    Player& _player;
    ILevelDataManager& _levelDataManager;
    std::shared_ptr<SwitchToGameSignal> _switchToGameSignal;
    // The load belongs to the command, so it ends with the scene.
    Engine::RoutineHost _routines;
};

}  // namespace Tidewell::Game
