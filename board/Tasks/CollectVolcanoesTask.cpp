/*
 * Applies one level test to both removal and set-up, so target and progress agree.
 */
#include "board/Tasks/CollectVolcanoesTask.h"

#include "board/Elements/Pieces/Volcano.h"
#include "board/Tasks/TaskNodes.h"

namespace Tidewell::Game {

bool CollectVolcanoesTask::Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& /*options*/) {
    const auto* volcano = TaskNodes::As<Volcano>(node);
    return volcano != nullptr && volcano->Level > 1;
}

void CollectVolcanoesTask::Setup(Tidewell::Game::Game& game) {
    if (_requiredAmount > 0) return;
    _requiredAmount = TaskNodes::CountSlots(game, [](const Slot& slot) {
        const auto* volcano = TaskNodes::As<Volcano>(slot.Element);
        // With volcanoes at levels 1, 2 and 3 the target becomes 2; cells without one fail the
        // null test first.
        return volcano != nullptr && volcano->Level > 1;
    });
}

}  // namespace Tidewell::Game
