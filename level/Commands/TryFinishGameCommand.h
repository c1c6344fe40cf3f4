#pragma once
// The main iteration's second step: once the finish was requested and the board is at rest, the played
// pattern and the cleared loss record are saved and the board reports its result.
#include <memory>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class TryFinishGameCommand {
public:
    INJECT(TryFinishGameCommand(Game& game, Player& player,
                                std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal,
                                std::shared_ptr<CompleteLevelSignal> completeLevelSignal,
                                std::shared_ptr<LoseLevelSignal> loseLevelSignal))
        : _game(game), _player(player), _savePlayerProfileSignal(std::move(savePlayerProfileSignal)),
          _completeLevelSignal(std::move(completeLevelSignal)), _loseLevelSignal(std::move(loseLevelSignal)) {}

    void Execute();

private:
    Game& _game;
    Player& _player;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
    std::shared_ptr<CompleteLevelSignal> _completeLevelSignal;
    std::shared_ptr<LoseLevelSignal> _loseLevelSignal;
};

}  // namespace Tidewell::Game
