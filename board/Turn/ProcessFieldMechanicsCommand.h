#pragma once
// The obstacle steps at the end of a move's resolution, on a board at rest, in a fixed order, each waiting
// for its step to finish: escorts, pads, strips, plague, icebergs, destroyers, chests, marks; then the move
// ends. An escort or destroyer step that moved something sends the move through the fall again instead; the
// per-move flags, kept until the next piece lands, keep the plague and destroyer steps from running twice.
// A level without obstacles ends the move at once.
#include "board/BoardSignals.h"
#include "board/Game.h"
#include "core/RoutineRunner/IRoutineRunner.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"

#include <memory>

namespace Tidewell::Game {

class ProcessFieldMechanicsCommand {
public:
    static constexpr float PadsDelay = 0.25f;  // seconds of scaled time
    static constexpr float StripsDelay = 0.25f;
    static constexpr float MarksDelay = 0.25f;

    struct Signals {
        std::shared_ptr<FallEscortsSignal> fallEscorts;
        std::shared_ptr<EscortsFallingFinishSignal> escortsFallingFinish;
        std::shared_ptr<FallFieldSignal> fallField;
        std::shared_ptr<CheckPadsSignal> checkPads;
        std::shared_ptr<CheckStripsSignal> checkStrips;
        std::shared_ptr<SpreadPlagueSignal> spreadPlague;
        std::shared_ptr<PalgueSpreadingFinishSignal> plagueSpreadingFinish;
        std::shared_ptr<SpawnIcebergsSignal> spawnIcebergs;
        std::shared_ptr<IcebergSpawnFinishSignal> icebergSpawnFinish;
        std::shared_ptr<FallDestroyersSignal> fallDestroyers;
        std::shared_ptr<DestroyersFallingFinishSignal> destroyersFallingFinish;
        std::shared_ptr<SwitchChestsSignal> switchChests;
        std::shared_ptr<ChestsSwitchFinishSignal> chestsSwitchFinish;
        std::shared_ptr<SpawnMarkSignal> spawnMark;
        std::shared_ptr<MoveFinishSignal> moveFinish;
    };

    INJECT(ProcessFieldMechanicsCommand(
        Game& game, IRoutineRunner& routineRunner, std::shared_ptr<FallEscortsSignal> fallEscorts,
        std::shared_ptr<EscortsFallingFinishSignal> escortsFallingFinish, std::shared_ptr<FallFieldSignal> fallField,
        std::shared_ptr<CheckPadsSignal> checkPads, std::shared_ptr<CheckStripsSignal> checkStrips,
        std::shared_ptr<SpreadPlagueSignal> spreadPlague,
        std::shared_ptr<PalgueSpreadingFinishSignal> plagueSpreadingFinish,
        std::shared_ptr<SpawnIcebergsSignal> spawnIcebergs,
        std::shared_ptr<IcebergSpawnFinishSignal> icebergSpawnFinish,
        std::shared_ptr<FallDestroyersSignal> fallDestroyers,
        std::shared_ptr<DestroyersFallingFinishSignal> destroyersFallingFinish,
        std::shared_ptr<SwitchChestsSignal> switchChests, std::shared_ptr<ChestsSwitchFinishSignal> chestsSwitchFinish,
        std::shared_ptr<SpawnMarkSignal> spawnMark, std::shared_ptr<MoveFinishSignal> moveFinish))
        : _game(game), _routineRunner(routineRunner), _signals{std::move(fallEscorts),
                                                               std::move(escortsFallingFinish),
                                                               std::move(fallField),
                                                               std::move(checkPads),
                                                               std::move(checkStrips),
                                                               std::move(spreadPlague),
                                                               std::move(plagueSpreadingFinish),
                                                               std::move(spawnIcebergs),
                                                               std::move(icebergSpawnFinish),
                                                               std::move(fallDestroyers),
                                                               std::move(destroyersFallingFinish),
                                                               std::move(switchChests),
                                                               std::move(chestsSwitchFinish),
                                                               std::move(spawnMark),
                                                               std::move(moveFinish)} {}

    void Execute();

    // The level has satellites (volcanoes) not switched on yet, and every one of them stands at level 1.
    static bool ShouldCheckSatellites(const Game& game);
    static bool ShouldCheckVolcanoes(const Game& game);

private:
    static Engine::Routine Process(std::weak_ptr<const char> life, Game& game, Signals signals);

    Game& _game;
    IRoutineRunner& _routineRunner;
    Signals _signals;
    std::shared_ptr<const char> _life = std::make_shared<const char>('\0');
};

}  // namespace Tidewell::Game
