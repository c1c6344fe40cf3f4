#pragma once
// Routes the removal of a hint copy to its own command: a chip, joker, bomb or police built as a preview for
// the booster tutorials. No other removal takes one.
#include "board/Elements/Base/IElement.h"
#include "board/RemoveElementOptions.h"

#include <memory>

namespace Tidewell::Game {

class RemoveHintGuard {
public:
    static bool IsHintCopy(const IElement& element);

    bool Approve(const std::shared_ptr<IElement>& element, const RemoveElementOptions& /*options*/) const {
        return element && IsHintCopy(*element);
    }
};

}  // namespace Tidewell::Game
