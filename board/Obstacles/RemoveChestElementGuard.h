#pragma once
// Routes the removal of a chest to its own command; the common removal then sees the chest too.
#include "board/Elements/Base/IElement.h"
#include "board/RemoveElementOptions.h"

#include <memory>

namespace Tidewell::Game {

class RemoveChestElementGuard {
public:
    bool Approve(const std::shared_ptr<IElement>& element, const RemoveElementOptions& options) const;
};

}  // namespace Tidewell::Game
