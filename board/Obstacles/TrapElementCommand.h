#pragma once
// A piece caught by a rope or sleep trap on its cell. An ordinary piece vanishes and a copy of it appears
// inside the trap, which then lets the fall go on. A joker shows the trap first, takes its colour 0.7 s
// later and leaves a chip of that colour inside. A bomb shows the trap and then blasts from inside it.
#include "board/BoardSignals.h"
#include "board/Game.h"
#include "board/Motion/CommandLife.h"
#include "board/Queries/Generator.h"
#include "board/Queries/MatchFinder.h"
#include "core/Random/GameplayRandom.h"
#include "core/RoutineRunner/IRoutineRunner.h"
#include "platform/inject/Inject.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tidewell::Game {

class TrapElementCommand {
public:
    static constexpr float JokerDelay = 0.7F;  // seconds of game time
    static constexpr float BombDelay = 0.01F;

    struct Signals {
        std::shared_ptr<ElementRemovingSignal> elementRemoving;
        std::shared_ptr<ElementSpawnSignal> elementSpawn;
        std::shared_ptr<NodeRemovedSignal> nodeRemoved;
        std::shared_ptr<JokerElementRemovingSignal> jokerElementRemoving;
        std::shared_ptr<BombElementRemovingSignal> bombElementRemoving;
        std::shared_ptr<SwitchTrappedElementSignal> switchTrappedElement;
        std::shared_ptr<HitSlotSignal> hitSlot;
        std::shared_ptr<SpreadFloorSignal> spreadFloor;
        std::shared_ptr<FallFieldSignal> fallField;
    };

    INJECT(TrapElementCommand(Game& game, IRoutineRunner& routineRunner, Generator& generator, MatchFinder& matchFinder,
                              GameplayRandom& random, std::shared_ptr<ElementRemovingSignal> elementRemoving,
                              std::shared_ptr<ElementSpawnSignal> elementSpawn,
                              std::shared_ptr<NodeRemovedSignal> nodeRemoved,
                              std::shared_ptr<JokerElementRemovingSignal> jokerElementRemoving,
                              std::shared_ptr<BombElementRemovingSignal> bombElementRemoving,
                              std::shared_ptr<SwitchTrappedElementSignal> switchTrappedElement,
                              std::shared_ptr<HitSlotSignal> hitSlot, std::shared_ptr<SpreadFloorSignal> spreadFloor,
                              std::shared_ptr<FallFieldSignal> fallField))
        : _game(game), _routineRunner(routineRunner), _generator(generator), _matchFinder(matchFinder),
          _random(random), _signals{std::move(elementRemoving),
                                    std::move(elementSpawn),
                                    std::move(nodeRemoved),
                                    std::move(jokerElementRemoving),
                                    std::move(bombElementRemoving),
                                    std::move(switchTrappedElement),
                                    std::move(hitSlot),
                                    std::move(spreadFloor),
                                    std::move(fallField)} {}

    void Execute(const std::shared_ptr<IElement>& element, const std::shared_ptr<IDecorator>& decorator);

private:
    void SpawnTrap(const std::shared_ptr<IElement>& element, const std::shared_ptr<IDecorator>& decorator,
                   const RemoveElementOptions& options);
    void SpawnJokerTrap(const std::shared_ptr<Joker>& joker, const std::shared_ptr<IDecorator>& decorator,
                        const RemoveElementOptions& options);
    void OnDecoratedJokerElementRemoved(const std::shared_ptr<Joker>& joker, const std::shared_ptr<Slot>& slot,
                                        std::optional<ElementColor> color, const RemoveElementOptions& options);
    void SpawnBombTrap(const std::shared_ptr<Bomb>& bomb, const std::shared_ptr<IDecorator>& decorator);
    void OnBombDecoratorSpawned(const std::shared_ptr<Bomb>& bomb, const std::shared_ptr<IDecorator>& decorator);
    void OnWaveExplode(const std::shared_ptr<Bomb>& bomb);
    void OnBombElementRemoved(const std::shared_ptr<Bomb>& bomb, const std::vector<std::shared_ptr<Slot>>& locked);
    // A new chip of the colour inside the trap that holds the cell.
    void EmitElement(const std::shared_ptr<Slot>& slot, std::optional<ElementColor> color, ElementDirection direction);
    // The trap stands: it may be hit, and the cell's fall lock taken when the piece was caught is given back.
    static void ReleaseTrap(const std::shared_ptr<IDecorator>& decorator);
    void CountRemovalEnded();

    Game& _game;
    IRoutineRunner& _routineRunner;
    Generator& _generator;
    MatchFinder& _matchFinder;
    GameplayRandom& _random;
    Signals _signals;
    CommandLife _life;
};

}  // namespace Tidewell::Game
