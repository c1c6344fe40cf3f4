/*
 * Decides when a removed buoy counts, and reads the target and the colour flag from the board.
 */
#include "board/Tasks/CollectBuoysTask.h"

#include "board/Elements/Base/RemovalRules.h"
#include "board/Elements/Pieces/Buoy.h"
#include "board/Tasks/TaskNodes.h"

namespace Tidewell::Game {

bool CollectBuoysTask::Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& options) {
    const auto* buoy = TaskNodes::As<Buoy>(node);
    if (buoy == nullptr) return false;
    // Each buoy adds one to the target whatever its level, so an ordinary hit on level 3 or 2 must
    // not count; the hit on level 1 does.
    return buoy->Level == 1 || RemovalRules::SourceIsBlast(options) || RemovalRules::SourceIsDestroyer(options);
}

void CollectBuoysTask::Setup(Tidewell::Game::Game& game) {
    Color = TaskNodes::AnySlot(game, [](const Slot& slot) {
        const auto* buoy = TaskNodes::As<Buoy>(slot.Element);
        return buoy != nullptr && buoy->Color.has_value();
    });
    if (_requiredAmount > 0) return;
    _requiredAmount = TaskNodes::CountSlots(game, [](const Slot& slot) { return TaskNodes::Is<Buoy>(slot.Element); });
}

}  // namespace Tidewell::Game
