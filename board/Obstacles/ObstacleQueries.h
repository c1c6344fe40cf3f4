#pragma once
// What the obstacle commands ask of the board: the pieces of one kind as they lie (not looking into
// decorators), in board order, and whether all of them stand at level 1.
#include "board/RemoveElementOptions.h"
#include "board/Slot.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Tidewell::Game::ObstacleQueries {

template <class T>
std::vector<std::shared_ptr<T>> PiecesOf(const SlotMatrix& field) {
    std::vector<std::shared_ptr<T>> pieces;
    for (const auto& slot : field) {
        if (auto piece = slot ? std::dynamic_pointer_cast<T>(slot->Element) : nullptr) pieces.push_back(piece);
    }
    return pieces;
}

template <class T>
bool AllAtLevelOne(const SlotMatrix& field) {
    return std::all_of(field.begin(), field.end(), [](const std::shared_ptr<Slot>& slot) {
        const auto* piece = slot ? dynamic_cast<const T*>(slot->Element.get()) : nullptr;
        return piece == nullptr || piece->Level == 1;
    });
}

// Options whose only set member is Disappear.
inline RemoveElementOptions Disappearance() {
    RemoveElementOptions options;
    options.Disappear = true;
    return options;
}

}  // namespace Tidewell::Game::ObstacleQueries
