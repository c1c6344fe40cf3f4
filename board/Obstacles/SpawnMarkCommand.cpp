/*
 * Picks one eligible chip at random and marks it. Candidates filters the field, and Execute
 * changes the model first and then tells the view, if there is one.
 */
#include "board/Obstacles/SpawnMarkCommand.h"

#include "board/Elements/Pieces/Chip.h"

#include <algorithm>
#include <array>

namespace Tidewell::Game {

namespace {

bool Marked(const std::shared_ptr<Slot>& slot) {
    // A missing neighbour, as at the board's edge, an empty cell or another kind of piece counts
    // as unmarked.
    const auto* chip = slot ? dynamic_cast<const Chip*>(slot->Element.get()) : nullptr;
    return chip != nullptr && chip->Mark;
}

}  // namespace

std::vector<std::shared_ptr<Chip>> SpawnMarkCommand::Candidates(const SlotMatrix& field) {
    std::vector<std::shared_ptr<Chip>> candidates;
    for (const auto& slot : field) {
        auto chip = slot ? std::dynamic_pointer_cast<Chip>(slot->Element) : nullptr;
        if (!chip || chip->Mark || chip->Hint || chip->MovingNow() || chip->Removed()) continue;
        // Only the four straight neighbours matter; a marked chip on a diagonal does not rule a
        // chip out.
        const std::array sides{slot->Bottom(), slot->Left(), slot->Top(), slot->Right()};
        if (std::any_of(sides.begin(), sides.end(), Marked)) continue;
        candidates.push_back(std::move(chip));
    }
    return candidates;
}

void SpawnMarkCommand::Execute() {
    const auto candidates = Candidates(*_game.Field);
    // The draw below needs at least one candidate to index.
    if (candidates.empty()) return;
    const auto& chip = candidates[static_cast<std::size_t>(_random.Index(static_cast<int>(candidates.size())))];
    chip->Mark = true;
    if (!_views) return;
    if (auto* view = _views->GetChipView(chip)) view->SpawnMark();
}

}  // namespace Tidewell::Game
