#pragma once
// The board's signals in the game scene: the pieces' traffic with their views, the goals, and the steps of
// the move pipeline. Each is the game scene's own instance. Levels as shipped carry no board, and the board
// rules bound to the step signals come with the match board's pipeline.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board/Elements/ElementColor.h"
#include "board/Elements/ElementDirection.h"
#include "board/Elements/IDecorator.h"
#include "board/Elements/IElement.h"
#include "board/Elements/IFloor.h"
#include "board/Elements/INode.h"
#include "board/RemoveElementOptions.h"
#include "board/Slot.h"
#include "board/Tasks/ITask.h"
#include "core/Game/BoosterType.h"
#include "platform/inject/Signal.h"
#include "platform/render/Vector2.h"
#include "platform/render/Vector2Int.h"

namespace Tidewell::Game {

class Chip;
class Bomb;
class Police;
class Joker;
enum class SlotInteractionType;

using Action = std::function<void()>;
using ElementPtr = std::shared_ptr<IElement>;
using SlotPtr = std::shared_ptr<Slot>;

// Pieces and their views.
class ElementEmitSignal : public Inject::Signal<ElementPtr, bool, Action> {};
class ElementReplaceSignal : public Inject::Signal<ElementPtr, ElementPtr, Action> {};
class ElementFallingSignal : public Inject::Signal<ElementPtr, Action> {};
class FigureRemovingSignal : public Inject::Signal<std::vector<std::shared_ptr<Chip>>, ElementPtr, ElementPtr, Action> {
};
class MatchRemovingSignal : public Inject::Signal<std::vector<ElementPtr>, SlotPtr> {};
class ElementRemovingSignal : public Inject::Signal<ElementPtr, bool, RemoveElementOptions, Action> {};
class ElementRedirectSignal : public Inject::Signal<ElementPtr, ElementDirection> {};
class ElementSpawnSignal : public Inject::Signal<ElementPtr, bool, Action> {};
class NodeRemovedSignal : public Inject::Signal<std::shared_ptr<INode>, SlotPtr, RemoveElementOptions> {};
class FloorRemovingSignal : public Inject::Signal<std::shared_ptr<IFloor>, Action> {};
class FloorSpawnSignal : public Inject::Signal<std::shared_ptr<IFloor>> {};
class ElementsSwappingSignal : public Inject::Signal<std::vector<ElementPtr>, bool, Action> {};
class ElementsSwappedSignal : public Inject::Signal<std::vector<ElementPtr>> {};
class BombElementRemovingSignal
    : public Inject::Signal<std::shared_ptr<Bomb>, std::vector<Render::Vector2Int>, std::function<void(int)>, Action> {
};
class BombElementDisappearingSignal : public Inject::Signal<std::shared_ptr<Bomb>, Action> {};
class PoliceElementRemovingSignal
    : public Inject::Signal<std::shared_ptr<Police>, Render::Vector2, std::function<void(int)>, Action> {};
class JokerElementRemovingSignal
    : public Inject::Signal<std::shared_ptr<Joker>, std::optional<ElementColor>, bool, Action> {};
class ElementRecolorSignal : public Inject::Signal<ElementPtr, ElementPtr, Action> {};
class BonusElementSpawningSignal : public Inject::Signal<ElementPtr> {};
class BombScoreCollectingSignal : public Inject::Signal<> {};
class StopFallingSignal : public Inject::Signal<ElementPtr, Action> {};
class StartBrakingSignal : public Inject::Signal<ElementPtr, int> {};
class StopBrakingSignal : public Inject::Signal<ElementPtr> {};
class MatchVelocitySignal : public Inject::Signal<ElementPtr, ElementPtr> {};
class StartDisappearingSignal : public Inject::Signal<ElementPtr> {};
class HideElementSignal : public Inject::Signal<ElementPtr> {};
class PointsAccruedSignal : public Inject::Signal<int, SlotPtr, std::optional<ElementColor>> {};
class CollectResourceSignal : public Inject::Signal<std::string, SlotPtr> {};
class FreePadSignal : public Inject::Signal<std::shared_ptr<IFloor>> {};
class EscortsFallingFinishSignal : public Inject::Signal<> {};
class DestroyersFallingFinishSignal : public Inject::Signal<> {};
class SatellitesRemovingFinishSignal : public Inject::Signal<> {};
class VolcanoesRemovingFinishSignal : public Inject::Signal<> {};
class HintsRemovingFinishSignal : public Inject::Signal<> {};
class PauseHintsSignal : public Inject::Signal<> {};
class UnpauseHintsSignal : public Inject::Signal<> {};
class PalgueSpreadingFinishSignal : public Inject::Signal<> {};
class IcebergSpawnFinishSignal : public Inject::Signal<> {};
class ChestsSwitchFinishSignal : public Inject::Signal<> {};
class ElementTouchedSignal : public Inject::Signal<ElementPtr> {};
class NoMovesSignal : public Inject::Signal<> {};
class ForceColorSignal : public Inject::Signal<ElementColor> {};
class EmitLeftoverMoveBubblesSignal : public Inject::Signal<> {};
class StopLeftoverMoveBubblesSignal : public Inject::Signal<> {};
class PrepareElementEmitSignal : public Inject::Signal<SlotPtr> {};
class CancelElementEmitSignal : public Inject::Signal<> {};
class ShowHypeMessageSignal : public Inject::Signal<> {};
class SwitchBlockElementSignal : public Inject::Signal<ElementPtr> {};
class SwitchTrappedElementSignal : public Inject::Signal<ElementPtr, std::shared_ptr<IDecorator>> {};
class RemoveMarkSignal : public Inject::Signal<ElementPtr> {};
class BoosterApplySignal : public Inject::Signal<BoosterType, SlotPtr, Action, Action> {};
class BoosterAppliedSignal : public Inject::Signal<BoosterType, SlotPtr, std::set<Render::Vector2Int>> {};

// The goals.
class TaskUpdateSignal : public Inject::Signal<std::shared_ptr<ITask>> {};
class TaskCollectSignal : public Inject::Signal<std::shared_ptr<ITask>, std::shared_ptr<INode>, SlotPtr, Action> {};
class TaskCollectAllSignal
    : public Inject::Signal<std::shared_ptr<ITask>, std::vector<std::shared_ptr<INode>>, std::vector<SlotPtr>, Action> {
};
class UpdateTasksSignal : public Inject::Signal<std::shared_ptr<INode>, SlotPtr, RemoveElementOptions> {};

// A move and the steps of its pipeline.
class MoveMadeStartSignal : public Inject::Signal<Render::Vector2> {};
class MoveMadeContinueSignal : public Inject::Signal<> {};
class MoveMadeFinishSignal : public Inject::Signal<SlotPtr> {};
class MoveFinishSignal : public Inject::Signal<> {};
class AccruePointsSignal : public Inject::Signal<int, SlotPtr, std::optional<ElementColor>> {};
class FallFieldSignal : public Inject::Signal<> {};
class FallHintsSignal : public Inject::Signal<> {};
class FallEscortsSignal : public Inject::Signal<> {};
class FallDestroyersSignal : public Inject::Signal<> {};
class RemoveSatellitesSignal : public Inject::Signal<> {};
class RemoveVolcanoesSignal : public Inject::Signal<> {};
class RemoveHintsSignal : public Inject::Signal<> {};
class CheckPadsSignal : public Inject::Signal<> {};
class CheckStripsSignal : public Inject::Signal<> {};
class SpreadPlagueSignal : public Inject::Signal<> {};
class SpawnIcebergsSignal : public Inject::Signal<> {};
class SwitchChestsSignal : public Inject::Signal<> {};
class ProcessMatchesSignal : public Inject::Signal<> {};
class ProcessBoostersSignal : public Inject::Signal<> {};
class ProcessBoosterExplodeSignal : public Inject::Signal<std::vector<ElementPtr>> {};
class SpawnMarkSignal : public Inject::Signal<> {};
class HitSlotSignal : public Inject::Signal<SlotPtr, RemoveElementOptions> {};
class RemoveElementSignal : public Inject::Signal<ElementPtr, RemoveElementOptions> {};
class ElementTrapSignal : public Inject::Signal<ElementPtr, std::shared_ptr<IDecorator>> {};
class RemoveFloorSignal : public Inject::Signal<std::shared_ptr<IFloor>, RemoveElementOptions> {};
class SpreadFloorSignal : public Inject::Signal<SlotPtr> {};
class DebugRemoveElementSignal : public Inject::Signal<Render::Vector2Int> {};
class ToggleSlotSignal : public Inject::Signal<Render::Vector2Int, SlotInteractionType> {};
class StartElementEmitSignal : public Inject::Signal<SlotPtr> {};
class HintEmitSignal : public Inject::Signal<SlotPtr> {};
class ProcessFieldMechanicsSignal : public Inject::Signal<> {};

}  // namespace Tidewell::Game
