#include "level/Scene/GameInstaller.h"

#include "board/BoardSignals.h"
#include "board/Bot/ActivateBotCommand.h"
#include "board/Bot/MakeMoveWithBotCommand.h"
#include "board/Bot/ProcessGameFinishWithBotCommand.h"
#include "board/Commands/InitChestsCommand.h"
#include "board/Commands/InitDestroyerCommand.h"
#include "board/Commands/InitEscortCommand.h"
#include "board/Commands/InitGeneratorCommand.h"
#include "board/Commands/InitIcebergsCommand.h"
#include "board/Commands/InitPadCommand.h"
#include "board/Commands/InitPlagueCommand.h"
#include "board/Commands/InitSatellitesCommand.h"
#include "board/Commands/InitSpreadCommand.h"
#include "board/Commands/InitStripCommand.h"
#include "board/Commands/InitVolcanoesCommand.h"
#include "board/Elements/Floors/CheckPadsCommand.h"
#include "board/Elements/Floors/CheckStripsCommand.h"
#include "board/Game.h"
#include "board/GameSignals.h"
#include "board/GameTutorialShowSignal.h"
#include "board/Hints/EmitHintCommand.h"
#include "board/Hints/FallHintsCommand.h"
#include "board/Hints/HintMoves.h"
#include "board/Hints/RemoveHintCommand.h"
#include "board/Hints/RemoveHintGuard.h"
#include "board/Hints/RemoveHintsCommand.h"
#include "board/Motion/CheckForAvailableEmittersCommand.h"
#include "board/Motion/FallDestroyersCommand.h"
#include "board/Motion/FallEscortsCommand.h"
#include "board/Motion/FallFieldCommand.h"
#include "board/Motion/FieldAtRestGuard.h"
#include "board/Obstacles/HitSlotCommand.h"
#include "board/Obstacles/RemoveBlockElementCommand.h"
#include "board/Obstacles/RemoveBlockElementGuard.h"
#include "board/Obstacles/RemoveChestElementCommand.h"
#include "board/Obstacles/RemoveChestElementGuard.h"
#include "board/Obstacles/RemoveContainerElementCommand.h"
#include "board/Obstacles/RemoveContainerElementGuard.h"
#include "board/Obstacles/RemovePlagueElementCommand.h"
#include "board/Obstacles/RemovePlagueElementGuard.h"
#include "board/Obstacles/RemoveRandomContainerElementCommand.h"
#include "board/Obstacles/RemoveSatellitesCommand.h"
#include "board/Obstacles/RemoveVolcanoesCommand.h"
#include "board/Obstacles/SpawnIcebergsCommand.h"
#include "board/Obstacles/SpawnMarkCommand.h"
#include "board/Obstacles/SpreadFloorCommand.h"
#include "board/Obstacles/SpreadPlagueCommand.h"
#include "board/Obstacles/SwitchChestsCommand.h"
#include "board/Obstacles/TrapElementCommand.h"
#include "board/Queries/Generator.h"
#include "board/Queries/MatchFinder.h"
#include "board/Queries/MovesFinder.h"
#include "board/Removal/AccruePointsCommand.h"
#include "board/Removal/DebugRemoveElementCommand.h"
#include "board/Removal/RemoveBombElementCommand.h"
#include "board/Removal/RemoveElementCommand.h"
#include "board/Removal/RemoveFloorCommand.h"
#include "board/Removal/RemoveJokerElementCommand.h"
#include "board/Removal/RemovePoliceElementCommand.h"
#include "board/Turn/EmitElementCommand.h"
#include "board/Turn/MoveFinishCommand.h"
#include "board/Turn/MoveMadeCommand.h"
#include "board/Turn/ProcessBoostersCommand.h"
#include "board/Turn/ProcessFieldMechanicsCommand.h"
#include "board/Turn/ProcessMatchesCommand.h"
#include "board/Turn/TakeMoveCommand.h"
#include "board/Turn/ToggleSlotCommand.h"
#include "board/Turn/UpdateSlotsLockTimersCommand.h"
#include "commerce/BuyLivesCommand.h"
#include "commerce/BuyStoreProductCommand.h"
#include "commerce/StoreSignals.h"
#include "core/Audio/AudioSignals.h"
#include "core/Audio/LoadAudioStateCommand.h"
#include "core/Audio/ToggleEffectsStateCommand.h"
#include "core/Audio/ToggleMusicStateCommand.h"
#include "core/Platform/TrackUsageCommand.h"
#include "core/Scenes/ReloadSceneCommand.h"
#include "core/Scenes/SceneSignals.h"
#include "core/Scenes/SceneSignalsKernel.h"
#include "core/Scenes/SwitchLocaleCommand.h"
#include "core/Scenes/SwitchSceneCommand.h"
#include "core/Signals/ProfileSignals.h"
#include "devtools/Panels/DevTool.h"
#include "events/EventSignals.h"
#include "events/Manager/ActualizeEventsCommand.h"
#include "events/Manager/ProcessGameInitInEventsCommand.h"
#include "events/Manager/ProcessGameStartInEventsCommand.h"
#include "events/Manager/ProcessLevelCompleteInEventsCommand.h"
#include "events/Manager/ProcessLevelLoseInEventsCommand.h"
#include "events/Manager/TakeEventRewardCommand.h"
#include "level/Commands/CheckTasksCompletionCommand.h"
#include "level/Commands/CompleteLevelCommand.h"
#include "level/Commands/FinishGameInstantlyCommand.h"
#include "level/Commands/GamePreparedGuard.h"
#include "level/Commands/GameSceneStartCommand.h"
#include "level/Commands/GenerateRandomLevelDataCommand.h"
#include "level/Commands/InitTasksCommand.h"
#include "level/Commands/LevelResultGate.h"
#include "level/Commands/LevelTypeGuard.h"
#include "level/Commands/LoadLevelDataCommand.h"
#include "level/Commands/LoseLevelCommand.h"
#include "level/Commands/MainIterationCommand.h"
#include "level/Commands/OpenGameCommand.h"
#include "level/Commands/PrefetchLevelDataCommand.h"
#include "level/Commands/PrepareGameCommand.h"
#include "level/Commands/RequestGameFinishCommand.h"
#include "level/Commands/RequestGameIterationCommand.h"
#include "level/Commands/SetPauseCommand.h"
#include "level/Commands/StartGameCommand.h"
#include "level/Commands/SwitchToGameCommand.h"
#include "level/Commands/SwitchToLobbyCommand.h"
#include "level/Commands/TakePlayerLifeCommand.h"
#include "level/Commands/TaskCollectAllCommand.h"
#include "level/Commands/TryFinishGameCommand.h"
#include "level/Commands/UpdateTasksCommand.h"
#include "platform/inject/FireSignalCommand.h"
#include "tutorials/Records/LockFieldForTutorialCommand.h"
#include "tutorials/Records/TryShowTutorialCommand.h"

namespace Tidewell::Game {

namespace {

void DeclareSignals(Inject::Container& c) {
    c.DeclareSignal<WaweStartedSignal>();
    c.DeclareSignal<MoveMadeStartSignal>();
    c.DeclareSignal<GameInitedSignal>();
    c.DeclareSignal<GameStartedSignal>();
    c.DeclareSignal<GameFinishingSignal>();
    c.DeclareSignal<LevelCompletedSignal>();
    c.DeclareSignal<LevelLoseSignal>();
    c.DeclareSignal<LevelLoseConfirmSignal>();
    c.DeclareSignal<NodeRemovedSignal>();
    c.DeclareSignal<TaskUpdateSignal>();
    c.DeclareSignal<TaskCollectSignal>();
    c.DeclareSignal<TaskCollectAllSignal>();
    c.DeclareSignal<LevelFetchedSignal>();
    c.DeclareSignal<LevelFetchingErrorSignal>();
    c.DeclareSignal<BoosterApplySignal>();
    c.DeclareSignal<GameTutorialShowSignal>();
    c.DeclareSignal<MovesScoreAccuredSignal>();
    c.DeclareSignal<ShowFieldSignal>();
    c.DeclareSignal<ShowElementsSignal>();
    c.DeclareSignal<ShowDecoratorsSignal>();
    c.DeclareSignal<ShowHintsSignal>();
    c.DeclareSignal<FieldShownSignal>();
    c.DeclareSignal<ElementsShownSignal>();
    c.DeclareSignal<DecoratorsShownSignal>();
    c.DeclareSignal<HintsShownSignal>();
    c.DeclareSignal<ShowStartGamePlateSignal>();
    c.DeclareSignal<StartGamePlateShownSignal>();
    c.DeclareSignal<UpdateNextMoveSignal>();
    c.DeclareSignal<RemoveMarkSignal>();
    // The board's motion and what its views show of it.
    c.DeclareSignal<ElementFallingSignal>();
    c.DeclareSignal<StopFallingSignal>();
    c.DeclareSignal<StartBrakingSignal>();
    c.DeclareSignal<StopBrakingSignal>();
    c.DeclareSignal<MatchVelocitySignal>();
    c.DeclareSignal<ElementRedirectSignal>();
    c.DeclareSignal<StartDisappearingSignal>();
    c.DeclareSignal<ElementEmitSignal>();
    c.DeclareSignal<ElementRemovingSignal>();
    c.DeclareSignal<BombElementRemovingSignal>();
    c.DeclareSignal<JokerElementRemovingSignal>();
    c.DeclareSignal<PoliceElementRemovingSignal>();
    c.DeclareSignal<FreePadSignal>();
    c.DeclareSignal<NoMovesSignal>();
    c.DeclareSignal<EscortsFallingFinishSignal>();
    c.DeclareSignal<DestroyersFallingFinishSignal>();
    c.DeclareSignal<HintsRemovingFinishSignal>();
    // The turn and what the views and panels show of it.
    c.DeclareSignal<ElementReplaceSignal>();
    c.DeclareSignal<ElementRecolorSignal>();
    c.DeclareSignal<ElementsSwappingSignal>();
    c.DeclareSignal<ElementsSwappedSignal>();
    c.DeclareSignal<HideElementSignal>();
    c.DeclareSignal<MatchRemovingSignal>();
    c.DeclareSignal<ElementTouchedSignal>();
    c.DeclareSignal<PrepareElementEmitSignal>();
    c.DeclareSignal<CancelElementEmitSignal>();
    c.DeclareSignal<MoveMadeContinueSignal>();
    c.DeclareSignal<ShowHypeMessageSignal>();
    c.DeclareSignal<PauseHintsSignal>();
    c.DeclareSignal<UnpauseHintsSignal>();
    c.DeclareSignal<ElementSpawnSignal>();
    c.DeclareSignal<BombElementDisappearingSignal>();
    c.DeclareSignal<FloorRemovingSignal>();
    c.DeclareSignal<FloorSpawnSignal>();
    c.DeclareSignal<PointsAccruedSignal>();
    c.DeclareSignal<FigureRemovingSignal>();
    c.DeclareSignal<BombScoreCollectingSignal>();
    // The obstacle steps' answers and what their views show.
    c.DeclareSignal<PalgueSpreadingFinishSignal>();
    c.DeclareSignal<IcebergSpawnFinishSignal>();
    c.DeclareSignal<ChestsSwitchFinishSignal>();
    c.DeclareSignal<SatellitesRemovingFinishSignal>();
    c.DeclareSignal<VolcanoesRemovingFinishSignal>();
    c.DeclareSignal<SwitchBlockElementSignal>();
    c.DeclareSignal<SwitchTrappedElementSignal>();
}

// Signals the scene's commands and views fire whose own commands come with subsystems still to come, so
// nobody hears them yet; the editor switch is named only by the scene's test.
void DeclareUnboundSignals(Inject::Container& c) {
    c.DeclareSignal<CheckForMovesSignal>();
    // The steps the board's motion hands on to: collected marks, the boosters.
    c.DeclareSignal<CollectResourceSignal>();
    c.DeclareSignal<AccrueBonusSignal>();
    c.DeclareSignal<DeactivateBoosterSignal>();
    c.DeclareSignal<SwitchToEditorSignal>();
    c.DeclareSignal<MovesUpdateSignal>();
    c.DeclareSignal<ForceColorSignal>();
    // The booster controls, which clear an armed booster once it is launched.
    c.DeclareSignal<ApplyBoosterSignal>();
}

void BindCommands(Inject::Container& c) {
    c.BindSignal<SceneStartSignal>().ToCommand<GameSceneStartCommand>();
    c.BindSignal<SceneStartSignal>().ToCommand<Audio::LoadAudioStateCommand>();

    c.BindSignal<InitGameSignal>().ToCommand<GenerateRandomLevelDataCommand>();
    c.BindSignal<InitGameSignal>().ToCommand<LoadLevelDataCommand>();
    c.BindSignal<InitGameSignal>().ToCommand<InitTasksCommand>();
    c.BindSignal<InitGameSignal>().ToCommand<InitPlagueCommand>();
    c.BindSignal<InitGameSignal>().ToCommand<InitPadCommand>();
    c.BindSignal<InitGameSignal>().ToCommand<InitStripCommand>();
    c.BindSignal<InitGameSignal>().ToCommand<InitEscortCommand>();
    c.BindSignal<InitGameSignal>().ToCommand<InitSpreadCommand>();
    c.BindSignal<InitGameSignal>().ToCommand<InitDestroyerCommand>();
    c.BindSignal<InitGameSignal>().ToCommand<InitSatellitesCommand>();
    c.BindSignal<InitGameSignal>().ToCommand<InitVolcanoesCommand>();
    c.BindSignal<InitGameSignal>().ToCommand<InitIcebergsCommand>();
    c.BindSignal<InitGameSignal>().ToCommand<InitChestsCommand>();
    c.BindSignal<InitGameSignal>().ToCommand<InitGeneratorCommand>();
    c.BindSignal<InitGameSignal>().ToCommand<Events::ProcessGameInitInEventsCommand>();
    c.BindSignal<InitGameSignal>().ToCommand<Inject::FireSignalCommand<GameInitedSignal>>();

    c.BindSignal<StartGameSignal>().ToCommand<StartGameCommand>();
    c.BindSignal<StartGameSignal>().ToCommand<RequestGameIterationCommand>();
    c.BindSignal<StartGameSignal>().ToCommand<PrepareGameCommand>();
    c.BindSignal<StartGameSignal>().ToCommand<OpenGameCommand>();
    c.BindSignal<StartGameSignal>().ToCommand<TakePlayerLifeCommand>();
    c.BindSignal<StartGameSignal>().ToCommand<RequestGameIterationCommand>();
    c.BindSignal<StartGameSignal>().ToCommand<Events::ProcessGameStartInEventsCommand>().OnceOnly();

    c.BindSignal<GamePreparedSignal>().ToCommand<Inject::FireSignalCommand<GameStartedSignal>>();
    c.BindSignal<GameTickSignal>().ToCommand<UpdateSlotsLockTimersCommand>();
    c.BindSignal<GameTickSignal>().ToCommand<MainIterationCommand>();
    c.BindSignal<MainIterationSignal>().ToCommand<CheckTasksCompletionCommand>();
    c.BindSignal<MainIterationSignal>().ToCommand<TryFinishGameCommand>();
    c.BindSignal<MainIterationSignal>().ToCommand<Tutorials::TryShowTutorialCommand>().WithGuard<GamePreparedGuard>();
    c.BindSignal<MainIterationSignal>().ToCommand<ProcessGameFinishWithBotCommand>();
    c.BindSignal<MainIterationSignal>().ToCommand<MakeMoveWithBotCommand>();
    c.BindSignal<ActivateBotSignal>().ToCommand<ActivateBotCommand>();
    // The move's own count binds before the tutorial's lock, so the record it looks at is the following move's.
    c.BindSignal<MoveMadeStartSignal>().ToCommand<TakeMoveCommand>();
    c.BindSignal<MoveMadeStartSignal>().ToCommand<Tutorials::LockFieldForTutorialCommand>();
    c.BindSignal<MoveMadeStartSignal>().ToCommand<Events::ProcessGameStartInEventsCommand>().OnceOnly();
    c.BindSignal<GameFinishingSignal>().ToCommand<TaskCollectAllCommand>();
    c.BindSignal<NodeRemovedSignal>().ToCommand<UpdateTasksCommand>();
    c.BindSignal<UpdateTasksSignal>().ToCommand<UpdateTasksCommand>();
    c.BindSignal<SwitchToLobbySignal>().ToCommand<SwitchToLobbyCommand>();
    c.BindSignal<SwitchToLobbySignal>().ToCommand<Events::ActualizeEventsCommand>();
    c.BindSignal<BoosterApplySignal>().ToCommand<OpenGameCommand>();

    // Routed by the level's type; only the level's first result gets through.
    c.BindSignal<CompleteLevelSignal>()
        .ToCommand<CompleteLevelCommand>()
        .WithGuard<LevelResultGuard>()
        .WithGuard<MainChainLevelGuard>();
    c.BindSignal<CompleteLevelSignal>()
        .ToCommand<CompleteLevelCommand>()
        .WithGuard<LevelResultGuard>()
        .WithGuard<RaccoonLevelGuard>();
    c.BindSignal<CompleteLevelSignal>()
        .ToCommand<CompleteLevelCommand>()
        .WithGuard<LevelResultGuard>()
        .WithGuard<TreasureLevelGuard>();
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
    c.BindSignal<LoseLevelSignal>()
        .ToCommand<LoseLevelCommand>()
        .WithGuard<LevelResultGuard>()
        .WithGuard<EndlessLevelGuard>();
    // The live events see the result after the level's own commands applied it, once per result.
    c.BindSignal<CompleteLevelSignal>()
        .ToCommand<Events::ProcessLevelCompleteInEventsCommand>()
        .WithGuard<LevelResultGuard>();
    c.BindSignal<LoseLevelSignal>().ToCommand<Events::ProcessLevelLoseInEventsCommand>().WithGuard<LevelResultGuard>();

    c.BindSignal<SceneAppearSignal>().ToCommand<TrackUsageCommand>();
    c.BindSignal<ReloadSceneSignal>().ToCommand<ReloadSceneCommand>();
    c.BindSignal<Audio::ToggleEffectsStateSignal>().ToCommand<Audio::ToggleEffectsStateCommand>();
    c.BindSignal<Audio::ToggleMusicStateSignal>().ToCommand<Audio::ToggleMusicStateCommand>();
    c.BindSignal<SwitchSceneSignal>().ToCommand<SwitchSceneCommand>();
    c.BindSignal<BuyLivesSignal>().ToCommand<BuyLivesCommand>();
    c.BindSignal<Purchasing::BuyStoreProductSignal>().ToCommand<Purchasing::BuyStoreProductCommand>();
    c.BindSignal<RequestGameIterationSignal>().ToCommand<RequestGameIterationCommand>();
    c.BindSignal<SetPauseStateSignal>().ToCommand<SetPauseCommand>();
    c.BindSignal<FinishGameInstantlySignal>().ToCommand<FinishGameInstantlyCommand>();
    c.BindSignal<PrefetchLevelDataSignal>().ToCommand<PrefetchLevelDataCommand>();
    c.BindSignal<SwitchToGameSignal>().ToCommand<SwitchToGameCommand>();
    c.BindSignal<Events::TakeEventRewardSignal>().ToCommand<Events::TakeEventRewardCommand>();
    c.BindSignal<RequestGameFinishSignal>().ToCommand<RequestGameFinishCommand>();
    c.BindSignal<SwitchLocaleSignal>().ToCommand<SwitchLocaleCommand>();

    // The board's turn: input, launch, the move's start and end, resolution and the obstacle steps.
    c.BindSignal<ToggleSlotSignal>().ToCommand<ToggleSlotCommand>();
    c.BindSignal<StartElementEmitSignal>().ToCommand<EmitElementCommand>();
    c.BindSignal<HintEmitSignal>().ToCommand<EmitHintCommand>();
    c.BindSignal<MoveMadeFinishSignal>().ToCommand<MoveMadeCommand>();
    c.BindSignal<ProcessBoostersSignal>().ToCommand<ProcessBoostersCommand>();
    c.BindSignal<ProcessBoosterExplodeSignal>().ToCommand<ExplodeBoostersCommand>();
    c.BindSignal<ProcessMatchesSignal>().ToCommand<ProcessMatchesCommand>();
    c.BindSignal<ProcessFieldMechanicsSignal>().ToCommand<ProcessFieldMechanicsCommand>().WithGuard<FieldAtRestGuard>();
    // The board's motion.
    c.BindSignal<FallFieldSignal>().ToCommand<FallFieldCommand>();
    c.BindSignal<FallHintsSignal>().ToCommand<FallHintsCommand>();
    c.BindSignal<FallEscortsSignal>().ToCommand<FallEscortsCommand>();
    c.BindSignal<FallDestroyersSignal>().ToCommand<FallDestroyersCommand>();
    c.BindSignal<RemoveHintsSignal>().ToCommand<RemoveHintsCommand>();
    c.BindSignal<CheckPadsSignal>().ToCommand<CheckPadsCommand>();
    c.BindSignal<CheckStripsSignal>().ToCommand<CheckStripsCommand>();
    // A piece's removal, routed by its kind; a piece two guards approve runs both commands, in this order.
    c.BindSignal<RemoveElementSignal>().ToCommand<RemoveBombElementCommand>().WithGuard<RemoveBombElementGuard>();
    c.BindSignal<RemoveElementSignal>().ToCommand<RemoveHintCommand>().WithGuard<RemoveHintGuard>();
    c.BindSignal<RemoveElementSignal>().ToCommand<RemovePoliceElementCommand>().WithGuard<RemovePoliceElementGuard>();
    c.BindSignal<RemoveElementSignal>().ToCommand<RemoveJokerElementCommand>().WithGuard<RemoveJokerElementGuard>();
    c.BindSignal<RemoveElementSignal>().ToCommand<RemovePlagueElementCommand>().WithGuard<RemovePlagueElementGuard>();
    c.BindSignal<RemoveElementSignal>().ToCommand<RemoveBlockElementCommand>().WithGuard<RemoveBlockElementGuard>();
    c.BindSignal<RemoveElementSignal>()
        .ToCommand<RemoveContainerElementCommand>()
        .WithGuard<RemoveContainerElementGuard>();
    c.BindSignal<RemoveElementSignal>()
        .ToCommand<RemoveRandomContainerElementCommand>()
        .WithGuard<RemoveRandomContainerElementGuard>();
    c.BindSignal<RemoveElementSignal>().ToCommand<RemoveChestElementCommand>().WithGuard<RemoveChestElementGuard>();
    c.BindSignal<RemoveElementSignal>().ToCommand<RemoveElementCommand>().WithGuard<RemoveOtherElementGuard>();
    c.BindSignal<RemoveFloorSignal>().ToCommand<RemoveFloorCommand>();
    c.BindSignal<AccruePointsSignal>().ToCommand<AccruePointsCommand>();
    c.BindSignal<DebugRemoveElementSignal>().ToCommand<DebugRemoveElementCommand>();
    // Traps, cell hits and floor spreading; the obstacle steps at a move's end and the clearings.
    c.BindSignal<ElementTrapSignal>().ToCommand<TrapElementCommand>();
    c.BindSignal<HitSlotSignal>().ToCommand<HitSlotCommand>();
    c.BindSignal<SpreadFloorSignal>().ToCommand<SpreadFloorCommand>();
    c.BindSignal<SpreadPlagueSignal>().ToCommand<SpreadPlagueCommand>();
    c.BindSignal<SpawnIcebergsSignal>().ToCommand<SpawnIcebergsCommand>();
    c.BindSignal<SwitchChestsSignal>().ToCommand<SwitchChestsCommand>();
    c.BindSignal<SpawnMarkSignal>().ToCommand<SpawnMarkCommand>();
    c.BindSignal<RemoveSatellitesSignal>().ToCommand<RemoveSatellitesCommand>();
    c.BindSignal<RemoveVolcanoesSignal>().ToCommand<RemoveVolcanoesCommand>();
    c.BindSignal<MoveFinishSignal>().ToCommand<MoveFinishCommand>();
    c.BindSignal<MoveFinishSignal>().ToCommand<CheckForAvailableEmittersCommand>();
}

}  // namespace

void GameInstaller::Install(Inject::Container& container) {
    SceneSignalKernelInstaller::Install(container);
    DeclareSignals(container);
    container.Bind<Game>();
    // The board's queries, beside the record they read.
    container.Bind<MatchFinder>();
    container.Bind<MovesFinder>();
    container.Bind<Generator>();
    container.Bind<RemovalServices>();
    container.DeclareSignal<CompleteLevelSignal>();
    container.DeclareSignal<LoseLevelSignal>();
    container.Bind<LevelResultGate>();
    container.Bind<HintMoves>();
    container.Bind<DevTools::DevToolServices>();
    DeclareUnboundSignals(container);
    BindCommands(container);
}

}  // namespace Tidewell::Game
