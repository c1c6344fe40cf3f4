/*
 * Decides which hits open a barrier block; it only reads Opened and leaves setting it to others.
 */
#include "board/Elements/Pieces/Block.h"

#include "board/Elements/Base/RemovalRules.h"

namespace Tidewell::Game {

bool Block::CanBeRemoved(const RemoveElementOptions& options) const {
    const bool near = RemovalRules::IsNear(options);
    if (RemovalRules::SourceIsDestroyer(options) && near) return false;
    // Comes before the base check, so an opened block refuses Disappear and Sudo too.
    if (Opened) return false;
    if (RemovalRules::SourceIsBlast(options)) return false;  // blasts do not open blocks
    // A side hit must pass the shared rule and not come from a Bomb.
    if (near && (!RemovalRules::PassesSideHit(options) || RemovalRules::BoosterIs(options, BoosterType::Bomb))) {
        return false;
    }
    return BaseElement::CanBeRemoved(options);
}

std::shared_ptr<IElement> Block::Clone() const { return std::make_shared<Block>(_direction, Level); }

}  // namespace Tidewell::Game
