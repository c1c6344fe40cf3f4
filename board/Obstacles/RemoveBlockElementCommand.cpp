#include "board/Obstacles/RemoveBlockElementCommand.h"

#include "board/Elements/Pieces/Block.h"
#include "board/Obstacles/RemoveBlockElementGuard.h"
#include "board/Queries/BoardWalk.h"

#include <vector>

namespace Tidewell::Game {

bool RemoveBlockElementGuard::Approve(const std::shared_ptr<IElement>& element,
                                      const RemoveElementOptions& /*options*/) const {
    return dynamic_cast<const Block*>(element.get()) != nullptr;
}

void RemoveBlockElementCommand::InternalExecute(const std::shared_ptr<IElement>& element,
                                                const RemoveElementOptions& options) {
    auto* block = dynamic_cast<Block*>(element.get());
    if (block == nullptr || block->Opened) return;
    block->Opened = true;
    _switchBlockElement->Fire(element);
    const auto slot = block->GetSlot();
    if (!slot) return;
    // None faces down, as Down does.
    const auto step = block->GetDirection() == ElementDirection::None ? BoardWalk::Step(ElementDirection::Down)
                                                                      : BoardWalk::Step(block->GetDirection());
    // Taken first: each removal may put a next state in a cell further on.
    std::vector<std::shared_ptr<IElement>> pieces;
    for (int distance = 1; distance <= block->Level; ++distance) {
        const auto cell = slot->GetRelative(Render::Vector2Int{step.x * distance, step.y * distance});
        // A piece already on its way out is not removed twice.
        if (cell && cell->Element && !cell->Element->Removed()) pieces.push_back(cell->Element);
    }
    for (const auto& piece : pieces) RemoveElementCommand::InternalExecute(piece, options);
}

}  // namespace Tidewell::Game
