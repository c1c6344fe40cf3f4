#pragma once
// The removal of a storm piece: the common removal, remembered for the move, so that the storm does not
// spread at its end.
#include "board/Removal/RemoveElementCommand.h"

namespace Tidewell::Game {

class RemovePlagueElementCommand : public RemoveElementCommand {
public:
    INJECT(RemovePlagueElementCommand(std::shared_ptr<RemovalServices> services))
        : RemoveElementCommand(std::move(services)) {}

protected:
    void InternalExecute(const std::shared_ptr<IElement>& element, const RemoveElementOptions& options) override;
};

}  // namespace Tidewell::Game
