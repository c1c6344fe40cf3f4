#pragma once
// The way out of a level played from the level editor (the level menu's exit asks for the lobby): back to the
// editor, at the pattern played.
#include <memory>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class ReturnToEditorCommand {
public:
    INJECT(ReturnToEditorCommand(Game& game, std::shared_ptr<SwitchToEditorSignal> switchToEditorSignal))
        : _game(game), _switchToEditorSignal(std::move(switchToEditorSignal)) {}

    void Execute() { _switchToEditorSignal->Fire(_game.LevelPattern); }

private:
    Game& _game;
    std::shared_ptr<SwitchToEditorSignal> _switchToEditorSignal;
};

}  // namespace Tidewell::Game
