/*
 * Gives the filler cells of a random container the shared obstacle rules for hits, and puts a new
 * filler in place of a hit one.
 */
#include "board/Elements/Dummies/RandomContainerDummy.h"

#include "board/Elements/Base/RemovalRules.h"

namespace Tidewell::Game {

bool RandomContainerDummy::CanBeRemoved(const RemoveElementOptions& options) const {
    return !RemovalRules::RefusesAsObstacle(options) && BaseElement::CanBeRemoved(options);
}

// Without Disappear the result is never null, so an accepted hit does not open the cell.
std::shared_ptr<IElement> RandomContainerDummy::NextState(const RemoveElementOptions& options) {
    if (options.Disappear) return nullptr;
    return std::make_shared<RandomContainerDummy>();
}

std::shared_ptr<IElement> RandomContainerDummy::Clone() const { return std::make_shared<RandomContainerDummy>(); }

}  // namespace Tidewell::Game
