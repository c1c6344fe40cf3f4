#pragma once
// What the goals ask of the board: a class test on a removed node or a cell's piece (subclasses pass), the
// piece a decorated cell holds, and counts over the board's cells.
#include "board/Elements/Base/IDecorator.h"
#include "board/Elements/Base/IElement.h"
#include "board/Game.h"
#include "board/Slot.h"

#include <memory>

namespace Tidewell::Game::TaskNodes {

template <class T, class Node>
const T* As(const std::shared_ptr<Node>& node) {
    return dynamic_cast<const T*>(node.get());
}

template <class T, class Node>
bool Is(const std::shared_ptr<Node>& node) {
    return As<T>(node) != nullptr;
}

// The innermost piece of a decorated cell; any other element (or none) as it is.
inline std::shared_ptr<IElement> Unwrapped(const std::shared_ptr<IElement>& element) {
    if (const auto* decorator = dynamic_cast<const IDecorator*>(element.get())) return decorator->GetPrimaryElement();
    return element;
}

// The board's cells that pass `test(const Slot&)`.
template <class Test>
int CountSlots(const Tidewell::Game::Game& game, Test test) {
    int count = 0;
    for (const auto& slot : *game.Field)
        if (slot && test(*slot)) ++count;
    return count;
}

// Whether some cell of the board passes `test(const Slot&)`.
template <class Test>
bool AnySlot(const Tidewell::Game::Game& game, Test test) {
    for (const auto& slot : *game.Field)
        if (slot && test(*slot)) return true;
    return false;
}

}  // namespace Tidewell::Game::TaskNodes
