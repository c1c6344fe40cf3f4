/*
 * Builds the game scene's signal table: which signals exist, which commands each one runs, in what
 * order and under which guards. Install first declares the signals and binds the shared records,
 * then adds the rows, ending with the one that places the field view. Control passes between rows
 * through signals, as when GamePreparedSignal leads to GameStartedSignal. The order of rows under
 * one signal is part of the behaviour, so moving a line here can change the game without any
 * compile error.
 */
#include "level/Scene/GameInstaller.h"

#include "board/BoardInstaller.h"
#include "board/BoardSignals.h"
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
#include "board/Game.h"
#include "board/GameSignals.h"
#include "board/GameTutorialShowSignal.h"
#include "board/Turn/TakeMoveCommand.h"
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
#include "editor/SwitchToEditorCommand.h"
#include "events/EventSignals.h"
#include "events/Manager/ActualizeEventsCommand.h"
#include "events/Manager/ProcessGameInitInEventsCommand.h"
#include "events/Manager/ProcessGameStartInEventsCommand.h"
#include "events/Manager/ProcessLevelCompleteInEventsCommand.h"
#include "events/Manager/ProcessLevelLoseInEventsCommand.h"
#include "events/Manager/TakeEventRewardCommand.h"
#include "level/Commands/CheckTasksCompletionCommand.h"
#include "level/Commands/CompleteLevelCommand.h"
#include "level/Commands/FinishEditorLevelCommand.h"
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
#include "level/Commands/ReturnToEditorCommand.h"
#include "level/Commands/SetPauseCommand.h"
#include "level/Commands/StartGameCommand.h"
#include "level/Commands/SwitchToGameCommand.h"
#include "level/Commands/SwitchToLobbyCommand.h"
#include "level/Commands/TakePlayerLifeCommand.h"
#include "level/Commands/TaskCollectAllCommand.h"
#include "level/Commands/TryFinishGameCommand.h"
#include "level/Commands/UpdateTasksCommand.h"
#include "level/Scene/BoardPanelsInstaller.h"
#include "level/Scene/BoosterRows.h"
#include "level/Scene/GameBoardInstaller.h"
#include "level/Scene/MovesPurchaseRows.h"
#include "level/Scene/PanelViewsInstaller.h"
#include "platform/inject/FireSignalCommand.h"
#include "tutorials/Board/BoosterTutorials.h"
#include "tutorials/Records/LockFieldForTutorialCommand.h"
#include "tutorials/Records/TryShowTutorialCommand.h"

namespace Tidewell::Game {

namespace {

// Declaring makes a signal available to fire and listen to, and gives it no command. Some of these
// get rows in BindCommands, such as MoveMadeStartSignal and NodeRemovedSignal; others, such as
// FieldShownSignal, get none there and serve whoever subscribes.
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
}

// Signals the scene's commands and views fire whose own commands come with subsystems still to come, so
// nobody hears them yet.
void DeclareUnboundSignals(Inject::Container& c) {
    // BindMovesPurchaseRows gives this signal its command, and BindCommands does the same for
    // SwitchToEditorSignal. Both run later in Install, so these declarations have to stay ahead of
    // them.
    c.DeclareSignal<CheckForMovesSignal>();
    // The step the board's motion hands collected marks on to.
    c.DeclareSignal<CollectResourceSignal>();
    // The way to the level editor: the developer panel's, and a level played from the editor going back.
    c.DeclareSignal<SwitchToEditorSignal>();
    c.DeclareSignal<MovesUpdateSignal>();
    c.DeclareSignal<ForceColorSignal>();
}

// Adds the scene's main rows. Several rows under one signal form a sequence, and the guards on a
// row decide whether its command runs for the current level. Guards on the same row must all pass,
// so alternatives such as several level types need a row each. A command may appear under more
// than one signal, or twice under the same one.
void BindCommands(Inject::Container& c) {
    c.BindSignal<SceneStartSignal>().ToCommand<GameSceneStartCommand>();
    c.BindSignal<SceneStartSignal>().ToCommand<Audio::LoadAudioStateCommand>();

    // Level data comes first: the generating row, then the loading row. The task and board rows
    // below work on what these leave behind, so none of them can move above this pair.
    c.BindSignal<InitGameSignal>().ToCommand<GenerateRandomLevelDataCommand>();
    c.BindSignal<InitGameSignal>().ToCommand<LoadLevelDataCommand>();
    c.BindSignal<InitGameSignal>().ToCommand<InitTasksCommand>();
    // From here to the generator row each command sets up one kind of board content. A new kind
    // belongs in this group, after loading and before GameInitedSignal is fired, or listeners to
    // that signal would find it not yet set up.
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
    // The guard keeps levels played from the editor out of the live events; the same guard stands
    // on the other event rows for a game's start and result.
    c.BindSignal<InitGameSignal>().ToCommand<Events::ProcessGameInitInEventsCommand>().WithGuard<RealLevelGuard>();
    // Announces that set-up is done, so it closes the group. The row for PlaceFieldViewCommand is
    // added to InitGameSignal later in Install and so stands behind this one: a listener to
    // GameInitedSignal should not count on the field view being placed already.
    c.BindSignal<InitGameSignal>().ToCommand<Inject::FireSignalCommand<GameInitedSignal>>();

    c.BindSignal<StartGameSignal>().ToCommand<StartGameCommand>();
    // This command is bound twice under StartGameSignal, here before the game is prepared and
    // again after the opening and life rows. The two rows are separate steps of the sequence, so
    // removing one as a duplicate changes the start.
    c.BindSignal<StartGameSignal>().ToCommand<RequestGameIterationCommand>();
    c.BindSignal<StartGameSignal>().ToCommand<PrepareGameCommand>();
    c.BindSignal<StartGameSignal>().ToCommand<OpenGameCommand>();
    // Guarded so that starting a level from the editor does not cost the player a life.
    c.BindSignal<StartGameSignal>().ToCommand<TakePlayerLifeCommand>().WithGuard<RealLevelGuard>();
    c.BindSignal<StartGameSignal>().ToCommand<RequestGameIterationCommand>();
    // The same event command also has a row under MoveMadeStartSignal, and each of the two rows
    // carries its own guard and its own OnceOnly mark. A change to how events learn of a start has
    // to cover both.
    c.BindSignal<StartGameSignal>()
        .ToCommand<Events::ProcessGameStartInEventsCommand>()
        .WithGuard<RealLevelGuard>()
        .OnceOnly();

    // GameStartedSignal follows from the game being prepared; no row under StartGameSignal fires
    // it directly. Code that needs a prepared game should listen to GameStartedSignal.
    c.BindSignal<GamePreparedSignal>().ToCommand<Inject::FireSignalCommand<GameStartedSignal>>();
    // The slots' lock timers are updated before the main iteration of the same tick, so the
    // iteration sees their new values and not those of the tick before.
    c.BindSignal<GameTickSignal>().ToCommand<UpdateSlotsLockTimersCommand>();
    c.BindSignal<GameTickSignal>().ToCommand<MainIterationCommand>();
    // One pass of the iteration goes from the task check to the attempt to finish, then to
    // tutorials and last to the bot. With the check first, a task completed by the latest change
    // can count towards finishing in the same pass.
    c.BindSignal<MainIterationSignal>().ToCommand<CheckTasksCompletionCommand>();
    c.BindSignal<MainIterationSignal>().ToCommand<TryFinishGameCommand>();
    c.BindSignal<MainIterationSignal>().ToCommand<Tutorials::TryShowTutorialCommand>().WithGuard<GamePreparedGuard>();
    // The bot's handling of a finished game stands before its move, so the end is dealt with
    // before another move is tried.
    c.BindSignal<MainIterationSignal>().ToCommand<ProcessGameFinishWithBotCommand>();
    c.BindSignal<MainIterationSignal>().ToCommand<MakeMoveWithBotCommand>();
    // The move's own count binds before the tutorial's lock, so the record it looks at is the following move's.
    c.BindSignal<MoveMadeStartSignal>().ToCommand<TakeMoveCommand>();
    c.BindSignal<MoveMadeStartSignal>().ToCommand<Tutorials::LockFieldForTutorialCommand>();
    c.BindSignal<MoveMadeStartSignal>()
        .ToCommand<Events::ProcessGameStartInEventsCommand>()
        .WithGuard<RealLevelGuard>()
        .OnceOnly();
    // Collecting all tasks hangs on GameFinishingSignal. TaskCollectAllSignal, despite the
    // likeness of the names, has no row in this function.
    c.BindSignal<GameFinishingSignal>().ToCommand<TaskCollectAllCommand>();
    // Tasks are updated by one command from two sources: a removed node, and a direct request
    // through UpdateTasksSignal below.
    c.BindSignal<NodeRemovedSignal>().ToCommand<UpdateTasksCommand>();
    c.BindSignal<UpdateTasksSignal>().ToCommand<UpdateTasksCommand>();
    // Leaving a level uses one signal for both kinds of level, and the guards pick the
    // destination: a real level goes to the lobby and brings the events up to date, a level from
    // the editor returns to the editor.
    c.BindSignal<SwitchToLobbySignal>().ToCommand<SwitchToLobbyCommand>().WithGuard<RealLevelGuard>();
    c.BindSignal<SwitchToLobbySignal>().ToCommand<Events::ActualizeEventsCommand>().WithGuard<RealLevelGuard>();
    c.BindSignal<SwitchToLobbySignal>().ToCommand<ReturnToEditorCommand>().WithGuard<EditorLevelGuard>();
    c.BindSignal<SwitchToEditorSignal>().ToCommand<LevelEditor::SwitchToEditorCommand>();
    // Applying a booster runs the same opening command as the start of the game, so that command
    // has to cope with being run again during a level.
    c.BindSignal<BoosterApplySignal>().ToCommand<OpenGameCommand>();

    // Routed by the level's type; only the level's first result gets through.
    c.BindSignal<CompleteLevelSignal>()
        .ToCommand<CompleteLevelCommand>()
        .WithGuard<LevelResultGuard>()
        .WithGuard<MainChainLevelGuard>();
    // The command is the same as in the row above and only the type guard differs. For a raccoon
    // level, for example, the main chain row and the treasure row are turned away and this one
    // runs.
    c.BindSignal<CompleteLevelSignal>()
        .ToCommand<CompleteLevelCommand>()
        .WithGuard<LevelResultGuard>()
        .WithGuard<RaccoonLevelGuard>();
    c.BindSignal<CompleteLevelSignal>()
        .ToCommand<CompleteLevelCommand>()
        .WithGuard<LevelResultGuard>()
        .WithGuard<TreasureLevelGuard>();
    // Losing is routed like completing, with one row for each type. A new level type needs its own
    // row in both groups, or its result is not applied.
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
    // Endless levels have a row for losing and none that runs CompleteLevelCommand.
    c.BindSignal<LoseLevelSignal>()
        .ToCommand<LoseLevelCommand>()
        .WithGuard<LevelResultGuard>()
        .WithGuard<EndlessLevelGuard>();
    // A level from the editor goes back to it, and its result reaches nothing else.
    c.BindSignal<CompleteLevelSignal>()
        .ToCommand<CompleteEditorLevelCommand>()
        .WithGuard<LevelResultGuard>()
        .WithGuard<EditorLevelGuard>();
    c.BindSignal<LoseLevelSignal>()
        .ToCommand<LoseEditorLevelCommand>()
        .WithGuard<LevelResultGuard>()
        .WithGuard<EditorLevelGuard>();
    // The live events see the result after the level's own commands applied it, once per result.
    c.BindSignal<CompleteLevelSignal>()
        .ToCommand<Events::ProcessLevelCompleteInEventsCommand>()
        .WithGuard<LevelResultGuard>()
        .WithGuard<RealLevelGuard>();
    // Has to stay below the LoseLevelCommand rows, so that the events read the state after the
    // loss was applied.
    c.BindSignal<LoseLevelSignal>()
        .ToCommand<Events::ProcessLevelLoseInEventsCommand>()
        .WithGuard<LevelResultGuard>()
        .WithGuard<RealLevelGuard>();

    // From here on each signal has a single row in this function, so the order of these lines does
    // not matter.
    c.BindSignal<SceneAppearSignal>().ToCommand<TrackUsageCommand>();
    c.BindSignal<ReloadSceneSignal>().ToCommand<ReloadSceneCommand>();
    c.BindSignal<Audio::ToggleEffectsStateSignal>().ToCommand<Audio::ToggleEffectsStateCommand>();
    c.BindSignal<Audio::ToggleMusicStateSignal>().ToCommand<Audio::ToggleMusicStateCommand>();
    c.BindSignal<SwitchSceneSignal>().ToCommand<SwitchSceneCommand>();
    c.BindSignal<BuyLivesSignal>().ToCommand<BuyLivesCommand>();
    c.BindSignal<Purchasing::BuyStoreProductSignal>().ToCommand<Purchasing::BuyStoreProductCommand>();
    // Lets other code ask for an iteration with the command that StartGameSignal runs as part of
    // its sequence.
    c.BindSignal<RequestGameIterationSignal>().ToCommand<RequestGameIterationCommand>();
    c.BindSignal<SetPauseStateSignal>().ToCommand<SetPauseCommand>();
    c.BindSignal<FinishGameInstantlySignal>().ToCommand<FinishGameInstantlyCommand>();
    c.BindSignal<PrefetchLevelDataSignal>().ToCommand<PrefetchLevelDataCommand>();
    c.BindSignal<SwitchToGameSignal>().ToCommand<SwitchToGameCommand>();
    c.BindSignal<Events::TakeEventRewardSignal>().ToCommand<Events::TakeEventRewardCommand>();
    c.BindSignal<RequestGameFinishSignal>().ToCommand<RequestGameFinishCommand>();
    c.BindSignal<SwitchLocaleSignal>().ToCommand<SwitchLocaleCommand>();
}

}  // namespace

// Fills the container in dependent order: the scene kernel and the declarations, then the records
// and the board's own bindings, then the rows. The scene context runs it before
// MonoGameInstaller's bindings, so nothing here may rely on the factories or the board settings
// being bound yet.
void GameInstaller::Install(Inject::Container& container) {
    SceneSignalKernelInstaller::Install(container);
    DeclareSignals(container);
    // The record shared by the level's commands; PlaceFieldViewCommand, for one, reads the board
    // from its Field.
    container.Bind<Game>();
    BoardInstaller::Install(container);
    // The two result signals are declared here and not in DeclareSignals, but still before
    // BindCommands adds their rows.
    container.DeclareSignal<CompleteLevelSignal>();
    container.DeclareSignal<LoseLevelSignal>();
    container.Bind<LevelResultGate>();
    // Board input asks the booster tutorials which cells their lessons let answer.
    container.Bind<IBoosterTutorials, Tutorials::BoosterTutorials>();
    container.Bind<DevTools::DevToolServices>();
    DeclareUnboundSignals(container);
    BoardPanelsInstaller::DeclareSignals(container);
    BindCommands(container);
    BindBoosterRows(container);
    BindMovesPurchaseRows(container);
    // After the level's set-up rows, which read the board the field view shows.
    GameBoardInstaller::BindCommands(container);
}

}  // namespace Tidewell::Game
