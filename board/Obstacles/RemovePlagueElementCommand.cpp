/*
 * Marks the move as having removed a storm piece, then hands the piece to the common removal.
 */
#include "board/Obstacles/RemovePlagueElementCommand.h"

#include "board/Elements/Pieces/Plague.h"
#include "board/Obstacles/RemovePlagueElementGuard.h"

namespace Tidewell::Game {

bool RemovePlagueElementGuard::Approve(const std::shared_ptr<IElement>& element,
                                       const RemoveElementOptions& /*options*/) const {
    return dynamic_cast<const Plague*>(element.get()) != nullptr;
}

void RemovePlagueElementCommand::InternalExecute(const std::shared_ptr<IElement>& element,
                                                 const RemoveElementOptions& options) {
    // Set first and whatever the options are, so that anything the common removal triggers already
    // sees the flag.
    GameRecord().PlagueRemoved = true;
    RemoveElementCommand::InternalExecute(element, options);
}

}  // namespace Tidewell::Game
