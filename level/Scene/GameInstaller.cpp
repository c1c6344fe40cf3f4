#include "level/Scene/GameInstaller.h"

#include "board/BoardSignals.h"
#include "board/Game.h"
#include "board/GameSignals.h"
#include "board/GameTutorialShowSignal.h"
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
#include "level/Commands/CheckTasksCompletionCommand.h"
#include "level/Commands/CompleteLevelCommand.h"
#include "level/Commands/FinishGameInstantlyCommand.h"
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

namespace Tidewell::Game {

namespace {

void DeclareSignals(Inject::Container& c) {
    c.DeclareSignal<WaweStartedSignal>();
    c.DeclareSignal<GameInitedSignal>();
    c.DeclareSignal<GameStartedSignal>();
    c.DeclareSignal<ElementEmitSignal>();
    c.DeclareSignal<ElementReplaceSignal>();
    c.DeclareSignal<ElementFallingSignal>();
    c.DeclareSignal<FigureRemovingSignal>();
    c.DeclareSignal<MatchRemovingSignal>();
    c.DeclareSignal<AccrueBonusProgressSignal>();
    c.DeclareSignal<GameFinishingSignal>();
    c.DeclareSignal<LevelCompletedSignal>();
    c.DeclareSignal<EndlessLevelCompletedSignal>();
    c.DeclareSignal<DayLevelCompletedSignal>();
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
    c.DeclareSignal<EndMovesSignal>();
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

void BindCommands(Inject::Container& c) {
    c.BindSignal<SceneStartSignal>().ToCommand<GameSceneStartCommand>();
    c.BindSignal<SceneStartSignal>().ToCommand<Audio::LoadAudioStateCommand>();

    c.BindSignal<InitGameSignal>().ToCommand<GenerateRandomLevelDataCommand>();
    c.BindSignal<InitGameSignal>().ToCommand<LoadLevelDataCommand>();
    c.BindSignal<InitGameSignal>().ToCommand<InitTasksCommand>();
    c.BindSignal<InitGameSignal>().ToCommand<Inject::FireSignalCommand<GameInitedSignal>>();

    c.BindSignal<StartGameSignal>().ToCommand<StartGameCommand>();
    c.BindSignal<StartGameSignal>().ToCommand<RequestGameIterationCommand>();
    c.BindSignal<StartGameSignal>().ToCommand<PrepareGameCommand>();
    c.BindSignal<StartGameSignal>().ToCommand<OpenGameCommand>();
    c.BindSignal<StartGameSignal>().ToCommand<TakePlayerLifeCommand>();
    c.BindSignal<StartGameSignal>().ToCommand<RequestGameIterationCommand>();

    c.BindSignal<GamePreparedSignal>().ToCommand<Inject::FireSignalCommand<GameStartedSignal>>();
    c.BindSignal<GameTickSignal>().ToCommand<MainIterationCommand>();
    c.BindSignal<MainIterationSignal>().ToCommand<CheckTasksCompletionCommand>();
    c.BindSignal<MainIterationSignal>().ToCommand<TryFinishGameCommand>();
    c.BindSignal<GameFinishingSignal>().ToCommand<TaskCollectAllCommand>();
    c.BindSignal<NodeRemovedSignal>().ToCommand<UpdateTasksCommand>();
    c.BindSignal<UpdateTasksSignal>().ToCommand<UpdateTasksCommand>();
    c.BindSignal<SwitchToLobbySignal>().ToCommand<SwitchToLobbyCommand>();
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
    c.BindSignal<RequestGameFinishSignal>().ToCommand<RequestGameFinishCommand>();
    c.BindSignal<SwitchLocaleSignal>().ToCommand<SwitchLocaleCommand>();
}

}  // namespace

void GameInstaller::Install(Inject::Container& container) {
    SceneSignalKernelInstaller::Install(container);
    DeclareSignals(container);
    container.Bind<Game>();
    container.DeclareSignal<CompleteLevelSignal>();
    container.DeclareSignal<LoseLevelSignal>();
    container.Bind<LevelResultGate>();
    DeclareUnboundSignals(container);
    BindCommands(container);
}

}  // namespace Tidewell::Game
