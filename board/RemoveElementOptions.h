#pragma once
// How one element or floor tile is being removed. A plain value: every call gets its own copy, so a command
// that changes the options it passes on never changes what its caller holds.
#include "core/Game/BoosterType.h"

#include <memory>
#include <optional>
#include <string>

namespace Tidewell::Game {

class IElement;

struct RemoveElementOptions {
    bool Secondary = false;                  // a chained hit rather than the piece's own removal
    bool Sudo = false;                       // forced: pieces that leave only over the edge accept it
    bool Silent = false;                     // no removal animation
    std::shared_ptr<IElement> Source;        // the booster or moving piece behind the hit
    std::shared_ptr<IElement> Reagent;       // the element a reaction pairs with the removed one
    std::shared_ptr<IElement> RecoilSource;  // side hits only: the element whose removal hit this one
    std::optional<BoosterType> Booster;
    bool IgnoreNextState = false;
    bool Disappear = false;  // leaves the board or vanishes rather than being destroyed
    std::optional<std::string> MatchID;
};

}  // namespace Tidewell::Game
