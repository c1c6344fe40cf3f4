/*
 * Converts goals between a level text's number pairs and goal objects, in both directions. One
 * constant table ties each goal type and data type to a factory function and a class: Create
 * searches it by the two numbers, Describe by the object's class. Chips bypass the table because
 * their constructor also takes a colour, so both functions handle that goal type before searching.
 */
#include "board/Format/LevelTasks.h"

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

#include <array>
#include <stdexcept>
#include <typeinfo>

namespace Tidewell::Game {

namespace {

// Matched like any other data type: entry type 0 with data type -1 makes a CollectOilTask, while
// type 0 with data type 3 finds nothing.
constexpr int NoData = -1;
constexpr int ChipsType = 6;

struct GoalKind {
    int Type;
    int DataType;
    std::shared_ptr<ITask> (*Make)(int amount);
    // A reference, since type_info cannot be copied; the object it names lives until the program
    // ends.
    const std::type_info& Class;
};

// Gives every goal class the same plain function signature, so that the table can hold a pointer
// to its constructor call.
template <class T>
std::shared_ptr<ITask> Make(int amount) {
    return std::make_shared<T>(amount);
}

// Takes factory and class from the same T, so a row cannot create one class and describe another.
// Rows need a unique pair of numbers and a unique class, as both searches stop at the first match.
template <class T>
GoalKind Kind(int type, int dataType) {
    return {type, dataType, &Make<T>, typeid(T)};
}

// The level editor's goal list; the chips of each colour are goal type 6 with the colour as data type.
const std::array<GoalKind, 21> Kinds{{
    Kind<CollectOilTask>(0, NoData),      Kind<SpreadFloorTilesTask>(1, NoData),
    Kind<CollectArtifactTask>(2, 8),      Kind<CollectShellsTask>(2, 15),
    Kind<FreeFloorTilesTask>(3, NoData),  Kind<EscortTask>(4, NoData),
    Kind<CollectBuoysTask>(2, 6),         Kind<CollectPlagueTask>(2, 7),
    Kind<CollectLocksTask>(5, 4),         Kind<CollectSleepTask>(5, 3),
    Kind<CollectBoxesTask>(5, 5),         Kind<ActivateSatellitesTask>(7, NoData),
    Kind<CollectBarriersTask>(2, 11),     Kind<CollectVolcanoesTask>(2, 19),
    Kind<FreeFloorStripsTask>(8, NoData), Kind<CollectTurtlesTask>(2, 22),
    Kind<CollectArtifactExitTask>(2, 24), Kind<CollectChargesTask>(2, 25),
    Kind<CollectContainersTask>(9, 26),   Kind<CollectRandomContainersTask>(9, 29),
    Kind<CollectChestsTask>(10, NoData),
}};

LevelEditorFormatTask Entry(int type, int dataType, int amount) {
    LevelEditorFormatTask entry;
    entry.Type = type;
    entry.Data.Type = dataType;
    entry.Data.Amount = amount;
    return entry;
}

}  // namespace

std::shared_ptr<ITask> LevelTasks::Create(const LevelEditorFormatTask& entry) {
    const int dataType = entry.Data.Type;
    if (entry.Type == ChipsType) {
        // The range is checked before the cast, so a chips entry with data type -1 or 7 gives null
        // rather than a colour outside the enum.
        if (dataType < static_cast<int>(ElementColor::Purple) || dataType > static_cast<int>(ElementColor::Cyan))
            return nullptr;
        return std::make_shared<CollectChipsTask>(entry.Data.Amount, static_cast<ElementColor>(dataType));
    }
    for (const auto& kind : Kinds)
        if (kind.Type == entry.Type && kind.DataType == dataType) return kind.Make(entry.Data.Amount);
    return nullptr;
}

LevelEditorFormatTask LevelTasks::Describe(const ITask& task) {
    // On a reference to a polymorphic object typeid gives the dynamic class. The match is exact: a
    // class derived from a listed one is not found and ends in the throw.
    const std::type_info& type = typeid(task);
    if (type == typeid(CollectChipsTask)) {
        const auto& chips = dynamic_cast<const CollectChipsTask&>(task);
        return Entry(ChipsType, static_cast<int>(chips.Color), task.RequiredAmount());
    }
    for (const auto& kind : Kinds)
        if (kind.Class == type) return Entry(kind.Type, kind.DataType, task.RequiredAmount());
    throw std::invalid_argument("Unknown task type");
}

}  // namespace Tidewell::Game
