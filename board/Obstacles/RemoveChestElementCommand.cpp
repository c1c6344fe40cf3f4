/*
 * Counts hits on open chests towards the level's chest goal and clears the remaining chests once
 * that goal is met. InternalExecute raises the goal and, on completion, sets a guarded timer for
 * RemoveAllChests. That method fires removals as disappearances, which skip the counting.
 */
#include "board/Obstacles/RemoveChestElementCommand.h"

#include "board/Elements/Pieces/Chest.h"
#include "board/Obstacles/ObstacleQueries.h"
#include "board/Obstacles/RemoveChestElementGuard.h"
#include "board/Tasks/CollectChestsTask.h"

#include <vector>

namespace Tidewell::Game {

bool RemoveChestElementGuard::Approve(const std::shared_ptr<IElement>& element,
                                      const RemoveElementOptions& /*options*/) const {
    return dynamic_cast<const Chest*>(element.get()) != nullptr;
}

void RemoveChestElementCommand::InternalExecute(const std::shared_ptr<IElement>& element,
                                                const RemoveElementOptions& options) {
    if (options.Disappear) {
        RemoveElementCommand::InternalExecute(element, options);
        return;
    }
    const auto* chest = dynamic_cast<const Chest*>(element.get());
    // The chest's own CanBeRemoved has the last word, so a hit it refuses is not counted even at
    // level 1.
    if (chest == nullptr || chest->Level != 1 || !chest->CanBeRemoved(options)) return;
    for (const auto& task : GameRecord().Tasks) {
        const auto chests = std::dynamic_pointer_cast<CollectChestsTask>(task);
        if (!chests) continue;
        chests->Increase();
        Services().taskUpdate->Fire(chests);
        if (chests->Completed()) {
            // The guard ties the callback to this command's life, since it uses this after a
            // delay.
            Services().routineRunner.SetTimeout(RemoveAllDelay, _life.Guard([this] { RemoveAllChests(); }));
        }
        // Stops at the first chest goal, so one hit is not counted towards two goals.
        return;
    }
}

void RemoveChestElementCommand::RemoveAllChests() {
    // Gathered before any removal is fired, so changes to the cells cannot disturb the walk.
    std::vector<std::shared_ptr<IElement>> chests;
    for (const auto& slot : GameRecord().ChestsSlots) {
        if (slot && dynamic_cast<const Chest*>(slot->Element.get()) != nullptr) chests.push_back(slot->Element);
    }
    for (const auto& chest : chests) Services().removeElement->Fire(chest, ObstacleQueries::Disappearance());
}

}  // namespace Tidewell::Game
