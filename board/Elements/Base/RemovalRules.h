#pragma once
// The questions the pieces' removal rules ask of a removal: who hit the piece and how. A near removal is a
// side hit: a neighbour's removal reached the piece, and RecoilSource is that neighbour.
#include "board/Elements/Base/ElementColor.h"
#include "board/RemoveElementOptions.h"

#include <memory>
#include <optional>

namespace Tidewell::Game {

class RemovalRules {
public:
    template <class T>
    static bool Is(const std::shared_ptr<IElement>& element) {
        return element && dynamic_cast<const T*>(element.get()) != nullptr;
    }

    static bool IsNear(const RemoveElementOptions& options) { return options.RecoilSource != nullptr; }
    // A chip, or a rope around one, was removed beside the piece.
    static bool IsColoredOrRopeRecoil(const RemoveElementOptions& options);
    // The side-hit test: a coloured or rope recoil that is not a chained hit.
    static bool PassesSideHit(const RemoveElementOptions& options);
    static bool SourceIsDestroyer(const RemoveElementOptions& options);
    // A Police or Bomb behind the hit.
    static bool SourceIsBlast(const RemoveElementOptions& options);
    static bool BoosterIs(const RemoveElementOptions& options, BoosterType booster) {
        return options.Booster == booster;
    }
    // The shared refusals of the obstacles that only coloured side hits wear down: a destroyer's side hit,
    // a side hit from anything but a chip or a rope, a chained side hit.
    static bool RefusesAsObstacle(const RemoveElementOptions& options);
    // For a piece of one colour: a side hit from a chip, or from a rope around a chip, must be of that
    // colour. A rope around a piece without a colour never matches. Always true for a piece of no colour.
    static bool SideHitMatchesColor(const RemoveElementOptions& options, std::optional<ElementColor> color);
};

}  // namespace Tidewell::Game
