/*
 * Grows the storm by one piece per move. Candidates lists the free cells beside storm pieces, and
 * Execute draws one, fills it, and raises the first plague goal. The finish signal comes from the
 * spawn callback, or from a delayed call when nothing could spread.
 */
#include "board/Obstacles/SpreadPlagueCommand.h"

#include "board/Elements/Pieces/Plague.h"
#include "board/Tasks/CollectPlagueTask.h"

namespace Tidewell::Game {

std::vector<std::shared_ptr<Slot>> SpreadPlagueCommand::Candidates(const SlotMatrix& field) {
    std::vector<std::shared_ptr<Slot>> candidates;
    for (const auto& slot : field) {
        // The storm as it lies: one wrapped in a decorator does not spread.
        if (!slot || dynamic_cast<const Plague*>(slot->Element.get()) == nullptr) continue;
        for (const auto& node : slot->SideFourNodes) {
            const auto side = node.lock();
            // A side beyond the board locks to null. Repeats are kept on purpose as weights: if
            // one cell touches two storm pieces and another touches one, the list has three
            // entries and the first cell is drawn two times in three.
            if (side && !side->Element && !side->Ghost && !side->Closed && !side->Water) candidates.push_back(side);
        }
    }
    return candidates;
}

void SpreadPlagueCommand::Execute() {
    const auto candidates = Candidates(*_game.Field);
    if (candidates.empty()) {
        _life.AfterPhysicsStep(_routineRunner, [finish = _spreadingFinish] { finish->Fire(); });
        return;
    }
    const auto& slot = candidates[static_cast<std::size_t>(_random.Index(static_cast<int>(candidates.size())))];
    auto plague = std::make_shared<Plague>();
    // The cell is filled before the spawn is announced, and the piece stays caught until the
    // callback releases it.
    slot->SetElement(plague);
    plague->Catch();
    _elementSpawn->Fire(plague, true, _life.Guard([plague, finish = _spreadingFinish] {
        plague->Release();
        finish->Fire();
    }));
    // The goal grows outside the spawn callback, so it does not depend on the new piece being
    // shown.
    for (const auto& task : _game.Tasks) {
        if (const auto plagueTask = std::dynamic_pointer_cast<CollectPlagueTask>(task)) {
            plagueTask->IncreaseRemaining();
            _taskUpdate->Fire(plagueTask);
            break;
        }
    }
}

}  // namespace Tidewell::Game
