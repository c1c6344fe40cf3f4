/*
 * Fills the container with one pooled factory per bubble or flying piece, and with a single
 * factory for the goal entries. The pools are told apart by view class, while the entries' factory
 * receives the whole template list and is bound under the base view's factory type. All of them
 * are given the same container, loader and scene. Declaring the signals is a separate step that
 * InstallBindings does not perform.
 */
#include "level/Scene/BoardPanelsInstaller.h"

#include <memory>
#include <string>

#include "board/GameSignals.h"
#include "game_ui/Panels/BubbleView.h"
#include "game_ui/Panels/Tasks/TaskFlyViews.h"
#include "game_ui/Panels/Tasks/TaskViewFactory.h"
#include "platform/engine/Scene.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Game {

namespace {

// The container knows the pool by the type T::Factory, not by the layout name. T therefore needs a
// nested Factory that can be built from these five arguments.
template <class T>
void BindPool(Inject::Container& c, Engine::Scene& scene, UI::LayoutLoader& layouts, const std::string& layout) {
    c.BindInstance(std::make_shared<typename T::Factory>(c, layouts, scene, layout, BoardPanelsInstaller::PoolParent));
}

}  // namespace

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid. InstallBindings gives the entries' factory nothing but this list, so a new kind of goal
// entry needs its template added here.
const std::vector<const char*>& BoardPanelsInstaller::TaskTemplates() {
    static const std::vector<const char*> templates{"Layouts/Game/Tasks/CollectOilTaskView",
                                                    "Layouts/Game/Tasks/FreeFloorTilesTaskView",
                                                    "Layouts/Game/Tasks/EscortTaskView",
                                                    "Layouts/Game/Tasks/CollectArtifactTaskView",
                                                    "Layouts/Game/Tasks/CollectArtifactExitTaskView",
                                                    "Layouts/Game/Tasks/CollectShellsTaskView",
                                                    "Layouts/Game/Tasks/CollectPlagueTaskView",
                                                    "Layouts/Game/Tasks/CollectLocksTaskView",
                                                    "Layouts/Game/Tasks/CollectSleepTaskView",
                                                    "Layouts/Game/Tasks/SpreadFloorTilesTaskView",
                                                    "Layouts/Game/Tasks/ActivateSatellitesTaskView",
                                                    "Layouts/Game/Tasks/CollectBarriersTaskView",
                                                    "Layouts/Game/Tasks/CollectVolcanoTaskView",
                                                    "Layouts/Game/Tasks/CollectTurtlesTaskView",
                                                    "Layouts/Game/Tasks/CollectChargesTaskView",
                                                    "Layouts/Game/Tasks/CollectContainersTaskView",
                                                    "Layouts/Game/Tasks/CollectRandomContainersTaskView",
                                                    "Layouts/Game/Tasks/FreeFloorStripsTaskView",
                                                    "Layouts/Game/Tasks/CollectChestsTaskView",
                                                    "Layouts/Game/Tasks/CollectChipsTaskView",
                                                    "Layouts/Game/Tasks/CollectBuoysTaskView",
                                                    "Layouts/Game/Tasks/CollectBoxesTaskView"};
    return templates;
}

// Only declares the types; no command is bound to them here.
void BoardPanelsInstaller::DeclareSignals(Inject::Container& container) {
    container.DeclareSignal<AccureMovesScoreSignal>();
    container.DeclareSignal<EmitLeftoverMoveBubblesSignal>();
    container.DeclareSignal<StopLeftoverMoveBubblesSignal>();
    container.DeclareSignal<TaskCollectedSignal>();
}

void BoardPanelsInstaller::InstallBindings(Inject::Container& container, Engine::Scene& scene,
                                           UI::LayoutLoader& layouts) {
    // Each row pairs a view class with its layout. The compiler checks the class but not the path,
    // so a misspelt path still builds and has to be caught at run time; change the two together.
    BindPool<BubbleView>(container, scene, layouts, BubbleTemplate);
    BindPool<TaskChipView>(container, scene, layouts, "Layouts/Game/Tasks/Fly/TaskChipView");
    BindPool<TaskEscortView>(container, scene, layouts, "Layouts/Game/Tasks/Fly/TaskEscortView");
    BindPool<TaskArtifactView>(container, scene, layouts, "Layouts/Game/Tasks/Fly/TaskArtifactView");
    BindPool<TaskArtifactExitView>(container, scene, layouts, "Layouts/Game/Tasks/Fly/TaskArtifactExitView");
    BindPool<TaskChargeView>(container, scene, layouts, "Layouts/Game/Tasks/Fly/TaskChargeView");
    BindPool<TaskBuoyView>(container, scene, layouts, "Layouts/Game/Tasks/Fly/TaskBuoyView");
    BindPool<TaskShellView>(container, scene, layouts, "Layouts/Game/Tasks/Fly/TaskShellView");
    BindPool<TaskTurtleView>(container, scene, layouts, "Layouts/Game/Tasks/Fly/TaskTurtleView");
    BindPool<TaskSpreadView>(container, scene, layouts, "Layouts/Game/Tasks/Fly/TaskSpreadView");
    // Copied into strings the factory can own: the move below empties this local list and leaves
    // the shared static one intact.
    std::vector<std::string> templates(TaskTemplates().begin(), TaskTemplates().end());
    // The declared type matters, since BindInstance takes its key from the pointer it is given.
    // With auto the object would be bound as TaskViewFactory, and a request for
    // BaseTaskView::Factory would not match it.
    std::shared_ptr<BaseTaskView::Factory> entries =
        std::make_shared<TaskViewFactory>(std::move(templates), container, layouts, scene);
    container.BindInstance(entries);
}

}  // namespace Tidewell::Game
