/*
 * Connects the window's finished collection to the grants and to a possible extra reward window.
 * Thresholds and extra rewards are two parallel lists in the settings: the position of the
 * matching threshold picks both the reward and the gift skin. The extra reward is only displayed
 * from here; the grant waits until the reward window is submitted.
 */
#include "lobby/DailyBonus/DailyBonusWindowMediator.h"

#include <algorithm>
#include <cstddef>

#include "commerce/Rewards/RewardWindow.h"
#include "commerce/Rewards/RewardWindowGiftSkin.h"
#include "commerce/Rewards/RewardWindowOptions.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<DailyBonusWindowMediator> registration;
}  // namespace

// The index is the threshold's position, not its points. From the fourth threshold on, every gift
// is red.
std::string DailyBonusWindowMediator::GetRewardSkin(std::size_t index) {
    switch (index) {
        case 0:
            return Purchasing::RewardWindowGiftSkin::Orange;
        case 1:
            return Purchasing::RewardWindowGiftSkin::Blue;
        case 2:
            return Purchasing::RewardWindowGiftSkin::Green;
        default:
            return Purchasing::RewardWindowGiftSkin::Red;
    }
}

void DailyBonusWindowMediator::OnRegister() {
    _connections.Add(View->BasketClicked.Add([this] { OnDailyBonusTaken(); }));
    View->InitializeByMediator(_applicationSettings->DailyBonusesAdditionals,
                               _applicationSettings->DailyBonusesAdditionalPoints, _player->DailyBonusCurentPoints);
}

void DailyBonusWindowMediator::OnDailyBonusTaken() {
    View->Close();
    // The take is fired before the lookup, which is meant to see the points as the take leaves
    // them.
    _takeDailyBonusSignal->Fire();
    TryGetAdditionalReward();
}

void DailyBonusWindowMediator::TryGetAdditionalReward() {
    const auto& points = _applicationSettings->DailyBonusesAdditionalPoints;
    const auto& extraRewards = _applicationSettings->DailyBonusesAdditionals;
    // The match is exact: with thresholds 5 and 10, 7 points open nothing, while 10 give index 1
    // and the blue gift.
    const auto threshold = std::find(points.begin(), points.end(), _player->DailyBonusCurentPoints);
    if (threshold == points.end()) return;
    const auto index = static_cast<std::size_t>(threshold - points.begin());
    // A threshold with no reward at its index opens no window, so the additional take isn't fired
    // for it either.
    if (index >= extraRewards.size()) return;
    const DailyBonus::Reward& reward = extraRewards[index];
    auto options = std::make_shared<Purchasing::RewardWindowOptions>();
    options->HardCurrency = reward.HardCurrency;
    options->BoostersTypes = reward.BoostersTypes();
    options->InfinityLives = reward.InfinityLives;
    // The callback captures the signal itself rather than this mediator, whose window has already
    // been told to close by the time the player submits.
    options->OnSubmit = [signal = _takeAdditionalDailyBonusSignal] { signal->Fire(); };
    options->GiftSkin = GetRewardSkin(index);
    options->WithBonusesAnimation = true;
    options->WaitForAnimations = true;
    _pushWindowSignal->Fire(WindowType<Purchasing::RewardWindow>(), options);
}

}  // namespace Tidewell::Meta
