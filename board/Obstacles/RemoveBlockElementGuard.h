#pragma once
// Routes the removal of a barrier block to its own command; no other removal takes one.
#include "board/Elements/Base/IElement.h"
#include "board/RemoveElementOptions.h"

#include <memory>

namespace Tidewell::Game {

class RemoveBlockElementGuard {
public:
    bool Approve(const std::shared_ptr<IElement>& element, const RemoveElementOptions& options) const;
};

}  // namespace Tidewell::Game
