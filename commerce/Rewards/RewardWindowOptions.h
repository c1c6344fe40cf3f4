#pragma once
// What a reward window shows and what taking it does. Always Fixed: a tap on the backdrop does not close it.
// - WithoutGiftBox: the rewards stand raised and enlarged from the start and the first tap takes them.
// - HardCurrency, InfinityLives (seconds): shown when at least 1.
// - BoostersTypes: one entry per booster unit; equal entries show as one view with a count.
// - Caption: the headline (empty: the translation of "Your reward!"). Message: carried for the caller.
// - WithBonusesAnimation: after the take the rewards fly to the panels that count them.
// - GiftSkin: the gift box's skin (RewardWindowGiftSkin; empty keeps the default).
// - OverWindow: the shade goes to alpha 0.6, for a window opened over another.
// - OnSubmit: the caller's grant; runs once, when the rewards are taken, before any flight.
#include <functional>
#include <string>
#include <vector>

#include "core/Game/BoosterType.h"
#include "core/Windows/WindowOptions.h"

namespace Tidewell::Purchasing {

class RewardWindowOptions : public WindowOptions {
public:
    RewardWindowOptions() { Fixed = true; }

    bool WithoutGiftBox = false;
    int HardCurrency = 0;
    int InfinityLives = 0;
    std::vector<Game::BoosterType> BoostersTypes;
    std::string Caption;
    std::string Message;
    bool WithBonusesAnimation = false;
    std::string GiftSkin;
    bool OverWindow = false;
    std::function<void()> OnSubmit;
};

}  // namespace Tidewell::Purchasing
