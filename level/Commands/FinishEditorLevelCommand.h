#pragma once
// The result of a level played from the level editor: the score and stars go to Game.LevelResult and the game
// goes back to the editor, at the pattern it played. Nothing of the profile, the live events or the analytics
// hears of it; the level's own result commands are routed to other level types. Won: on CompleteLevelSignal.
#include <memory>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

void FinishEditorLevel(Game& game, SwitchToEditorSignal& switchToEditorSignal, bool won);

template <bool Won>
class FinishEditorLevelCommand {
public:
    INJECT(FinishEditorLevelCommand(Game& game, std::shared_ptr<SwitchToEditorSignal> switchToEditorSignal))
        : _game(game), _switchToEditorSignal(std::move(switchToEditorSignal)) {}

    void Execute() { FinishEditorLevel(_game, *_switchToEditorSignal, Won); }

private:
    Game& _game;
    std::shared_ptr<SwitchToEditorSignal> _switchToEditorSignal;
};

using CompleteEditorLevelCommand = FinishEditorLevelCommand<true>;
using LoseEditorLevelCommand = FinishEditorLevelCommand<false>;

}  // namespace Tidewell::Game
