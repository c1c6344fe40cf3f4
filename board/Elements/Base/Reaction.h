#pragma once
// An element and the reagent it reacts with; the match step removes the element with the reagent named.
#include <memory>
#include <utility>

namespace Tidewell::Game {

class IElement;

class Reaction {
public:
    Reaction(std::shared_ptr<IElement> element, std::shared_ptr<IElement> reagent)
        : Element(std::move(element)), Reagent(std::move(reagent)) {}

    std::shared_ptr<IElement> Element;
    std::shared_ptr<IElement> Reagent;
};

}  // namespace Tidewell::Game
