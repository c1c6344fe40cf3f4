/*
 * Registers the board's part of a container: its query and service classes, the signals that are
 * only announced, and the signals that set commands to work. Control later runs from a fired
 * signal, through a guard where one is given, into a command, so the code that fires needs no
 * knowledge of the class that acts. Nothing is fired or resolved while installing. Where several
 * commands share a signal, each has a binding of its own, and for piece removal the guards decide
 * which of them act.
 */
#include "board/BoardInstaller.h"

#include "board/BoardSignals.h"
#include "board/Bot/ActivateBotCommand.h"
#include "board/Elements/Floors/CheckPadsCommand.h"
#include "board/Elements/Floors/CheckStripsCommand.h"
#include "board/GameSignals.h"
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
#include "board/Turn/ToggleSlotCommand.h"
#include "platform/inject/Container.h"

namespace Tidewell::Game {

// Only registers with the container it is given and keeps nothing itself. The declared and the
// bound signals don't overlap: a signal with a command is not declared as well, since binding it
// is enough to make it known to the container.
void BoardInstaller::Install(Inject::Container& c) {
    c.Bind<MatchFinder>();
    c.Bind<MovesFinder>();
    c.Bind<Generator>();
    // Has no include under its own name; the type arrives through one of the headers above, as do
    // ExplodeBoostersCommand and several of the guards. Check for this before removing an include
    // that looks unused.
    c.Bind<RemovalServices>();
    c.Bind<HintMoves>();

    // The board's motion and what its views show of it.
    c.DeclareSignal<ElementFallingSignal>();
    // Signals declared in this block get no command here, so firing one reaches only those who
    // subscribed to it. Declaring them lets the container hand them out all the same.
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
    // These three finish signals are separate from the ones that start the work:
    // FallEscortsSignal, FallDestroyersSignal and RemoveHintsSignal are bound to commands further
    // down.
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
    // As with the motion signals, the starting side is bound below: SpawnIcebergsSignal,
    // SwitchChestsSignal, RemoveSatellitesSignal and RemoveVolcanoesSignal each have a command,
    // while the finish signals here have none.
    c.DeclareSignal<IcebergSpawnFinishSignal>();
    c.DeclareSignal<ChestsSwitchFinishSignal>();
    c.DeclareSignal<SatellitesRemovingFinishSignal>();
    c.DeclareSignal<VolcanoesRemovingFinishSignal>();
    c.DeclareSignal<SwitchBlockElementSignal>();
    c.DeclareSignal<SwitchTrappedElementSignal>();

    c.BindSignal<ActivateBotSignal>().ToCommand<ActivateBotCommand>();
    // The board's turn: input, launch, the move's start and end, resolution and the obstacle steps.
    c.BindSignal<ToggleSlotSignal>().ToCommand<ToggleSlotCommand>();
    c.BindSignal<StartElementEmitSignal>().ToCommand<EmitElementCommand>();
    c.BindSignal<HintEmitSignal>().ToCommand<EmitHintCommand>();
    c.BindSignal<MoveMadeFinishSignal>().ToCommand<MoveMadeCommand>();
    c.BindSignal<ProcessBoostersSignal>().ToCommand<ProcessBoostersCommand>();
    // A separate signal from the one above, so the explosion can be fired at a different moment
    // from the booster processing.
    c.BindSignal<ProcessBoosterExplodeSignal>().ToCommand<ExplodeBoostersCommand>();
    c.BindSignal<ProcessMatchesSignal>().ToCommand<ProcessMatchesCommand>();
    // The one guarded binding in this method. When the guard turns a firing down the command
    // doesn't run, and the binding itself asks for no second try, so code that fires this signal
    // can't count on the step having happened.
    c.BindSignal<ProcessFieldMechanicsSignal>().ToCommand<ProcessFieldMechanicsCommand>().WithGuard<FieldAtRestGuard>();
    // The board's motion.
    c.BindSignal<FallFieldSignal>().ToCommand<FallFieldCommand>();
    c.BindSignal<FallHintsSignal>().ToCommand<FallHintsCommand>();
    c.BindSignal<FallEscortsSignal>().ToCommand<FallEscortsCommand>();
    c.BindSignal<FallDestroyersSignal>().ToCommand<FallDestroyersCommand>();
    c.BindSignal<RemoveHintsSignal>().ToCommand<RemoveHintsCommand>();
    c.BindSignal<CheckPadsSignal>().ToCommand<CheckPadsCommand>();
    c.BindSignal<CheckStripsSignal>().ToCommand<CheckStripsCommand>();
    // Kept in a method of its own because ten commands share one signal there and have to be read
    // together.
    BindPieceRemovals(c);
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
    // A second command on the same signal, with no guard on either, so one firing leads to both.
    // Before swapping or parting the two lines, check whether one command relies on what the other
    // leaves behind.
    c.BindSignal<MoveFinishSignal>().ToCommand<CheckForAvailableEmittersCommand>();
}

// Ten bindings on RemoveElementSignal, each with its own guard. One firing is put to the guards,
// and a command runs where its guard approves: one approval and nine refusals mean one command,
// two approvals mean two. The guards therefore have to divide the pieces between them without
// overlap if a piece is to be removed once.
void BoardInstaller::BindPieceRemovals(Inject::Container& c) {
    c.BindSignal<RemoveElementSignal>().ToCommand<RemoveBombElementCommand>().WithGuard<RemoveBombElementGuard>();
    c.BindSignal<RemoveElementSignal>().ToCommand<RemoveHintCommand>().WithGuard<RemoveHintGuard>();
    c.BindSignal<RemoveElementSignal>().ToCommand<RemovePoliceElementCommand>().WithGuard<RemovePoliceElementGuard>();
    c.BindSignal<RemoveElementSignal>().ToCommand<RemoveJokerElementCommand>().WithGuard<RemoveJokerElementGuard>();
    c.BindSignal<RemoveElementSignal>().ToCommand<RemovePlagueElementCommand>().WithGuard<RemovePlagueElementGuard>();
    c.BindSignal<RemoveElementSignal>().ToCommand<RemoveBlockElementCommand>().WithGuard<RemoveBlockElementGuard>();
    c.BindSignal<RemoveElementSignal>()
        .ToCommand<RemoveContainerElementCommand>()
        .WithGuard<RemoveContainerElementGuard>();
    // Kept apart from the container binding above, with a guard of its own, so the two guards must
    // tell these kinds from each other.
    c.BindSignal<RemoveElementSignal>()
        .ToCommand<RemoveRandomContainerElementCommand>()
        .WithGuard<RemoveRandomContainerElementGuard>();
    c.BindSignal<RemoveElementSignal>().ToCommand<RemoveChestElementCommand>().WithGuard<RemoveChestElementGuard>();
    // The general command needs a guard as well: without one it would run on each firing, beside
    // the specific command. When a new kind of piece gets its own binding, check this guard too,
    // or the piece may be handled twice.
    c.BindSignal<RemoveElementSignal>().ToCommand<RemoveElementCommand>().WithGuard<RemoveOtherElementGuard>();
}

}  // namespace Tidewell::Game
