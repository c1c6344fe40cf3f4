/*
 * Wires a container so that signals alone carry a level from set-up to finish. InitGameSignal
 * prepares the loaded board, GameTickSignal then drives it frame by frame, and MainIterationSignal
 * leads to the goal check, the finish and the bot. Moves and removals come back as signals of
 * their own, which update the moves and the goals between iterations.
 */
#pragma once
// The game scene's board rows, for a container that plays a board without the rest of the scene (the battle,
// the windows, the live events, the tutorials): the board's own installer, and of the rows the scene's
// installer mixes with other layers' commands, the level's set-up on InitGameSignal, the tick, the main
// iteration with its goal and finish checks and the bot's move, the move's count and the finish.
#include "board/BoardInstaller.h"
#include "board/BoardSignals.h"
#include "board/Bot/MakeMoveWithBotCommand.h"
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
#include "board/Turn/TakeMoveCommand.h"
#include "board/Turn/UpdateSlotsLockTimersCommand.h"
#include "level/Commands/CheckTasksCompletionCommand.h"
#include "level/Commands/FinishGameInstantlyCommand.h"
#include "level/Commands/InitTasksCommand.h"
#include "level/Commands/MainIterationCommand.h"
#include "level/Commands/RequestGameFinishCommand.h"
#include "level/Commands/RequestGameIterationCommand.h"
#include "level/Commands/TryFinishGameCommand.h"
#include "level/Commands/UpdateTasksCommand.h"
#include "platform/inject/Container.h"

namespace Tidewell::Game::Testing {

// Call it before the container's Start. BoardPlay first binds the game, settings, player, random
// numbers, audio and routine runner, and declares GameTickSignal, which the list below leaves out
// although rows here hang on it.
inline void BindBoardRows(Inject::Container& c) {
    BoardInstaller::Install(c);
    // The list holds pointers to member functions. Its element type is deduced, so all the
    // DeclareSignal instantiations must share one signature. Most of these signals get no command
    // below; they are declared for those who fire or subscribe to them, as BoardPlay does with
    // CompleteLevelSignal and LoseLevelSignal to learn the result.
    for (auto declare :
         {&Inject::Container::DeclareSignal<CompleteLevelSignal>, &Inject::Container::DeclareSignal<LoseLevelSignal>,
          &Inject::Container::DeclareSignal<GameFinishingSignal>,
          &Inject::Container::DeclareSignal<UpdateNextMoveSignal>, &Inject::Container::DeclareSignal<AccrueBonusSignal>,
          &Inject::Container::DeclareSignal<CheckForMovesSignal>, &Inject::Container::DeclareSignal<NodeRemovedSignal>,
          &Inject::Container::DeclareSignal<TaskUpdateSignal>, &Inject::Container::DeclareSignal<TaskCollectSignal>,
          &Inject::Container::DeclareSignal<MovesUpdateSignal>, &Inject::Container::DeclareSignal<MoveMadeStartSignal>,
          &Inject::Container::DeclareSignal<ApplyBoosterSignal>, &Inject::Container::DeclareSignal<RemoveMarkSignal>,
          &Inject::Container::DeclareSignal<CollectResourceSignal>}) {
        (c.*declare)();
    }

    // BoardPlay fires InitGameSignal when the field, goals and moves are already in the game, and
    // sets Started and Prepared only afterwards, so these commands work on a loaded board before
    // its first move.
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

    // BoardPlay fires the tick last in its frame, after the engine's step and the views' answers,
    // so both commands see what that frame has changed.
    c.BindSignal<GameTickSignal>().ToCommand<UpdateSlotsLockTimersCommand>();
    c.BindSignal<GameTickSignal>().ToCommand<MainIterationCommand>();
    // Bound in the order goals, finish, bot: the bot's row stands after the checks that can end
    // the level.
    c.BindSignal<MainIterationSignal>().ToCommand<CheckTasksCompletionCommand>();
    c.BindSignal<MainIterationSignal>().ToCommand<TryFinishGameCommand>();
    c.BindSignal<MainIterationSignal>().ToCommand<MakeMoveWithBotCommand>();
    c.BindSignal<MoveMadeStartSignal>().ToCommand<TakeMoveCommand>();
    // The goals' update has two triggers, a node taken off the board and a direct request, and
    // both go through the same command.
    c.BindSignal<NodeRemovedSignal>().ToCommand<UpdateTasksCommand>();
    c.BindSignal<UpdateTasksSignal>().ToCommand<UpdateTasksCommand>();
    // A request does not fire the iteration's three rows from here, it only reaches its own
    // command. BoardPlay's Settle steps one more frame for a request made at the very end.
    c.BindSignal<RequestGameIterationSignal>().ToCommand<RequestGameIterationCommand>();
    c.BindSignal<RequestGameFinishSignal>().ToCommand<RequestGameFinishCommand>();
    c.BindSignal<FinishGameInstantlySignal>().ToCommand<FinishGameInstantlyCommand>();
}

}  // namespace Tidewell::Game::Testing
