#pragma once
// The game scene's board rows as level/Scene/GameInstaller.cpp binds them, for a container that plays a board
// without the rest of the scene (the battle, the windows, the live events, the tutorials): the level's set-up
// on InitGameSignal, the main iteration with its goal and finish checks and the bot, the finish, and the turn
// from the launch to rest. Keep it in step with the installer's board block.
#include "board/BoardSignals.h"
#include "board/Bot/ActivateBotCommand.h"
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
#include "board/Elements/Floors/CheckPadsCommand.h"
#include "board/Elements/Floors/CheckStripsCommand.h"
#include "board/Game.h"
#include "board/GameSignals.h"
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

inline void BindBoardRows(Inject::Container& c) {
    c.Bind<MatchFinder>();
    c.Bind<MovesFinder>();
    c.Bind<Generator>();
    c.Bind<RemovalServices>();
    c.Bind<HintMoves>();
    for (auto declare :
         {&Inject::Container::DeclareSignal<CompleteLevelSignal>, &Inject::Container::DeclareSignal<LoseLevelSignal>,
          &Inject::Container::DeclareSignal<GameFinishingSignal>,
          &Inject::Container::DeclareSignal<UpdateNextMoveSignal>, &Inject::Container::DeclareSignal<AccrueBonusSignal>,
          &Inject::Container::DeclareSignal<CheckForMovesSignal>, &Inject::Container::DeclareSignal<NodeRemovedSignal>,
          &Inject::Container::DeclareSignal<TaskUpdateSignal>, &Inject::Container::DeclareSignal<TaskCollectSignal>,
          &Inject::Container::DeclareSignal<MovesUpdateSignal>, &Inject::Container::DeclareSignal<MoveMadeStartSignal>,
          &Inject::Container::DeclareSignal<MoveMadeContinueSignal>,
          &Inject::Container::DeclareSignal<ApplyBoosterSignal>,
          &Inject::Container::DeclareSignal<ShowHypeMessageSignal>,
          // What the views show.
          &Inject::Container::DeclareSignal<ElementFallingSignal>, &Inject::Container::DeclareSignal<StopFallingSignal>,
          &Inject::Container::DeclareSignal<StartBrakingSignal>, &Inject::Container::DeclareSignal<StopBrakingSignal>,
          &Inject::Container::DeclareSignal<MatchVelocitySignal>,
          &Inject::Container::DeclareSignal<ElementRedirectSignal>,
          &Inject::Container::DeclareSignal<StartDisappearingSignal>,
          &Inject::Container::DeclareSignal<ElementEmitSignal>, &Inject::Container::DeclareSignal<ElementSpawnSignal>,
          &Inject::Container::DeclareSignal<ElementRemovingSignal>,
          &Inject::Container::DeclareSignal<MatchRemovingSignal>,
          &Inject::Container::DeclareSignal<FloorRemovingSignal>, &Inject::Container::DeclareSignal<FloorSpawnSignal>,
          &Inject::Container::DeclareSignal<BombElementRemovingSignal>,
          &Inject::Container::DeclareSignal<BombElementDisappearingSignal>,
          &Inject::Container::DeclareSignal<JokerElementRemovingSignal>,
          &Inject::Container::DeclareSignal<PoliceElementRemovingSignal>,
          &Inject::Container::DeclareSignal<SwitchBlockElementSignal>,
          &Inject::Container::DeclareSignal<SwitchTrappedElementSignal>,
          &Inject::Container::DeclareSignal<PointsAccruedSignal>, &Inject::Container::DeclareSignal<FreePadSignal>,
          &Inject::Container::DeclareSignal<NoMovesSignal>, &Inject::Container::DeclareSignal<RemoveMarkSignal>,
          &Inject::Container::DeclareSignal<CollectResourceSignal>,
          &Inject::Container::DeclareSignal<ElementTrapSignal>,
          &Inject::Container::DeclareSignal<EscortsFallingFinishSignal>,
          &Inject::Container::DeclareSignal<DestroyersFallingFinishSignal>,
          &Inject::Container::DeclareSignal<HintsRemovingFinishSignal>,
          &Inject::Container::DeclareSignal<SatellitesRemovingFinishSignal>,
          &Inject::Container::DeclareSignal<VolcanoesRemovingFinishSignal>,
          &Inject::Container::DeclareSignal<PalgueSpreadingFinishSignal>,
          &Inject::Container::DeclareSignal<IcebergSpawnFinishSignal>,
          &Inject::Container::DeclareSignal<ChestsSwitchFinishSignal>}) {
        (c.*declare)();
    }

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

    c.BindSignal<GameTickSignal>().ToCommand<UpdateSlotsLockTimersCommand>();
    c.BindSignal<GameTickSignal>().ToCommand<MainIterationCommand>();
    c.BindSignal<MainIterationSignal>().ToCommand<CheckTasksCompletionCommand>();
    c.BindSignal<MainIterationSignal>().ToCommand<TryFinishGameCommand>();
    c.BindSignal<MainIterationSignal>().ToCommand<MakeMoveWithBotCommand>();
    c.BindSignal<ActivateBotSignal>().ToCommand<ActivateBotCommand>();
    c.BindSignal<MoveMadeStartSignal>().ToCommand<TakeMoveCommand>();
    c.BindSignal<NodeRemovedSignal>().ToCommand<UpdateTasksCommand>();
    c.BindSignal<UpdateTasksSignal>().ToCommand<UpdateTasksCommand>();
    c.BindSignal<RequestGameIterationSignal>().ToCommand<RequestGameIterationCommand>();
    c.BindSignal<RequestGameFinishSignal>().ToCommand<RequestGameFinishCommand>();
    c.BindSignal<FinishGameInstantlySignal>().ToCommand<FinishGameInstantlyCommand>();

    // The turn.
    c.BindSignal<StartElementEmitSignal>().ToCommand<EmitElementCommand>();
    c.BindSignal<MoveMadeFinishSignal>().ToCommand<MoveMadeCommand>();
    c.BindSignal<ProcessBoostersSignal>().ToCommand<ProcessBoostersCommand>();
    c.BindSignal<ProcessBoosterExplodeSignal>().ToCommand<ExplodeBoostersCommand>();
    c.BindSignal<ProcessMatchesSignal>().ToCommand<ProcessMatchesCommand>();
    c.BindSignal<ProcessFieldMechanicsSignal>().ToCommand<ProcessFieldMechanicsCommand>().WithGuard<FieldAtRestGuard>();

    // The board's motion, the obstacle steps, hits and floor spreading.
    c.BindSignal<FallFieldSignal>().ToCommand<FallFieldCommand>();
    c.BindSignal<FallHintsSignal>().ToCommand<FallHintsCommand>();
    c.BindSignal<FallEscortsSignal>().ToCommand<FallEscortsCommand>();
    c.BindSignal<FallDestroyersSignal>().ToCommand<FallDestroyersCommand>();
    c.BindSignal<RemoveHintsSignal>().ToCommand<RemoveHintsCommand>();
    c.BindSignal<CheckPadsSignal>().ToCommand<CheckPadsCommand>();
    c.BindSignal<CheckStripsSignal>().ToCommand<CheckStripsCommand>();
    c.BindSignal<SpreadPlagueSignal>().ToCommand<SpreadPlagueCommand>();
    c.BindSignal<SpawnIcebergsSignal>().ToCommand<SpawnIcebergsCommand>();
    c.BindSignal<SwitchChestsSignal>().ToCommand<SwitchChestsCommand>();
    c.BindSignal<SpawnMarkSignal>().ToCommand<SpawnMarkCommand>();
    c.BindSignal<RemoveSatellitesSignal>().ToCommand<RemoveSatellitesCommand>();
    c.BindSignal<RemoveVolcanoesSignal>().ToCommand<RemoveVolcanoesCommand>();
    c.BindSignal<ElementTrapSignal>().ToCommand<TrapElementCommand>();
    c.BindSignal<HitSlotSignal>().ToCommand<HitSlotCommand>();
    c.BindSignal<SpreadFloorSignal>().ToCommand<SpreadFloorCommand>();

    // A piece's removal, routed by its kind, in this order.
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

    c.BindSignal<MoveFinishSignal>().ToCommand<MoveFinishCommand>();
    c.BindSignal<MoveFinishSignal>().ToCommand<CheckForAvailableEmittersCommand>();
}

}  // namespace Tidewell::Game::Testing
