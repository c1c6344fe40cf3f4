/*
 * Sorts removals into those that may take the oil, if BaseFloor agrees, and those that leave it.
 */
#include "board/Elements/Pieces/Oil.h"

#include "board/Elements/Base/RemovalRules.h"
#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/Police.h"

namespace Tidewell::Game {

bool Oil::CanBeRemoved(const RemoveElementOptions& options) const {
    const bool idle = BaseFloor::CanBeRemoved(options);
    if (RemovalRules::Is<Police>(options.Source) || RemovalRules::IsColoredOrRopeRecoil(options) ||
        (RemovalRules::Is<Bomb>(options.RecoilSource) && RemovalRules::Is<Bomb>(options.Source))) {
        return idle;
    }
    // Tested after the exceptions above, so a police source or a coloured hit passes even when
    // near, while a near booster does not.
    if (RemovalRules::IsNear(options)) return false;
    if (RemovalRules::SourceIsBlast(options) || options.Booster || options.Sudo) return idle;
    return false;
}

std::shared_ptr<IFloor> Oil::Clone() const { return std::make_shared<Oil>(); }

}  // namespace Tidewell::Game
