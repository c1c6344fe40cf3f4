/*
 * Maps a goal to its icon name and its translated description by testing the goal's runtime class
 * against two separate if-chains. The public methods are thin wrappers: one copies the icon name
 * into a string, the other passes the description text through localization. A new goal kind has
 * to be added to both chains, since each one throws on its own for a class it does not list.
 */
#include "board/Tasks/TaskHelpers.h"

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
#include "core/Localization/T.h"

#include <stdexcept>
#include <string_view>

namespace Tidewell::Game {

namespace {

// Casting the address rather than the reference makes a mismatch come back as null instead of
// throwing std::bad_cast, so the chains can simply go on to the next test.
template <class T>
bool IsA(const ITask& task) {
    return dynamic_cast<const T*>(&task) != nullptr;
}

// Being noreturn, it can end a function that returns a value without a return statement after it.
[[noreturn]] void Unknown() { throw std::invalid_argument("Unknown task type"); }

// The views returned here and below point at string literals, which live as long as the program,
// so handing them out without a copy is sound.
std::string_view ChipIcon(ElementColor color) {
    switch (color) {
        case ElementColor::Purple:
            return "task_purple";
        case ElementColor::Blue:
            return "task_blue";
        case ElementColor::Red:
            return "task_red";
        case ElementColor::Yellow:
            return "task_yellow";
        case ElementColor::Green:
            return "task_green";
        case ElementColor::Orange:
            return "task_orange";
        case ElementColor::Cyan:
            return "task_cyan";
    }
    // Reached only when the colour is none of the cases above.
    Unknown();
}

// The first matching class wins. Should one goal class ever derive from another listed here, the
// derived one must be tested first, or the base's icon is returned for it.
std::string_view Icon(const ITask& task) {
    if (const auto* chips = dynamic_cast<const CollectChipsTask*>(&task)) return ChipIcon(chips->Color);
    if (IsA<CollectArtifactTask>(task) || IsA<CollectArtifactExitTask>(task)) return "task_artifact";
    if (IsA<CollectBarriersTask>(task)) return "task_barrier";
    // Boxes and buoys need the typed pointer, not just the class test, because their Color flag
    // picks between two icons.
    if (const auto* boxes = dynamic_cast<const CollectBoxesTask*>(&task))
        return boxes->Color ? "task_boxes_color" : "task_boxes";
    if (const auto* buoys = dynamic_cast<const CollectBuoysTask*>(&task))
        return buoys->Color ? "task_buoy_color" : "task_buoy";
    if (IsA<CollectLocksTask>(task)) return "task_locks";
    if (IsA<CollectShellsTask>(task)) return "task_shell";
    if (IsA<CollectSleepTask>(task)) return "task_sleep";
    if (IsA<CollectPlagueTask>(task)) return "task_plague";
    if (IsA<CollectTurtlesTask>(task)) return "task_turtle";
    if (IsA<CollectVolcanoesTask>(task)) return "task_volcano";
    if (IsA<CollectOilTask>(task)) return "task_oil";
    if (IsA<EscortTask>(task)) return "task_escort";
    if (IsA<SpreadFloorTilesTask>(task)) return "task_spread";
    if (IsA<FreeFloorTilesTask>(task)) return "task_pad";
    // Six goal kinds share the satellite icon, so the icon name alone does not tell which goal it
    // stands for.
    if (IsA<CollectChargesTask>(task) || IsA<CollectContainersTask>(task) || IsA<CollectRandomContainersTask>(task) ||
        IsA<CollectChestsTask>(task) || IsA<ActivateSatellitesTask>(task) || IsA<FreeFloorStripsTask>(task))
        return "task_satellite";
    Unknown();
}

// Color plays no part here: chips of every colour share one text, as do boxes with and without the
// flag. The text is also what GetString is called with, so rewording it changes what is looked up.
std::string_view Description(const ITask& task) {
    if (IsA<CollectChipsTask>(task)) return "Collect all the pieces";
    if (IsA<CollectArtifactTask>(task)) return "Collect all penguins";
    if (IsA<CollectArtifactExitTask>(task)) return "Collect all taxis";
    if (IsA<CollectBarriersTask>(task)) return "Collect all the barriers";
    if (IsA<CollectBoxesTask>(task)) return "Collect all the boxes";
    if (IsA<CollectBuoysTask>(task)) return "Collect all the buoys";
    if (IsA<CollectLocksTask>(task)) return "Collect all the locks";
    if (IsA<CollectShellsTask>(task)) return "Collect all the chickens";
    if (IsA<CollectSleepTask>(task)) return "Collect all the sleep";
    if (IsA<CollectPlagueTask>(task)) return "Clean up all the smog";
    if (IsA<CollectTurtlesTask>(task)) return "Collect all the turtles";
    if (IsA<CollectVolcanoesTask>(task)) return "Dactivate all the volcanoes";
    if (IsA<CollectOilTask>(task)) return "Collect all the oil";
    if (IsA<EscortTask>(task)) return "Collect all the trains";
    if (IsA<ActivateSatellitesTask>(task)) return "Activate all the satellites";
    if (IsA<SpreadFloorTilesTask>(task)) return "Spread the grass";
    if (IsA<FreeFloorTilesTask>(task)) return "Free all the whales";
    // The charges, containers, chests and strips have no description.
    Unknown();
}

}  // namespace

std::string TaskHelpers::GetTaskIconNameByTask(const ITask& task, const Tidewell::Game::Game& /*game*/) {
    return std::string(Icon(task));
}

// Throws before any lookup for a kind without a description, even where the icon method succeeds:
// a chests goal has an icon but no text.
std::string TaskHelpers::GetTaskDescriptionByTask(const ITask& task) {
    return Localization::T::GetString(Description(task));
}

}  // namespace Tidewell::Game
