#pragma once
// The removal of one piece, the base of every special removal. It asks the piece whether it may go, scores
// it, takes it out of play, hits its neighbours and the floor under it, puts its next state in its place and
// lets the view play the removal; the piece leaves its cell when the view calls back, and when the move's
// last removal has ended the board falls again one physics step later. A removal changes the model at once;
// what is still in flight lives only in the callbacks handed to the views.
#include "board/BoardSignals.h"
#include "board/Game.h"
#include "board/Motion/CommandLife.h"
#include "core/RoutineRunner/IRoutineRunner.h"
#include "core/Settings/GameSettings.h"
#include "platform/inject/Inject.h"

#include <memory>
#include <optional>

namespace Tidewell::Game {

// What every removal command reads and fires, bound once in the scene and shared by the commands.
class RemovalServices {
public:
    INJECT(RemovalServices(
        Tidewell::Game::Game& gameRecord, GameSettings& gameSettings, IRoutineRunner& runner,
        std::shared_ptr<RemoveElementSignal> removeElementSignal, std::shared_ptr<RemoveFloorSignal> removeFloorSignal,
        std::shared_ptr<ElementRemovingSignal> elementRemovingSignal,
        std::shared_ptr<ElementSpawnSignal> elementSpawnSignal, std::shared_ptr<NodeRemovedSignal> nodeRemovedSignal,
        std::shared_ptr<AccruePointsSignal> accruePointsSignal, std::shared_ptr<FallFieldSignal> fallFieldSignal,
        std::shared_ptr<TaskUpdateSignal> taskUpdateSignal, std::shared_ptr<RemoveMarkSignal> removeMarkSignal,
        std::shared_ptr<CollectResourceSignal> collectResourceSignal))
        : game(gameRecord), settings(gameSettings), routineRunner(runner),
          removeElement(std::move(removeElementSignal)), removeFloor(std::move(removeFloorSignal)),
          elementRemoving(std::move(elementRemovingSignal)), elementSpawn(std::move(elementSpawnSignal)),
          nodeRemoved(std::move(nodeRemovedSignal)), accruePoints(std::move(accruePointsSignal)),
          fallField(std::move(fallFieldSignal)), taskUpdate(std::move(taskUpdateSignal)),
          removeMark(std::move(removeMarkSignal)), collectResource(std::move(collectResourceSignal)) {}

    Tidewell::Game::Game& game;
    GameSettings& settings;
    IRoutineRunner& routineRunner;
    std::shared_ptr<RemoveElementSignal> removeElement;
    std::shared_ptr<RemoveFloorSignal> removeFloor;
    std::shared_ptr<ElementRemovingSignal> elementRemoving;
    std::shared_ptr<ElementSpawnSignal> elementSpawn;
    std::shared_ptr<NodeRemovedSignal> nodeRemoved;
    std::shared_ptr<AccruePointsSignal> accruePoints;
    std::shared_ptr<FallFieldSignal> fallField;
    std::shared_ptr<TaskUpdateSignal> taskUpdate;
    std::shared_ptr<RemoveMarkSignal> removeMark;
    std::shared_ptr<CollectResourceSignal> collectResource;
};

class RemoveElementCommand {
public:
    INJECT(RemoveElementCommand(std::shared_ptr<RemovalServices> services)) : _services(std::move(services)) {}
    virtual ~RemoveElementCommand() = default;
    RemoveElementCommand(const RemoveElementCommand&) = delete;
    RemoveElementCommand& operator=(const RemoveElementCommand&) = delete;

    // The entry of every removal: a piece that may go is removed (InternalExecute); one that refuses passes a
    // direct hit to the floor under it. A missing piece is left alone.
    void Execute(const std::shared_ptr<IElement>& element, const RemoveElementOptions& options);

protected:
    // The removal of a piece that accepted the hit. The special removals replace it.
    virtual void InternalExecute(const std::shared_ptr<IElement>& element, const RemoveElementOptions& options);
    // The view has played the removal: the goals hear of it, the piece leaves its cell and the move's
    // removals count down; `nextStateSpawn`, when given, shows the next state.
    virtual void OnElementRemoved(const std::shared_ptr<IElement>& element, const RemoveElementOptions& options,
                                  const Action& nextStateSpawn);

    bool ShouldAccruePoints(const std::shared_ptr<IElement>& element, const RemoveElementOptions& options) const;
    int CalculatePoints(const std::shared_ptr<IElement>& element) const;
    // The piece's cell; for a disappearance the cell behind it, where it was last seen on the board.
    static std::shared_ptr<Slot> CalculatePointsSlot(const std::shared_ptr<IElement>& element, bool souldDisappear);
    static std::optional<ElementColor> CalculatePointsColor(const std::shared_ptr<IElement>& element);
    // A level-1 volcano hit goes back to level 2: the volcano goal needs one more.
    void TryIncreaseVolcanoesInTask();
    void RemoveMark(const std::shared_ptr<IElement>& element);
    // Neighbours that react to a removal next to them and a floor that reacts to one above it are hit.
    void RemoveSideElements(const std::shared_ptr<IElement>& element, const RemoveElementOptions& options);
    // The piece's next state, put on its cell and held caught until its view stands; none when it leaves none.
    std::shared_ptr<IElement> SpawnNextState(const std::shared_ptr<IElement>& element,
                                             const RemoveElementOptions& options);
    void SpawnNextStateView(const std::shared_ptr<IElement>& nextState, bool instantiate);
    static void OnElementSpawned(const std::shared_ptr<IElement>& element);
    bool IgnoreDestroyAnimation(const std::shared_ptr<IElement>& element, const RemoveElementOptions& options) const;
    // One removal of the move has ended: the last one lets the board fall one physics step later.
    void CountRemovalEnded();

    RemovalServices& Services() const { return *_services; }
    Tidewell::Game::Game& GameRecord() const { return _services->game; }

    // Guards the callbacks handed to views and routines against the command's end with its scene.
    CommandLife _life;

private:
    std::shared_ptr<RemovalServices> _services;
};

// The last of the removal bindings: every piece that no special removal takes completely, and a missing
// piece, which the base removal then leaves alone.
class RemoveOtherElementGuard {
public:
    bool Approve(const std::shared_ptr<IElement>& element, const RemoveElementOptions& options) const;
};

}  // namespace Tidewell::Game
