#pragma once
// A small board for the cell and record tests: a width x height matrix of cells, with holes where asked.
#include "board/Slot.h"

#include <memory>
#include <vector>

namespace Tidewell::Game::Testing {

inline std::shared_ptr<SlotMatrix> MakeBoard(int width, int height, const std::vector<Render::Vector2Int>& holes = {}) {
    auto field = std::make_shared<SlotMatrix>(Render::Vector2Int{width, height}, nullptr);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Render::Vector2Int position{x, y};
            bool hole = false;
            for (const auto& h : holes) hole = hole || h == position;
            if (hole) continue;
            auto slot = std::make_shared<Slot>();
            slot->Field = field;
            slot->Position = position;
            field->Item(position) = slot;
        }
    }
    return field;
}

inline void UpdateNodes(SlotMatrix& field) {
    for (const auto& slot : field) {
        if (!slot) continue;
        slot->UpdateSideNodes();
        slot->UpdateExitNodes();
    }
}

}  // namespace Tidewell::Game::Testing
