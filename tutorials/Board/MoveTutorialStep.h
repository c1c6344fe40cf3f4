#pragma once
// One per-move step on the game tutorial overlay, from its announcement to its end: the interface is locked
// and the step shown; it ends by its exit condition (a click on the overlay or its confirm button, the confirm
// button, or the move), and always when a move starts or the level ends, so it never outlasts its move.
// While it waits on the move, touches over the board pass through the overlay.
#include <memory>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "tutorials/Overlay/ITutorialController.h"
#include "tutorials/Overlay/TutorialView.h"

namespace Tidewell::Tutorials {

class MoveTutorialStep final : public ITutorialController<TutorialView> {
public:
    MoveTutorialStep(Game::GameTutorialOptions options, std::shared_ptr<Game::Game> game,
                     std::shared_ptr<Game::MoveMadeStartSignal> moveMadeStartSignal);

    Engine::Routine Execute(TutorialView& view) override;
    std::string_view TutorialName() const override { return {}; }

private:
    Game::GameTutorialOptions _options;
    std::shared_ptr<Game::Game> _game;
    std::shared_ptr<Game::MoveMadeStartSignal> _moveMadeStartSignal;
};

}  // namespace Tidewell::Tutorials
