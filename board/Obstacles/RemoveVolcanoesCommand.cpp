/*
 * Runs the volcanoes' clearing as a routine on the shared runner, with one wait before the
 * removals and another before the finish signal. Execute only starts it and does not test the
 * levels.
 */
#include "board/Obstacles/RemoveVolcanoesCommand.h"

#include "board/Elements/Pieces/Volcano.h"
#include "board/Obstacles/ObstacleQueries.h"
#include "platform/engine/Waits.h"

namespace Tidewell::Game {

bool RemoveVolcanoesCommand::CheckActiveVolcanoes(const Game& game) {
    return ObstacleQueries::AllAtLevelOne<Volcano>(*game.Field);
}

void RemoveVolcanoesCommand::Execute() { _routineRunner.StartRoutine(RemoveVolcanoRoutine(_life)); }

// The life token is a parameter so that the coroutine keeps its own copy and can test it after
// each wait without touching a command that may be gone.
Engine::Routine RemoveVolcanoesCommand::RemoveVolcanoRoutine(std::weak_ptr<const char> life) {
    co_await Engine::WaitSeconds{RemoveDelay};
    if (life.expired()) co_return;
    // Collected after the wait, so the list matches the board at the moment of removal.
    const auto volcanoes = ObstacleQueries::PiecesOf<Volcano>(*_game.Field);
    for (const auto& volcano : volcanoes) _removeElement->Fire(volcano, ObstacleQueries::Disappearance());
    co_await Engine::WaitSeconds{FinishDelay};
    if (life.expired()) co_return;
    _removingFinish->Fire();
}

}  // namespace Tidewell::Game
