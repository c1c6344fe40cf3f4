/*
 * Runs the board's mechanics one after another once per Execute, as a routine in which each step
 * is skipped if the level lacks it. Steps either wait for a finish signal or for a fixed delay.
 * Moved escorts or destroyers end the routine early with a new fall; otherwise it ends by firing
 * moveFinish. The Game flags for plague and destroyers keep those steps from repeating until
 * MoveMadeCommand clears them.
 */
#include "board/Turn/ProcessFieldMechanicsCommand.h"

#include "board/Elements/Pieces/Satellite.h"
#include "board/Elements/Pieces/Volcano.h"
#include "core/RoutineRunner/WaitForSignal.h"
#include "platform/engine/Waits.h"

#include <algorithm>

namespace Tidewell::Game {

namespace {

// Empty cells and other pieces pass, so a board with no T at all yields true. Callers therefore
// test the level's mechanics flag as well.
template <class T>
bool AllAtLevelOne(const SlotMatrix& field) {
    return std::all_of(field.begin(), field.end(), [](const std::shared_ptr<Slot>& slot) {
        const auto* piece = slot ? dynamic_cast<const T*>(slot->Element.get()) : nullptr;
        return piece == nullptr || piece->Level == 1;
    });
}

}  // namespace

// SatellitesOn turns the check off once it is set, even though the pieces may all still be at
// level one.
bool ProcessFieldMechanicsCommand::ShouldCheckSatellites(const Game& game) {
    return game.ContainsSatelliteMechanics && !game.SatellitesOn && AllAtLevelOne<Satellite>(*game.Field);
}

bool ProcessFieldMechanicsCommand::ShouldCheckVolcanoes(const Game& game) {
    return game.ContainsVolcanoMechanics && !game.VolcanoesOn && AllAtLevelOne<Volcano>(*game.Field);
}

// The routine gets its own copy of the signals but only a reference to the game, which is why the
// life token is checked after every wait.
void ProcessFieldMechanicsCommand::Execute() { _routineRunner.StartRoutine(Process(_life, _game, _signals)); }

// Each step's finish may come before its request returns: every wait listens before its request.
Engine::Routine ProcessFieldMechanicsCommand::Process(std::weak_ptr<const char> life, Game& game, Signals signals) {
    if (game.ContainsEscortMechanics) {
        // Reset before the request, so a true value afterwards can only come from this pass.
        game.EscortsMoved = false;
        RoutineRunner::WaitForSignal done(*signals.escortsFallingFinish);
        signals.fallEscorts->Fire();
        co_await done;
        if (life.expired()) co_return;
        // The board has changed, so it must fall again before the later steps; moveFinish is not
        // fired on this path.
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
    // Plague spreads only if none was removed since the flags were last cleared, and then once.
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
    // Unlike the escorts, this step always ends in a fall. The flag is set first, so a later pass
    // in the same move skips it and can reach the chests, the marks and moveFinish.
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
