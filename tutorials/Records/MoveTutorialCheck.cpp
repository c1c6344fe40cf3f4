/*
 * Checks a step in two passes and returns the first failure as text for the log. The first rejects
 * a named cell that is off the field or a ghost. The second seeks a starting cell among the active
 * slots.
 */
#include "tutorials/Records/MoveTutorialCheck.h"

#include <fmt/format.h>

#include <vector>

#include "board/Slot.h"

namespace Tidewell::Tutorials {

namespace {

std::shared_ptr<Game::Slot> SlotAt(const Game::Game& game, Render::Vector2Int cell) {
    if (game.Field == nullptr) return nullptr;
    const Render::Vector2Int size = game.Field->Size();
    // With a width of 5, x = 4 passes and x = 5 gives null.
    if (cell.x < 0 || cell.y < 0 || cell.x >= size.x || cell.y >= size.y) return nullptr;
    return game.Field->Item(cell);
}

}  // namespace

std::optional<std::string> MoveTutorialCheck::Fault(const Game::Game& game, const Game::GameTutorialOptions& options) {
    std::vector<Render::Vector2Int> named;
    for (const auto* cells : {&options.ActiveSlots, &options.LightedSlots, &options.Hint})
        if (*cells) named.insert(named.end(), (*cells)->begin(), (*cells)->end());
    if (options.SlotPointer) named.push_back(*options.SlotPointer);
    if (options.SlotPointerExtended)
        for (const auto& pointer : *options.SlotPointerExtended) named.push_back(pointer.SlotPointer);
    for (const Render::Vector2Int cell : named) {
        const auto slot = SlotAt(game, cell);
        if (slot == nullptr || slot->Ghost) return fmt::format("the cell {0}, {1} is not on the board", cell.x, cell.y);
    }
    // An absent list passes here; an empty one skips the loop below and is a fault.
    if (!options.ActiveSlots) return std::nullopt;
    for (const Render::Vector2Int cell : *options.ActiveSlots) {
        const auto slot = SlotAt(game, cell);
        // The slot cannot be null here: the first pass already rejected such cells.
        if (slot->Emitter && slot->Element == nullptr) return std::nullopt;
    }
    return std::string("no cell it lets answer can start a move");
}

}  // namespace Tidewell::Tutorials
