#pragma once
// An iceberg on one of the level's iceberg cells; the iceberg step brings it back. Coloured side hits remove it,
// unless they come from a bomb.
#include "board/Elements/Base/BaseElement.h"

#include <memory>

namespace Tidewell::Game {

class Iceberg : public BaseElement {
public:
    Iceberg() = default;

    std::shared_ptr<IElement> Element;  // unused

    bool Removable() const override { return true; }
    bool RemoveOnRemoveNear() const override { return true; }
    bool Falling() const override { return false; }
    bool Moving() const override { return false; }
    bool CanBeRemoved(const RemoveElementOptions& options) const override;
    std::shared_ptr<IElement> Clone() const override;
};

}  // namespace Tidewell::Game
