#pragma once
// A treasure that leaves the board when it stands on an exit cell.
#include "board/Elements/Base/BaseElement.h"

namespace Tidewell::Game {

class ArtifactExit : public BaseElement {
public:
    explicit ArtifactExit(ElementDirection direction) : BaseElement(direction) {}

    bool Turns() const override { return true; }
    bool AnimatedReveal() const override { return true; }
    bool Removable() const override { return true; }
    bool Falling() const override { return true; }
    // Leaves only over the board's edge or when forced.
    bool CanBeRemoved(const RemoveElementOptions& options) const override;
    std::shared_ptr<IElement> Clone() const override;
};

}  // namespace Tidewell::Game
