#pragma once
// Routes the removal of a container, core or filler, to the container removal; the common removal then sees
// the piece too.
#include "board/Elements/Base/IElement.h"
#include "board/RemoveElementOptions.h"

#include <memory>

namespace Tidewell::Game {

class RemoveContainerElementGuard {
public:
    bool Approve(const std::shared_ptr<IElement>& element, const RemoveElementOptions& options) const;
};

class RemoveRandomContainerElementGuard {
public:
    bool Approve(const std::shared_ptr<IElement>& element, const RemoveElementOptions& options) const;
};

}  // namespace Tidewell::Game
