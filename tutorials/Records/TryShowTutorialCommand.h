#pragma once
// On each main iteration of a prepared game with the board at rest: the board's tutorial hold ends, and
// the coming move's tutorial step is announced once (not while the bot plays; looked for again at each
// iteration until then).
#include <memory>

#include "board/Game.h"
#include "board/GameTutorialShowSignal.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Tutorials {

class TryShowTutorialCommand {
public:
    INJECT(TryShowTutorialCommand(Game::Game& game,
                                  std::shared_ptr<Game::GameTutorialShowSignal> gameTutorialShowSignal))
        : _game(game), _gameTutorialShowSignal(std::move(gameTutorialShowSignal)) {}

    void Execute();

private:
    Game::Game& _game;
    std::shared_ptr<Game::GameTutorialShowSignal> _gameTutorialShowSignal;
};

}  // namespace Tidewell::Tutorials
