/*
 * Makes a goal's entry in two steps: EntryTypeOf turns the task's run-time class into a component
 * type name, and Create instantiates the first template in _templates whose root carries that
 * component. Both steps throw when nothing fits, so the caller never gets an empty result. A new
 * goal kind therefore needs a test in EntryTypeOf and a listed template whose root has the
 * matching component.
 */
#include "game_ui/Panels/Tasks/TaskViewFactory.h"

#include <stdexcept>

#include "board/Tasks/ActivateSatellitesTask.h"
#include "board/Tasks/CollectArtifactExitTask.h"
#include "board/Tasks/CollectArtifactTask.h"
#include "board/Tasks/CollectBarriersTask.h"
#include "board/Tasks/CollectBoxesTask.h"
#include "board/Tasks/CollectBuoysTask.h"
#include "board/Tasks/CollectChargesTask.h"
#include "board/Tasks/CollectChestsTask.h"
#include "board/Tasks/CollectChipsTask.h"
#include "board/Tasks/CollectContainersTask.h"
#include "board/Tasks/CollectLocksTask.h"
#include "board/Tasks/CollectOilTask.h"
#include "board/Tasks/CollectPlagueTask.h"
#include "board/Tasks/CollectRandomContainersTask.h"
#include "board/Tasks/CollectShellsTask.h"
#include "board/Tasks/CollectSleepTask.h"
#include "board/Tasks/CollectTurtlesTask.h"
#include "board/Tasks/CollectVolcanoesTask.h"
#include "board/Tasks/EscortTask.h"
#include "board/Tasks/FreeFloorStripsTask.h"
#include "board/Tasks/FreeFloorTilesTask.h"
#include "board/Tasks/SpreadFloorTilesTask.h"
#include "platform/engine/Node.h"
#include "platform/inject/Injectable.h"
#include "platform/ui/LayoutTemplate.h"

namespace Tidewell::Game {

namespace {

// Also true for classes derived from T, so a task class derived from another one tested below gets
// its own entry only if its test comes before its base's.
template <class T>
bool Is(const ITask* task) {
    return dynamic_cast<const T*>(task) != nullptr;
}

}  // namespace

std::string TaskViewFactory::EntryTypeOf(const ITask* task) {
    // A null task is refused here with the same exception as an unknown kind, so Create can pass
    // its pointer on untested.
    if (task == nullptr) throw std::invalid_argument("Unknown task type");
    // In this order, each test taking in the kind's subclasses.
    if (Is<CollectOilTask>(task)) return "CollectOilTaskView";
    if (Is<FreeFloorTilesTask>(task)) return "FreeFloorTilesTaskView";
    if (Is<EscortTask>(task)) return "EscortTaskView";
    if (Is<CollectChipsTask>(task)) return "CollectChipsTaskView";
    if (Is<CollectArtifactTask>(task)) return "CollectArtifactTaskView";
    if (Is<CollectArtifactExitTask>(task)) return "CollectArtifactExitTaskView";
    if (Is<CollectBuoysTask>(task)) return "CollectBuoysTaskView";
    if (Is<CollectShellsTask>(task)) return "CollectShellsTaskView";
    if (Is<CollectPlagueTask>(task)) return "CollectPlagueTaskView";
    if (Is<CollectLocksTask>(task)) return "CollectLocksTaskView";
    if (Is<CollectBoxesTask>(task)) return "CollectBoxesTaskView";
    if (Is<CollectSleepTask>(task)) return "CollectSleepTaskView";
    if (Is<SpreadFloorTilesTask>(task)) return "SpreadFloorTilesTaskView";
    if (Is<ActivateSatellitesTask>(task)) return "ActivateSatellitesTaskView";
    if (Is<CollectBarriersTask>(task)) return "CollectBarriersTaskView";
    // The name returned must equal the template's component type letter for letter; this one has
    // "Volcano" in the singular, unlike its task class.
    if (Is<CollectVolcanoesTask>(task)) return "CollectVolcanoTaskView";
    if (Is<CollectTurtlesTask>(task)) return "CollectTurtlesTaskView";
    if (Is<CollectChargesTask>(task)) return "CollectChargesTaskView";
    if (Is<CollectContainersTask>(task)) return "CollectContainersTaskView";
    if (Is<CollectRandomContainersTask>(task)) return "CollectRandomContainersTaskView";
    if (Is<FreeFloorStripsTask>(task)) return "FreeFloorStripsTaskView";
    if (Is<CollectChestsTask>(task)) return "CollectChestsTaskView";
    throw std::invalid_argument("Unknown task type");
}

BaseTaskView& TaskViewFactory::Create(const std::shared_ptr<ITask>& task) {
    const std::string type = EntryTypeOf(task.get());
    for (const std::string& name : _templates) {
        UI::TemplateResult layout = _loader.Load(name);
        // A template that does not load is passed over, and the search goes on with the next name.
        if (!layout) continue;
        bool carries = false;
        // Only the root's own components count, and they are read from the loaded template, so a
        // template that does not fit creates no nodes.
        for (const auto& component : layout.Template()->Root().components) carries = carries || component.type == type;
        if (!carries) continue;
        UI::InstantiateOptions options;
        // Injection runs before the nodes become active, so the entry has its dependencies by the
        // time it is activated.
        options.beforeActivate = [this](Engine::Node& root) { Inject::InjectNode(_container, root); };
        UI::LayoutResult made = _loader.Instantiate(name, _scene, options);
        if (auto* entry = made.template RootComponent<BaseTaskView>()) return *entry;
        // The type name matched but the root holds no BaseTaskView. The nodes already made are
        // destroyed before the throw, so they do not stay behind in the scene, and later templates
        // are not tried.
        if (made.Root() != nullptr) Engine::Destroy(*made.Root());
        throw std::runtime_error("The goal entry template " + name + " does not make a " + type);
    }
    // Reached when every listed template failed to load or lacked the type, and also when the list
    // is empty.
    throw std::runtime_error("No goal entry template fits the type " + type);
}

}  // namespace Tidewell::Game
