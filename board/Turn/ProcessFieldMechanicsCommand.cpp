#include "board/Turn/ProcessFieldMechanicsCommand.h"

#include "board/Obstacles/RemoveSatellitesCommand.h"
#include "board/Obstacles/RemoveVolcanoesCommand.h"
#include "core/RoutineRunner/WaitForSignal.h"
#include "platform/engine/Waits.h"

namespace Tidewell::Game {

bool ProcessFieldMechanicsCommand::ShouldCheckSatellites(const Game& game) {
    return game.ContainsSatelliteMechanics && !game.SatellitesOn &&
           RemoveSatellitesCommand::CheckActiveSatellites(game);
}

bool ProcessFieldMechanicsCommand::ShouldCheckVolcanoes(const Game& game) {
    return game.ContainsVolcanoMechanics && !game.VolcanoesOn && RemoveVolcanoesCommand::CheckActiveVolcanoes(game);
}

void ProcessFieldMechanicsCommand::Execute() { _routineRunner.StartRoutine(Process(_life, _game, _signals)); }

// Each step's finish may come before its request returns: every wait listens before its request.
Engine::Routine ProcessFieldMechanicsCommand::Process(std::weak_ptr<const char> life, Game& game, Signals signals) {
    if (game.ContainsEscortMechanics) {
        game.EscortsMoved = false;
        RoutineRunner::WaitForSignal done(*signals.escortsFallingFinish);
        signals.fallEscorts->Fire();
        co_await done;
        if (life.expired()) co_return;
        if (game.EscortsMoved) {
            signals.fallField->Fire();
            co_return;
        }
    }
    if (game.ContainsPadMechanics) {
        signals.checkPads->Fire();
        co_await Engine::WaitSeconds{PadsDelay};
        if (life.expired()) co_return;
    }
    if (game.ContainsStripMechanics) {
        signals.checkStrips->Fire();
        co_await Engine::WaitSeconds{StripsDelay};
        if (life.expired()) co_return;
    }
    if (game.ContainsPlagueMechanics && game.PlagueExists() && !game.PlagueRemoved && !game.PlagueSpread) {
        game.PlagueSpread = true;
        RoutineRunner::WaitForSignal done(*signals.plagueSpreadingFinish);
        signals.spreadPlague->Fire();
        co_await done;
        if (life.expired()) co_return;
    }
    if (game.ContainsIcebergMechanics) {
        RoutineRunner::WaitForSignal done(*signals.icebergSpawnFinish);
        signals.spawnIcebergs->Fire();
        co_await done;
        if (life.expired()) co_return;
    }
    if (game.ContainsDestroyerMechanics && !game.DestroyersMoved) {
        game.DestroyersMoved = true;
        RoutineRunner::WaitForSignal done(*signals.destroyersFallingFinish);
        signals.fallDestroyers->Fire();
        co_await done;
        if (life.expired()) co_return;
        signals.fallField->Fire();
        co_return;
    }
    if (game.ContainsChestsMechanics) {
        RoutineRunner::WaitForSignal done(*signals.chestsSwitchFinish);
        signals.switchChests->Fire();
        co_await done;
        if (life.expired()) co_return;
    }
    if (game.SpawnMark) {
        signals.spawnMark->Fire();
        co_await Engine::WaitSeconds{MarksDelay};
        if (life.expired()) co_return;
    }
    signals.moveFinish->Fire();
}

}  // namespace Tidewell::Game
