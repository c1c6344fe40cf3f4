/*
 * Serves both the won and the lost command, which differ only in the flag they pass.
 */
#include "level/Commands/FinishEditorLevelCommand.h"

#include "platform/engine/Log.h"

namespace Tidewell::Game {

void FinishEditorLevel(Game& game, SwitchToEditorSignal& switchToEditorSignal, bool won) {
    game.Animate(false);  // never released: the scene is left
    auto result = std::make_shared<LevelResult>();
    result->Moves = game.Moves;
    result->Score = game.Score;
    // A lost level gets no stars whatever its score, while moves and score are kept either way.
    result->Stars = won ? game.GetStarsCount() : 0;
    game.LevelResult = std::move(result);
    Engine::Log::Info("The editor's level is {0} with {1} points; back to the editor",
                      std::string(won ? "won" : "lost"), game.Score);
    // Fired last, so the handlers find LevelResult already filled.
    switchToEditorSignal.Fire(game.LevelPattern);
}

}  // namespace Tidewell::Game
