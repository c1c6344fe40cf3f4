/*
 * Tells who hit a piece, and how, from the runtime types in the removal options; the obstacle
 * refusal is built from the smaller tests, and nothing here changes state.
 */
#include "board/Elements/Base/RemovalRules.h"

#include "board/Elements/Decorators/RopeDecorator.h"
#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/ColoredElement.h"
#include "board/Elements/Pieces/Destroyer.h"
#include "board/Elements/Pieces/Police.h"

namespace Tidewell::Game {

bool RemovalRules::IsColoredOrRopeRecoil(const RemoveElementOptions& options) {
    return Is<ColoredElement>(options.RecoilSource) || Is<RopeDecorator>(options.RecoilSource);
}

bool RemovalRules::PassesSideHit(const RemoveElementOptions& options) {
    return IsColoredOrRopeRecoil(options) && !options.Secondary;
}

bool RemovalRules::SourceIsDestroyer(const RemoveElementOptions& options) { return Is<Destroyer>(options.Source); }

bool RemovalRules::SourceIsBlast(const RemoveElementOptions& options) {
    return Is<Police>(options.Source) || Is<Bomb>(options.Source);
}

bool RemovalRules::RefusesAsObstacle(const RemoveElementOptions& options) {
    // A direct hit is never refused here, not even a destroyer's; the tests below apply to side
    // hits alone.
    if (!IsNear(options)) return false;
    return SourceIsDestroyer(options) || !PassesSideHit(options);
}

bool RemovalRules::SideHitMatchesColor(const RemoveElementOptions& options, std::optional<ElementColor> color) {
    if (!color) return true;
    // The rope is looked through to its innermost piece: for a Red target, a rope around a Blue
    // chip fails, and so does an empty rope.
    if (const auto rope = std::dynamic_pointer_cast<RopeDecorator>(options.RecoilSource)) {
        // The returned shared_ptr is gone after this line, so held relies on the rope still owning
        // the piece.
        const auto* held = dynamic_cast<const ColoredElement*>(rope->GetPrimaryElement().get());
        return held && held->Color == *color;
    }
    if (const auto* colored = dynamic_cast<const ColoredElement*>(options.RecoilSource.get())) {
        return colored->Color == *color;
    }
    // Direct hits and recoils from other pieces are not judged by colour; BoxDecorator refuses the
    // latter through PassesSideHit.
    return true;
}

}  // namespace Tidewell::Game
