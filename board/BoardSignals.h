#pragma once
// The board's signals in the game scene: the pieces' traffic with their views, the goals, and the steps of
// the move pipeline. Each is the game scene's own instance. Levels as shipped carry no board; a signal is
// here once a command, a view or a test names it, and the rest come with the match board's pipeline.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Elements/Base/ElementColor.h"
#include "board/Elements/Base/ElementDirection.h"
#include "board/Elements/Base/IDecorator.h"
#include "board/Elements/Base/IElement.h"
#include "board/Elements/Base/IFloor.h"
#include "board/Elements/Base/INode.h"
#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Elements/Pieces/Joker.h"
#include "board/Elements/Pieces/Police.h"
#include "board/RemoveElementOptions.h"
#include "board/Slot.h"
#include "board/Tasks/ITask.h"
#include "core/Game/BoosterType.h"
#include "platform/inject/Signal.h"
#include "platform/render/Vector2.h"
#include "platform/render/Vector2Int.h"

namespace Tidewell::Game {

using Action = std::function<void()>;
using ElementPtr = std::shared_ptr<IElement>;
using SlotPtr = std::shared_ptr<Slot>;

// Pieces and their views.
class NodeRemovedSignal : public Inject::Signal<std::shared_ptr<INode>, SlotPtr, RemoveElementOptions> {};
class RemoveMarkSignal : public Inject::Signal<ElementPtr> {};
class BoosterApplySignal : public Inject::Signal<BoosterType, SlotPtr, Action, Action> {};
// A piece's one-cell move, its stop and its braking; each view answers the callback once it has shown it.
class ElementFallingSignal : public Inject::Signal<ElementPtr, Action> {};
class StopFallingSignal : public Inject::Signal<ElementPtr, Action> {};
class StartBrakingSignal : public Inject::Signal<ElementPtr, int> {};
class StopBrakingSignal : public Inject::Signal<ElementPtr> {};
class MatchVelocitySignal : public Inject::Signal<ElementPtr, ElementPtr> {};  // leading, following
class ElementRedirectSignal : public Inject::Signal<ElementPtr, ElementDirection> {};
class StartDisappearingSignal : public Inject::Signal<ElementPtr> {};  // it moved out over the board's edge
class ElementEmitSignal : public Inject::Signal<ElementPtr, bool, Action> {};
class ElementReplaceSignal : public Inject::Signal<ElementPtr, ElementPtr, Action> {};
class ElementRecolorSignal : public Inject::Signal<ElementPtr, ElementPtr, Action> {};
class ElementsSwappingSignal : public Inject::Signal<std::vector<ElementPtr>, bool, Action> {};
class ElementsSwappedSignal : public Inject::Signal<std::vector<ElementPtr>> {};
class HideElementSignal : public Inject::Signal<ElementPtr> {};
class ElementTouchedSignal : public Inject::Signal<ElementPtr> {};                       // a touch on a resting piece
class MatchRemovingSignal : public Inject::Signal<std::vector<ElementPtr>, SlotPtr> {};  // the pieces, the centre
class SwitchBlockElementSignal : public Inject::Signal<ElementPtr> {};
class SwitchTrappedElementSignal : public Inject::Signal<ElementPtr, std::shared_ptr<IDecorator>> {};
class ElementTrapSignal : public Inject::Signal<ElementPtr, std::shared_ptr<IDecorator>> {};
class CollectResourceSignal : public Inject::Signal<std::string, SlotPtr> {};
class AccruePointsSignal : public Inject::Signal<int, SlotPtr, std::optional<ElementColor>> {};
class PointsAccruedSignal : public Inject::Signal<int, SlotPtr, std::optional<ElementColor>> {};  // counted: show
// A removal's animation: whether to skip the destroy animation, the options, the callback.
class ElementRemovingSignal : public Inject::Signal<ElementPtr, bool, RemoveElementOptions, Action> {};
// A next state's view: the piece, whether to animate it, the callback once it stands.
class ElementSpawnSignal : public Inject::Signal<ElementPtr, bool, Action> {};
class FloorRemovingSignal : public Inject::Signal<std::shared_ptr<IFloor>, Action> {};
class FloorSpawnSignal : public Inject::Signal<std::shared_ptr<IFloor>> {};
// The booster removals: the blasted cells and the callback of each wave, the cleared colour and whether the
// joker vanishes, the point the police drives to.
class BombElementRemovingSignal
    : public Inject::Signal<std::shared_ptr<Bomb>, std::vector<Render::Vector2Int>, std::function<void(int)>, Action> {
};
// A figure's removal in one animation and the bomb's score collection: views listen, no board step fires them.
class FigureRemovingSignal : public Inject::Signal<std::vector<std::shared_ptr<Chip>>, ElementPtr, ElementPtr, Action> {
};
class BombScoreCollectingSignal : public Inject::Signal<> {};
class BombElementDisappearingSignal : public Inject::Signal<std::shared_ptr<Bomb>, Action> {};
class JokerElementRemovingSignal
    : public Inject::Signal<std::shared_ptr<Joker>, std::optional<ElementColor>, bool, Action> {};
class PoliceElementRemovingSignal
    : public Inject::Signal<std::shared_ptr<Police>, Render::Vector2, std::function<void(int)>, Action> {};
class FreePadSignal : public Inject::Signal<std::shared_ptr<IFloor>> {};
class NoMovesSignal : public Inject::Signal<> {};  // no emitter is free: the field view's notice

// The goals.
class TaskUpdateSignal : public Inject::Signal<std::shared_ptr<ITask>> {};
class TaskCollectSignal : public Inject::Signal<std::shared_ptr<ITask>, std::shared_ptr<INode>, SlotPtr, Action> {};
class TaskCollectAllSignal
    : public Inject::Signal<std::shared_ptr<ITask>, std::vector<std::shared_ptr<INode>>, std::vector<SlotPtr>, Action> {
};
class UpdateTasksSignal : public Inject::Signal<std::shared_ptr<INode>, SlotPtr, RemoveElementOptions> {};

// Board input: a press, a release or a swipe on a cell (inside the board or not).
enum class SlotInteractionType { PointerDown = 0, PointerUp = 1, Swipe = 2 };
class ToggleSlotSignal : public Inject::Signal<Render::Vector2Int, SlotInteractionType> {};
class PrepareElementEmitSignal : public Inject::Signal<SlotPtr> {};  // the pressed emitter's look
class CancelElementEmitSignal : public Inject::Signal<> {};
// The booster controls apply the armed booster launched from this emitter.
class ApplyBoosterSignal : public Inject::Signal<SlotPtr> {};

// A move and the steps of its pipeline.
class StartElementEmitSignal : public Inject::Signal<SlotPtr> {};
// The moves panel's move bubble has arrived: the launch goes on.
class MoveMadeContinueSignal : public Inject::Signal<> {};
class MoveMadeFinishSignal : public Inject::Signal<SlotPtr> {};  // the launched piece landed in this cell
class ShowHypeMessageSignal : public Inject::Signal<> {};        // the praise at a move's end
class ProcessBoosterExplodeSignal : public Inject::Signal<std::vector<ElementPtr>> {};
class ProcessMatchesSignal : public Inject::Signal<> {};
class ProcessFieldMechanicsSignal : public Inject::Signal<> {};
class SpreadPlagueSignal : public Inject::Signal<> {};
class PalgueSpreadingFinishSignal : public Inject::Signal<> {};
class SpawnIcebergsSignal : public Inject::Signal<> {};
class IcebergSpawnFinishSignal : public Inject::Signal<> {};
class SwitchChestsSignal : public Inject::Signal<> {};
class ChestsSwitchFinishSignal : public Inject::Signal<> {};
class SpawnMarkSignal : public Inject::Signal<> {};
class RemoveElementSignal : public Inject::Signal<ElementPtr, RemoveElementOptions> {};
class RemoveFloorSignal : public Inject::Signal<std::shared_ptr<IFloor>, RemoveElementOptions> {};
// A hit on a cell: its element and its floor go through their removals.
class HitSlotSignal : public Inject::Signal<SlotPtr, RemoveElementOptions> {};
class SpreadFloorSignal : public Inject::Signal<SlotPtr> {};
class DebugRemoveElementSignal : public Inject::Signal<Render::Vector2Int> {};  // the developer's tap on a cell
class MoveFinishSignal : public Inject::Signal<> {};
class FallFieldSignal : public Inject::Signal<> {};
class ProcessBoostersSignal : public Inject::Signal<> {};  // the fall has settled
class FallEscortsSignal : public Inject::Signal<> {};
class EscortsFallingFinishSignal : public Inject::Signal<> {};
class FallDestroyersSignal : public Inject::Signal<> {};
class DestroyersFallingFinishSignal : public Inject::Signal<> {};
class CheckPadsSignal : public Inject::Signal<> {};
class CheckStripsSignal : public Inject::Signal<> {};
class RemoveSatellitesSignal : public Inject::Signal<> {};
class SatellitesRemovingFinishSignal : public Inject::Signal<> {};
class RemoveVolcanoesSignal : public Inject::Signal<> {};
class VolcanoesRemovingFinishSignal : public Inject::Signal<> {};

// The booster tutorials' hint copies.
class HintEmitSignal : public Inject::Signal<SlotPtr> {};
class FallHintsSignal : public Inject::Signal<> {};
class RemoveHintsSignal : public Inject::Signal<> {};
class HintsRemovingFinishSignal : public Inject::Signal<> {};
class PauseHintsSignal : public Inject::Signal<> {};  // the player holds the tutorial's cell
class UnpauseHintsSignal : public Inject::Signal<> {};

}  // namespace Tidewell::Game
