#pragma once
// A move suggested to the player: the piece to use, where it goes and the pieces to light up with it.
#include "board/Elements/Base/IElement.h"
#include "board/Slot.h"

#include <memory>
#include <utility>
#include <vector>

namespace Tidewell::Game {

enum class HintType { Simple = 0, Swap = 1 };

class Hint {
public:
    Hint(HintType type, std::shared_ptr<IElement> element) : Type(type), Element(std::move(element)) {}
    Hint(HintType type, std::shared_ptr<IElement> element, std::shared_ptr<Slot> targetSlot,
         std::vector<std::shared_ptr<IElement>> highlightedElements)
        : Type(type), Element(std::move(element)), TargetSlot(std::move(targetSlot)),
          HighlightedElements(std::move(highlightedElements)) {}

    HintType Type;
    std::shared_ptr<IElement> Element;
    std::shared_ptr<Slot> TargetSlot;
    std::vector<std::shared_ptr<IElement>> HighlightedElements;
};

}  // namespace Tidewell::Game
