#pragma once
// The core of a 2 x 2 container, on its top-left cell; ContainerDummys fill the other three. Colors holds the
// colours still wanted; the list is shared with the core's next states and copies.
#include "board/Elements/Base/BaseElement.h"
#include "board/Elements/Base/ElementColor.h"

#include <memory>
#include <vector>

namespace Tidewell::Game {

class Container : public BaseElement {
public:
    explicit Container(std::shared_ptr<std::vector<ElementColor>> colors) : Colors(std::move(colors)) {}

    std::shared_ptr<std::vector<ElementColor>> Colors;

    bool Removable() const override { return true; }
    bool RemoveOnRemoveNear() const override { return true; }
    bool CanBeRemoved(const RemoveElementOptions& options) const override;
    // The core stays while a colour is still wanted.
    std::shared_ptr<IElement> NextState(const RemoveElementOptions& options) override;
    std::shared_ptr<IElement> Clone() const override;
};

}  // namespace Tidewell::Game
