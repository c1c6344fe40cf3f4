/*
 * Runs the collection of a piece into its goal's entry, in a fixed order: the entry bumps, then
 * the caller's onComplete runs if it is set. In FlyingTaskView the way from Collect to the bump
 * leads through a pooled copy that is spawned, dressed with the piece and launched from the cell,
 * with Dress and Launch as the hooks a goal can change; the other entries start a routine that
 * waits. Game::MoveTasks is raised here for flights that hold the falling and lowered by the
 * callback the panel's mediator passes in. Flying entries need their injection before Initialize
 * or Collect, since both may read _game.
 */
#include "game_ui/Panels/Tasks/TaskViews.h"

#include "board/Elements/Pieces/Buoy.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Elements/Pieces/Escort.h"
#include "board/Tasks/CollectBoxesTask.h"
#include "board/Tasks/CollectBuoysTask.h"
#include "board/Tasks/CollectChipsTask.h"
#include "board/Tasks/TaskHelpers.h"
#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

// These objects exist for their constructors, which run during static initialisation. Nothing else
// here reads them, and the locals boxes and buoys further down hide two of the names. An entry
// class added to the header needs its own line.
const UI::ComponentRegistration<CollectChipsTaskView> chips;
const UI::ComponentRegistration<CollectArtifactTaskView> artifact;
const UI::ComponentRegistration<CollectArtifactExitTaskView> artifactExit;
const UI::ComponentRegistration<CollectChargesTaskView> charges;
const UI::ComponentRegistration<CollectShellsTaskView> shells;
const UI::ComponentRegistration<CollectTurtlesTaskView> turtles;
const UI::ComponentRegistration<CollectBuoysTaskView> buoys;
const UI::ComponentRegistration<EscortTaskView> escort;
const UI::ComponentRegistration<SpreadFloorTilesTaskView> spread;
const UI::ComponentRegistration<CollectBoxesTaskView> boxes;
const UI::ComponentRegistration<CollectBarriersTaskView> barriers;
const UI::ComponentRegistration<CollectChestsTaskView> chests;
const UI::ComponentRegistration<CollectContainersTaskView> containers;
const UI::ComponentRegistration<CollectLocksTaskView> locks;
const UI::ComponentRegistration<CollectOilTaskView> oil;
const UI::ComponentRegistration<CollectPlagueTaskView> plague;
const UI::ComponentRegistration<CollectRandomContainersTaskView> randomContainers;
const UI::ComponentRegistration<CollectSleepTaskView> sleep;
const UI::ComponentRegistration<ActivateSatellitesTaskView> satellites;
const UI::ComponentRegistration<FreeFloorStripsTaskView> strips;
const UI::ComponentRegistration<FreeFloorTilesTaskView> tiles;
const UI::ComponentRegistration<CollectVolcanoTaskView> volcano;

}  // namespace

void InPlaceTaskView::Collect(const std::shared_ptr<INode>& node, const SlotPtr& slot,
                              std::function<void()> onComplete) {
    (void)node;
    (void)slot;
    // The routine outlives this call, so the caller gets control back before the entry bumps, and
    // the callback is moved in rather than referenced.
    StartRoutine(CollectAfterStep(std::move(onComplete)));
}

Engine::Routine InPlaceTaskView::CollectAfterStep(std::function<void()> onComplete) {
    co_await Engine::WaitFixedStep{};
    Bump();
    if (onComplete) onComplete();
}

void ColoredIconTaskView::ShowIcon(bool colored) {
    if (_icon) _icon->SetSprite(colored ? _iconColored.Get() : _iconNeutral.Get());
}

void CollectBoxesTaskView::Initialize(const std::shared_ptr<ITask>& task) {
    BaseTaskView::Initialize(task);
    const auto* boxes = dynamic_cast<const CollectBoxesTask*>(task.get());
    // A goal of another type, or one with no Color set, gets the neutral sprite; which colour is
    // set makes no difference.
    ShowIcon(boxes != nullptr && boxes->Color);
}

template <class TFly>
Render::Vector2 FlyingTaskView<TFly>::CellCentre(const SlotPtr& slot) const {
    // A null slot counts as cell (0, 0). Without a layout the grid numbers themselves serve as the
    // position, so cell (3, 5) gives (3.0, 5.0).
    const Render::Vector2Int cell = slot ? slot->Position : Render::Vector2Int{0, 0};
    if (_layout) return _layout->GridToWorldPosition(cell);
    return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}

template <class TFly>
void FlyingTaskView<TFly>::Collect(const std::shared_ptr<INode>& node, const SlotPtr& slot,
                                   std::function<void()> onComplete) {
    // The entry may be gone when the flight ends, so the callback holds a Ref and skips the bump
    // if it reads null. onComplete runs regardless, which lets the count of flights come down
    // again.
    Engine::Ref<BaseTaskView> self(this);
    auto landed = [self, onComplete = std::move(onComplete)] {
        if (BaseTaskView* entry = self.Get()) entry->Bump();
        if (onComplete) onComplete();
    };
    if (!_pool) {
        // No flying copies in this scene: the collection ends in place.
        landed();
        return;
    }
    // Raised before the copy is spawned and launched, so a landing cannot be counted off before it
    // was counted on. The in-place ending above leaves the count alone.
    if (HoldsFall()) _game->MoveTasks += 1;
    TFly& view = _pool->Spawn();
    view.GetNode().SetParent(&GetNode(), false);
    Dress(view, node);
    Launch(view, slot, CellCentre(slot), std::move(landed));
}

// _color stays unset for a goal of another type. The icon name is worked out from goal and game
// together, so task must not be null and _game must already be injected.
void CollectChipsTaskView::Initialize(const std::shared_ptr<ITask>& task) {
    BaseTaskView::Initialize(task);
    if (const auto* goal = dynamic_cast<const CollectChipsTask*>(task.get())) _color = goal->Color;
    if (_taskIcon) _taskIcon->SetSprite(TaskHelpers::GetTaskIconNameByTask(*task, *_game));
}

// A null piece, or one that is not a Chip, leaves the spawned copy as the pool handed it out.
void CollectChipsTaskView::Dress(TaskChipView& view, const std::shared_ptr<INode>& node) {
    if (auto chip = std::dynamic_pointer_cast<Chip>(node)) view.Initialize(*chip);
}

void CollectBuoysTaskView::Initialize(const std::shared_ptr<ITask>& task) {
    BaseTaskView::Initialize(task);
    const auto* buoys = dynamic_cast<const CollectBuoysTask*>(task.get());
    // The same choice as ColoredIconTaskView::ShowIcon, repeated because this entry derives from
    // FlyingTaskView instead.
    if (_icon) _icon->SetSprite(buoys != nullptr && buoys->Color ? _iconColored.Get() : _iconNeutral.Get());
}

void CollectBuoysTaskView::Launch(TaskBuoyView& view, const SlotPtr& slot, Render::Vector2 cell,
                                  std::function<void()> onComplete) {
    // Launch is not given the piece, so the colour has to be looked up through the slot, which may
    // be null.
    std::optional<ElementColor> color;
    if (slot) {
        if (auto buoy = std::dynamic_pointer_cast<Buoy>(slot->Element)) color = buoy->Color;
    }
    view.Emit(cell, std::move(onComplete), color);
}

void EscortTaskView::Dress(TaskEscortView& view, const std::shared_ptr<INode>& node) {
    // Initialize is called even when the cast gives null, so the view is told that there is no
    // escort; the chip's Dress skips the call instead.
    view.Initialize(dynamic_cast<const Escort*>(node.get()));
}

void SpreadFloorTilesTaskView::Dress(TaskSpreadView& view, const std::shared_ptr<INode>& node) {
    (void)node;
    view.Initialize();
    view.SetLayer(FlightLayer);
}

void CollectVolcanoTaskView::Collect(const std::shared_ptr<INode>& node, const SlotPtr& slot,
                                     std::function<void()> onComplete) {
    (void)node;
    (void)slot;
    // The bump comes before the wait, so only the report to the caller is delayed.
    Bump();
    StartRoutine(CompleteLater(std::move(onComplete)));
}

Engine::Routine CollectVolcanoTaskView::CompleteLater(std::function<void()> onComplete) {
    co_await Engine::WaitSeconds{CompleteDelay};
    if (onComplete) onComplete();
}

// Collect and CellCentre are defined in this source and not in the header, so each flying view
// type is instantiated explicitly here. Without its line, another source using the template with
// that type could fail to link.
template class FlyingTaskView<TaskChipView>;
template class FlyingTaskView<TaskArtifactView>;
template class FlyingTaskView<TaskArtifactExitView>;
template class FlyingTaskView<TaskChargeView>;
template class FlyingTaskView<TaskShellView>;
template class FlyingTaskView<TaskTurtleView>;
template class FlyingTaskView<TaskBuoyView>;
template class FlyingTaskView<TaskEscortView>;
template class FlyingTaskView<TaskSpreadView>;

}  // namespace Tidewell::Game
