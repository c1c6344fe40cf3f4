/*
 * Wires the game scene's container: which signals exist, and which commands run when they fire.
 * Install first adds the shared scene signals, then declares this scene's own, binds the game
 * record and the result gate, and binds the commands last. After that, control runs from signal to
 * command: a command may be started by several signals, a signal may start several commands, and
 * guards can hold a command back. Views and mediators such as GameViewMediator subscribe to the
 * same signals, so a signal with no command here can still have an effect.
 */
#include "level/GameInstaller.h"

#include "board/BoardSignals.h"
#include "board/Game.h"
#include "commerce/BuyStoreProductCommand.h"
#include "commerce/StoreSignals.h"
#include "core/Audio/AudioSignals.h"
#include "core/Audio/LoadAudioStateCommand.h"
#include "core/Audio/ToggleEffectsStateCommand.h"
#include "core/Audio/ToggleMusicStateCommand.h"
#include "core/Platform/TrackUsageCommand.h"
#include "core/Player/BuyLivesCommand.h"
#include "core/Scenes/ReloadSceneCommand.h"
#include "core/Scenes/SceneSignals.h"
#include "core/Scenes/SceneSignalsKernel.h"
#include "core/Scenes/SwitchLocaleCommand.h"
#include "core/Scenes/SwitchSceneCommand.h"
#include "core/Signals/ProfileSignals.h"
#include "level/CheckTasksCompletionCommand.h"
#include "level/CompleteLevelCommand.h"
#include "level/FinishGameInstantlyCommand.h"
#include "level/GameSceneStartCommand.h"
#include "level/GameSignals.h"
#include "level/GenerateRandomLevelDataCommand.h"
#include "level/InitTasksCommand.h"
#include "level/LevelResultGate.h"
#include "level/LevelTypeGuard.h"
#include "level/LoadLevelDataCommand.h"
#include "level/LoseLevelCommand.h"
#include "level/MainIterationCommand.h"
#include "level/OpenGameCommand.h"
#include "level/PrefetchLevelDataCommand.h"
#include "level/PrepareGameCommand.h"
#include "level/RequestGameFinishCommand.h"
#include "level/RequestGameIterationCommand.h"
#include "level/SetPauseCommand.h"
#include "level/StartGameCommand.h"
#include "level/SwitchToGameCommand.h"
#include "level/SwitchToLobbyCommand.h"
#include "level/TakePlayerLifeCommand.h"
#include "level/TaskCollectAllCommand.h"
#include "level/TryFinishGameCommand.h"
#include "level/UpdateTasksCommand.h"
#include "platform/inject/FireSignalCommand.h"
#include "tutorials/GameTutorialShowSignal.h"

namespace Tidewell::Game {

namespace {

// Mostly signals without a command in this installer, which therefore need a declaration of their
// own. GameFinishingSignal, NodeRemovedSignal and BoosterApplySignal are the exceptions: they are
// declared here and also bound in BindCommands. A new signal that parts of the scene only fire or
// subscribe to belongs in this list.
void DeclareSignals(Inject::Container& c) {
    c.DeclareSignal<WaweStartedSignal>();
    // This signal and GameStartedSignal are fired from BindCommands through FireSignalCommand, as
    // the last step of InitGameSignal and as the answer to GamePreparedSignal.
    c.DeclareSignal<GameInitedSignal>();
    c.DeclareSignal<GameStartedSignal>();
    c.DeclareSignal<ElementEmitSignal>();
    c.DeclareSignal<ElementReplaceSignal>();
    c.DeclareSignal<ElementFallingSignal>();
    c.DeclareSignal<FigureRemovingSignal>();
    c.DeclareSignal<MatchRemovingSignal>();
    c.DeclareSignal<AccrueBonusProgressSignal>();
    c.DeclareSignal<GameFinishingSignal>();
    // GameViewMediator answers this one by stopping the music, setting the battle speed to 1 and
    // opening the result window.
    c.DeclareSignal<LevelCompletedSignal>();
    c.DeclareSignal<EndlessLevelCompletedSignal>();
    c.DeclareSignal<DayLevelCompletedSignal>();
    // Losing takes two steps in GameViewMediator: LevelLoseSignal opens the lose window, and
    // LevelLoseConfirmSignal then leads to the lobby by way of SwitchToLobbySignal.
    c.DeclareSignal<LevelLoseSignal>();
    c.DeclareSignal<LevelLoseConfirmSignal>();
    c.DeclareSignal<DayLevelLoseSignal>();
    c.DeclareSignal<ElementRemovingSignal>();
    c.DeclareSignal<ElementRedirectSignal>();
    c.DeclareSignal<ElementSpawnSignal>();
    c.DeclareSignal<NodeRemovedSignal>();
    c.DeclareSignal<FloorRemovingSignal>();
    c.DeclareSignal<FloorSpawnSignal>();
    c.DeclareSignal<TaskUpdateSignal>();
    c.DeclareSignal<TaskCollectSignal>();
    c.DeclareSignal<TaskCollectAllSignal>();
    c.DeclareSignal<TaskCollectedSignal>();
    c.DeclareSignal<ElementsSwappingSignal>();
    c.DeclareSignal<ElementsSwappedSignal>();
    c.DeclareSignal<MoveMadeStartSignal>();
    c.DeclareSignal<MoveMadeContinueSignal>();
    c.DeclareSignal<MovesUpdateSignal>();
    c.DeclareSignal<BombElementRemovingSignal>();
    c.DeclareSignal<BombElementDisappearingSignal>();
    c.DeclareSignal<PoliceElementRemovingSignal>();
    c.DeclareSignal<JokerElementRemovingSignal>();
    // Carries a store product and a moves item. GameViewMediator opens the offer window for it
    // only while the field has a free emitter.
    c.DeclareSignal<EndMovesSignal>();
    // The two outcomes of fetching a level: GameViewMediator turns the first into
    // SwitchToGameSignal and the second into the lost connection window.
    c.DeclareSignal<LevelFetchedSignal>();
    c.DeclareSignal<LevelFetchingErrorSignal>();
    c.DeclareSignal<BoosterActivationSignal>();
    c.DeclareSignal<BoosterDeactivationSignal>();
    c.DeclareSignal<BoosterApplySignal>();
    c.DeclareSignal<BoosterAppliedSignal>();
    c.DeclareSignal<GameTutorialShowSignal>();
    c.DeclareSignal<ElementRecolorSignal>();
    c.DeclareSignal<BonusElementSpawningSignal>();
    c.DeclareSignal<BombScoreCollectingSignal>();
    c.DeclareSignal<StopFallingSignal>();
    c.DeclareSignal<StartBrakingSignal>();
    c.DeclareSignal<StopBrakingSignal>();
    c.DeclareSignal<MatchVelocitySignal>();
    c.DeclareSignal<StartDisappearingSignal>();
    c.DeclareSignal<HideElementSignal>();
    c.DeclareSignal<PointsAccruedSignal>();
    c.DeclareSignal<CollectResourceSignal>();
    c.DeclareSignal<FreePadSignal>();
    c.DeclareSignal<EscortsFallingFinishSignal>();
    c.DeclareSignal<DestroyersFallingFinishSignal>();
    c.DeclareSignal<SatellitesRemovingFinishSignal>();
    c.DeclareSignal<VolcanoesRemovingFinishSignal>();
    c.DeclareSignal<HintsRemovingFinishSignal>();
    c.DeclareSignal<PauseHintsSignal>();
    c.DeclareSignal<UnpauseHintsSignal>();
    c.DeclareSignal<PalgueSpreadingFinishSignal>();
    c.DeclareSignal<IcebergSpawnFinishSignal>();
    c.DeclareSignal<ChestsSwitchFinishSignal>();
    c.DeclareSignal<ElementTouchedSignal>();
    c.DeclareSignal<NoMovesSignal>();
    c.DeclareSignal<AccureMovesScoreSignal>();
    // Opens the same result window as LevelCompletedSignal, but without the pause.
    c.DeclareSignal<MovesScoreAccuredSignal>();
    c.DeclareSignal<ForceColorSignal>();
    c.DeclareSignal<EmitLeftoverMoveBubblesSignal>();
    c.DeclareSignal<StopLeftoverMoveBubblesSignal>();
    c.DeclareSignal<ShowFieldSignal>();
    c.DeclareSignal<ShowElementsSignal>();
    c.DeclareSignal<ShowDecoratorsSignal>();
    c.DeclareSignal<ShowHintsSignal>();
    c.DeclareSignal<FieldShownSignal>();
    c.DeclareSignal<ElementsShownSignal>();
    c.DeclareSignal<DecoratorsShownSignal>();
    c.DeclareSignal<HintsShownSignal>();
    c.DeclareSignal<PrepareElementEmitSignal>();
    c.DeclareSignal<CancelElementEmitSignal>();
    c.DeclareSignal<BoosterUsedSignal>();
    c.DeclareSignal<ShowHypeMessageSignal>();
    // A request and its reply: GameViewMediator shows the plate on the first signal and fires the
    // second from the callback it hands to the plate.
    c.DeclareSignal<ShowStartGamePlateSignal>();
    c.DeclareSignal<StartGamePlateShownSignal>();
    c.DeclareSignal<UpdateNextMoveSignal>();
    c.DeclareSignal<SwitchBlockElementSignal>();
    c.DeclareSignal<SwitchTrappedElementSignal>();
    c.DeclareSignal<RemoveMarkSignal>();
}

// Signals whose commands belong to subsystems still to come: declared as their bindings would have done,
// so the scene's parts can take them, and heard by nobody yet.
void DeclareUnboundSignals(Inject::Container& c) {
    // None of the types in this function occurs in BindCommands, so firing one starts no command
    // of this installer. Code that fires one must not rely on a result from it.
    c.DeclareSignal<CheckForMovesSignal>();
    c.DeclareSignal<AccruePointsSignal>();
    c.DeclareSignal<FallFieldSignal>();
    c.DeclareSignal<FallHintsSignal>();
    c.DeclareSignal<FallEscortsSignal>();
    c.DeclareSignal<FallDestroyersSignal>();
    c.DeclareSignal<RemoveSatellitesSignal>();
    c.DeclareSignal<RemoveVolcanoesSignal>();
    c.DeclareSignal<RemoveHintsSignal>();
    c.DeclareSignal<CheckPadsSignal>();
    c.DeclareSignal<CheckStripsSignal>();
    c.DeclareSignal<SpreadPlagueSignal>();
    c.DeclareSignal<SpawnIcebergsSignal>();
    c.DeclareSignal<SwitchChestsSignal>();
    c.DeclareSignal<ProcessMatchesSignal>();
    c.DeclareSignal<ProcessBoostersSignal>();
    c.DeclareSignal<ProcessBoosterExplodeSignal>();
    c.DeclareSignal<SpawnMarkSignal>();
    c.DeclareSignal<HitSlotSignal>();
    c.DeclareSignal<RemoveElementSignal>();
    c.DeclareSignal<ElementTrapSignal>();
    c.DeclareSignal<RemoveFloorSignal>();
    c.DeclareSignal<SpreadFloorSignal>();
    c.DeclareSignal<DebugRemoveElementSignal>();
    c.DeclareSignal<ToggleSlotSignal>();
    c.DeclareSignal<StartElementEmitSignal>();
    c.DeclareSignal<HintEmitSignal>();
    c.DeclareSignal<MoveMadeFinishSignal>();
    c.DeclareSignal<AccrueBonusSignal>();
    c.DeclareSignal<MoveFinishSignal>();
    c.DeclareSignal<ActivateAccruedBonusSignal>();
    c.DeclareSignal<ProcessFieldMechanicsSignal>();
    c.DeclareSignal<BuyBoosterSignal>();
    c.DeclareSignal<BuyMovesSignal>();
    c.DeclareSignal<RejectMovesBuyingSignal>();
    c.DeclareSignal<ActivateBoosterSignal>();
    c.DeclareSignal<DeactivateBoosterSignal>();
    c.DeclareSignal<SwitchToEditorSignal>();
}

// Binds commands to signals. Binding also declares the signal, which is why InitGameSignal or
// GameTickSignal has no declaration in this installer. Where a signal has several commands, treat
// their order as part of the behaviour and add a new one at the place where its input is ready.
void BindCommands(Inject::Container& c) {
    c.BindSignal<SceneStartSignal>().ToCommand<GameSceneStartCommand>();
    c.BindSignal<SceneStartSignal>().ToCommand<Audio::LoadAudioStateCommand>();

    // As listed, the level data comes before the tasks, and GameInitedSignal goes out last, so its
    // listeners can expect both. A command that prepares more of the level belongs above that last
    // line.
    c.BindSignal<InitGameSignal>().ToCommand<GenerateRandomLevelDataCommand>();
    c.BindSignal<InitGameSignal>().ToCommand<LoadLevelDataCommand>();
    c.BindSignal<InitGameSignal>().ToCommand<InitTasksCommand>();
    c.BindSignal<InitGameSignal>().ToCommand<Inject::FireSignalCommand<GameInitedSignal>>();

    // GameViewMediator fires StartGameSignal once its start delay has run out.
    // RequestGameIterationCommand stands in this list twice, ahead of PrepareGameCommand and again
    // at the end after TakePlayerLifeCommand, so moving or removing one entry leaves the other in
    // force.
    c.BindSignal<StartGameSignal>().ToCommand<StartGameCommand>();
    c.BindSignal<StartGameSignal>().ToCommand<RequestGameIterationCommand>();
    c.BindSignal<StartGameSignal>().ToCommand<PrepareGameCommand>();
    c.BindSignal<StartGameSignal>().ToCommand<OpenGameCommand>();
    c.BindSignal<StartGameSignal>().ToCommand<TakePlayerLifeCommand>();
    c.BindSignal<StartGameSignal>().ToCommand<RequestGameIterationCommand>();

    // FireSignalCommand passes one signal on as another, so listeners to GameStartedSignal need
    // not know about GamePreparedSignal.
    c.BindSignal<GamePreparedSignal>().ToCommand<Inject::FireSignalCommand<GameStartedSignal>>();
    // The tick and the iteration are separate signals: a tick runs MainIterationCommand, while the
    // checks below hang on MainIterationSignal and do not run on the tick itself.
    c.BindSignal<GameTickSignal>().ToCommand<MainIterationCommand>();
    // Task completion is listed ahead of the attempt to finish, so that the attempt can see tasks
    // completed in the same iteration.
    c.BindSignal<MainIterationSignal>().ToCommand<CheckTasksCompletionCommand>();
    c.BindSignal<MainIterationSignal>().ToCommand<TryFinishGameCommand>();
    c.BindSignal<GameFinishingSignal>().ToCommand<TaskCollectAllCommand>();
    // UpdateTasksCommand has two ways in, a removed node and an explicit request, so a change to
    // it affects both.
    c.BindSignal<NodeRemovedSignal>().ToCommand<UpdateTasksCommand>();
    c.BindSignal<UpdateTasksSignal>().ToCommand<UpdateTasksCommand>();
    c.BindSignal<SwitchToLobbySignal>().ToCommand<SwitchToLobbyCommand>();
    // The same command as in the StartGameSignal list: applying a booster also opens the game.
    c.BindSignal<BoosterApplySignal>().ToCommand<OpenGameCommand>();

    // Routed by the level's type; only the level's first result gets through.
    c.BindSignal<CompleteLevelSignal>()
        .ToCommand<CompleteLevelCommand>()
        .WithGuard<LevelResultGuard>()
        .WithGuard<MainChainLevelGuard>();
    // Guards on one binding must all agree, so each level type needs a binding of its own; two
    // type guards on one binding would ask for a level of both types at once. In a level that only
    // RaccoonLevelGuard accepts, this binding runs the command and its two neighbours stay silent.
    c.BindSignal<CompleteLevelSignal>()
        .ToCommand<CompleteLevelCommand>()
        .WithGuard<LevelResultGuard>()
        .WithGuard<RaccoonLevelGuard>();
    c.BindSignal<CompleteLevelSignal>()
        .ToCommand<CompleteLevelCommand>()
        .WithGuard<LevelResultGuard>()
        .WithGuard<TreasureLevelGuard>();
    // Losing passes the same LevelResultGuard as completing, so the two compete for one result:
    // after a counted loss, a later CompleteLevelSignal is held back, and the other way round.
    c.BindSignal<LoseLevelSignal>()
        .ToCommand<LoseLevelCommand>()
        .WithGuard<LevelResultGuard>()
        .WithGuard<MainChainLevelGuard>();
    c.BindSignal<LoseLevelSignal>()
        .ToCommand<LoseLevelCommand>()
        .WithGuard<LevelResultGuard>()
        .WithGuard<RaccoonLevelGuard>();
    c.BindSignal<LoseLevelSignal>()
        .ToCommand<LoseLevelCommand>()
        .WithGuard<LevelResultGuard>()
        .WithGuard<TreasureLevelGuard>();
    // Endless levels have a binding for losing only. None of the CompleteLevelSignal bindings
    // carries EndlessLevelGuard, so a new level type has to be added to both groups if it can be
    // won as well as lost.
    c.BindSignal<LoseLevelSignal>()
        .ToCommand<LoseLevelCommand>()
        .WithGuard<LevelResultGuard>()
        .WithGuard<EndlessLevelGuard>();

    // GameViewMediator subscribes to this signal too and starts its delay before StartGameSignal
    // there; the command and the subscription are independent.
    c.BindSignal<SceneAppearSignal>().ToCommand<TrackUsageCommand>();
    c.BindSignal<ReloadSceneSignal>().ToCommand<ReloadSceneCommand>();
    c.BindSignal<Audio::ToggleEffectsStateSignal>().ToCommand<Audio::ToggleEffectsStateCommand>();
    c.BindSignal<Audio::ToggleMusicStateSignal>().ToCommand<Audio::ToggleMusicStateCommand>();
    c.BindSignal<SwitchSceneSignal>().ToCommand<SwitchSceneCommand>();
    c.BindSignal<BuyLivesSignal>().ToCommand<BuyLivesCommand>();
    c.BindSignal<Purchasing::BuyStoreProductSignal>().ToCommand<Purchasing::BuyStoreProductCommand>();
    // Lets other code ask for the iteration that the StartGameSignal list also requests, through
    // the same command.
    c.BindSignal<RequestGameIterationSignal>().ToCommand<RequestGameIterationCommand>();
    c.BindSignal<SetPauseStateSignal>().ToCommand<SetPauseCommand>();
    c.BindSignal<FinishGameInstantlySignal>().ToCommand<FinishGameInstantlyCommand>();
    c.BindSignal<PrefetchLevelDataSignal>().ToCommand<PrefetchLevelDataCommand>();
    // Fired by GameViewMediator with the start options it builds from a fetched level.
    c.BindSignal<SwitchToGameSignal>().ToCommand<SwitchToGameCommand>();
    c.BindSignal<RequestGameFinishSignal>().ToCommand<RequestGameFinishCommand>();
    c.BindSignal<SwitchLocaleSignal>().ToCommand<SwitchLocaleCommand>();
}

}  // namespace

// Declarations come before BindCommands, so every signal that a bound command or guard may need is
// known by then. Keep new declarations above that call.
void GameInstaller::Install(Inject::Container& container) {
    SceneSignalKernelInstaller::Install(container);
    DeclareSignals(container);
    // This is the Game of board/Game.h, the record GameViewMediator reads tasks, result and
    // rewards from, not the empty Tidewell::Level::Game.
    container.Bind<Game>();
    container.DeclareSignal<CompleteLevelSignal>();
    container.DeclareSignal<LoseLevelSignal>();
    // One gate for the container, bound ahead of the guarded result bindings that let only the
    // first result through.
    container.Bind<LevelResultGate>();
    DeclareUnboundSignals(container);
    BindCommands(container);
}

}  // namespace Tidewell::Game
