#pragma once
// The board's fall: each piece moves in its own direction, one cell a step, through the exit nodes of its
// cell. A pass moves the pieces of one direction, waits for the views to finish each one-cell move and keeps
// the line moving; the next pass, one physics step after the last move, takes the next direction of the
// cycle that has a piece to move. On the way pieces are caught by traps, turned by arrows, braked before
// they stop, and scored and removed as they leave over the board's edge. When no direction has a piece to
// move, the board has settled and the booster step comes next.
#include "board/BoardSignals.h"
#include "board/Game.h"
#include "board/Motion/CommandLife.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/RoutineRunner/IRoutineRunner.h"
#include "core/Settings/GameSettings.h"
#include "platform/inject/Inject.h"

#include <memory>
#include <optional>

namespace Tidewell::Game {

class FallFieldCommand {
public:
    static constexpr const char* ExitChipSoundId = "exit_ship";
    static constexpr const char* ShipDisappearSoundId = "ship_disappear";
    static constexpr const char* arrowUseSoundId = "arrow_use";

    struct Signals {
        std::shared_ptr<ElementFallingSignal> elementFalling;
        std::shared_ptr<StopFallingSignal> stopFalling;
        std::shared_ptr<ElementRedirectSignal> elementRedirect;
        std::shared_ptr<ElementTrapSignal> elementTrap;
        std::shared_ptr<StartBrakingSignal> startBraking;
        std::shared_ptr<StopBrakingSignal> stopBraking;
        std::shared_ptr<MatchVelocitySignal> matchVelocity;
        std::shared_ptr<StartDisappearingSignal> startDisappearing;
        std::shared_ptr<AccruePointsSignal> accruePoints;
        std::shared_ptr<CollectResourceSignal> collectResource;
        std::shared_ptr<RemoveMarkSignal> removeMark;
        std::shared_ptr<RemoveElementSignal> removeElement;
        std::shared_ptr<ProcessBoostersSignal> processBoosters;
        std::shared_ptr<FallFieldSignal> fallField;
        std::shared_ptr<RemoveSatellitesSignal> removeSatellites;
        std::shared_ptr<SatellitesRemovingFinishSignal> satellitesRemovingFinish;
        std::shared_ptr<RemoveVolcanoesSignal> removeVolcanoes;
        std::shared_ptr<VolcanoesRemovingFinishSignal> volcanoesRemovingFinish;
    };

    INJECT(FallFieldCommand(
        Game& game, GameSettings& settings, Audio::IAudioPlayer& audioPlayer, IRoutineRunner& routineRunner,
        std::shared_ptr<ElementFallingSignal> elementFalling, std::shared_ptr<StopFallingSignal> stopFalling,
        std::shared_ptr<ElementRedirectSignal> elementRedirect, std::shared_ptr<ElementTrapSignal> elementTrap,
        std::shared_ptr<StartBrakingSignal> startBraking, std::shared_ptr<StopBrakingSignal> stopBraking,
        std::shared_ptr<MatchVelocitySignal> matchVelocity, std::shared_ptr<StartDisappearingSignal> startDisappearing,
        std::shared_ptr<AccruePointsSignal> accruePoints, std::shared_ptr<CollectResourceSignal> collectResource,
        std::shared_ptr<RemoveMarkSignal> removeMark, std::shared_ptr<RemoveElementSignal> removeElement,
        std::shared_ptr<ProcessBoostersSignal> processBoosters, std::shared_ptr<FallFieldSignal> fallField,
        std::shared_ptr<RemoveSatellitesSignal> removeSatellites,
        std::shared_ptr<SatellitesRemovingFinishSignal> satellitesRemovingFinish,
        std::shared_ptr<RemoveVolcanoesSignal> removeVolcanoes,
        std::shared_ptr<VolcanoesRemovingFinishSignal> volcanoesRemovingFinish))
        : _game(game), _settings(settings), _audioPlayer(audioPlayer),
          _routineRunner(routineRunner), _signals{std::move(elementFalling),   std::move(stopFalling),
                                                  std::move(elementRedirect),  std::move(elementTrap),
                                                  std::move(startBraking),     std::move(stopBraking),
                                                  std::move(matchVelocity),    std::move(startDisappearing),
                                                  std::move(accruePoints),     std::move(collectResource),
                                                  std::move(removeMark),       std::move(removeElement),
                                                  std::move(processBoosters),  std::move(fallField),
                                                  std::move(removeSatellites), std::move(satellitesRemovingFinish),
                                                  std::move(removeVolcanoes),  std::move(volcanoesRemovingFinish)} {}

    // Starts a pass, unless one-cell moves, escort or destroyer moves or goal animations are under way: the
    // last of them starts the fall again.
    void Execute();

    // The direction after the last pass's that has a piece able to move; None when there is none. Recorded
    // as the last pass's direction.
    ElementDirection DetectFallDirection();

private:
    // Moves every piece of `direction` that can move, nearest its goal first; true when `piece` moved.
    bool Sweep(ElementDirection direction, const IElement* piece);
    bool FallElement(Slot& slot, ElementDirection direction, const IElement* piece);
    std::optional<ExitNode> FindExitNode(const Slot& slot, const IElement& element) const;
    void UpdateElementMovingState(const std::shared_ptr<Slot>& slot, const std::shared_ptr<IElement>& element);
    void ScoreExit(const std::shared_ptr<IElement>& element, const std::shared_ptr<Slot>& slot);
    void OnElementMovingCompleted(const std::shared_ptr<Slot>& slot);
    void CheckForRemoval(const std::shared_ptr<IElement>& element);
    void FallAfterPhysicsStep();

    Game& _game;
    GameSettings& _settings;
    Audio::IAudioPlayer& _audioPlayer;
    IRoutineRunner& _routineRunner;
    Signals _signals;
    unsigned int _fallsCount = 0;
    unsigned int _turnsCount = 0;
    CommandLife _life;
};

}  // namespace Tidewell::Game
