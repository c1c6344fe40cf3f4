/*
 * Translates award kinds to and from their stored names and to boosters. The two name functions
 * mirror each other, so a name written by CascadingAward::SetType parses back to the same kind; a
 * new kind needs a line in both.
 */
#include "events/CascadingAwardsHelper.h"

#include <stdexcept>

namespace Tidewell::Events {

CascadingAwardType CascadingAwardsHelper::ParseType(std::string_view name) {
    if (name == "Coin") return CascadingAwardType::Coin;
    if (name == "EndlessLife") return CascadingAwardType::EndlessLife;
    if (name == "Police") return CascadingAwardType::Police;
    if (name == "Joker") return CascadingAwardType::Joker;
    if (name == "Bomb") return CascadingAwardType::Bomb;
    // The text "None" has no test of its own and ends here too, with the same result.
    return CascadingAwardType::None;
}

const char* CascadingAwardsHelper::TypeName(CascadingAwardType type) {
    switch (type) {
        case CascadingAwardType::Coin:
            return "Coin";
        case CascadingAwardType::EndlessLife:
            return "EndlessLife";
        case CascadingAwardType::Police:
            return "Police";
        case CascadingAwardType::Joker:
            return "Joker";
        case CascadingAwardType::Bomb:
            return "Bomb";
        case CascadingAwardType::None:
            break;
    }
    // Placed after the switch so that a value outside the enum also gets a name.
    return "None";
}

Game::BoosterType CascadingAwardsHelper::GetBoosterType(CascadingAwardType type) {
    switch (type) {
        case CascadingAwardType::Police:
            return Game::BoosterType::Police;
        case CascadingAwardType::Joker:
            return Game::BoosterType::Joker;
        case CascadingAwardType::Bomb:
            return Game::BoosterType::Bomb;
        default:
            // Coin and EndlessLife are plain amounts with no booster behind them, so callers must
            // sort out the kind first.
            throw std::out_of_range("type");
    }
}

}  // namespace Tidewell::Events
