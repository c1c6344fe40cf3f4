#pragma once
// The removal of a barrier block: the first hit it accepts opens it, and the pieces in the Level cells after
// it in its direction, nearest first, go by the common removal without being asked; the block stays, open,
// and ignores every later hit. Cells off the board and empty cells are passed over.
#include "board/Removal/RemoveElementCommand.h"

#include <memory>

namespace Tidewell::Game {

class RemoveBlockElementCommand : public RemoveElementCommand {
public:
    INJECT(RemoveBlockElementCommand(std::shared_ptr<RemovalServices> services,
                                     std::shared_ptr<SwitchBlockElementSignal> switchBlockElement))
        : RemoveElementCommand(std::move(services)), _switchBlockElement(std::move(switchBlockElement)) {}

protected:
    void InternalExecute(const std::shared_ptr<IElement>& element, const RemoveElementOptions& options) override;

private:
    std::shared_ptr<SwitchBlockElementSignal> _switchBlockElement;
};

}  // namespace Tidewell::Game
