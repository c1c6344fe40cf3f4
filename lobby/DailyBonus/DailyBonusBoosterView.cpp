/*
 * Shows one part of a reward as a picture with an amount, and records in HardCurrency and
 * InfinityLives which part that is. Initialize goes through coins, lives and boosters in that
 * order, each overwriting the one before. The two fields must match the picture, since the card's
 * mediator reads them to choose the kind of flight.
 */
#include "lobby/DailyBonus/DailyBonusBoosterView.h"

#include <algorithm>

#include "commerce/Fly/FlyAlpha.h"
#include "commerce/Rewards/BoosterWithAmountRewardView.h"
#include "core/Player/InfinityLivesHelpers.h"
#include "lobby/DailyBonus/BoosterGroups.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/i18n/Format.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<DailyBonusBoosterView> registration;

constexpr float PunchSize = 0.15f;
constexpr double PunchSeconds = 1;
constexpr int PunchVibrato = 4;
}  // namespace

// With 50 coins and {Bomb, Bomb} the coins are written first, then replaced by the bomb icon and
// "x2", and HardCurrency ends at 0. The resets at the top let a view be filled again, even after
// HideAmount.
void DailyBonusBoosterView::Initialize(const DailyBonus::Reward& reward) {
    HardCurrency = 0;
    InfinityLives = false;
    _boosterAmount->GetNode().SetActive(true);
    if (reward.HardCurrency > 0) {
        _boosterImage->SetSprite(_moneySprite);
        _boosterAmount->SetText(I18n::Format("x{0}", reward.HardCurrency));
        HardCurrency = reward.HardCurrency;
    }
    if (reward.InfinityLives > 0) {
        _boosterImage->SetSprite(_livesSprite);
        _boosterAmount->SetAlignment(UI::Alignment::MiddleCenter);
        _boosterAmount->SetText(InfinityLivesHelpers::TimeToString(reward.InfinityLives));
        HardCurrency = 0;
        InfinityLives = true;
    }
    const auto groups = GroupBoosters(reward.BoostersTypes());
    // Without boosters the coins or lives set above stand.
    if (groups.empty()) return;
    const std::string icon(Purchasing::BoosterWithAmountRewardView::IconName(groups.front().first));
    const auto& sprites = _boosterAtlas.sprites;
    // A missing icon is logged and the previous picture stays, but the amount and the fields still
    // change to the booster.
    if (std::find(sprites.begin(), sprites.end(), icon) != sprites.end()) _boosterImage->SetSprite(icon);
    else Engine::Log::Error("The atlas {0} has no sprite {1}", _boosterAtlas.name, icon);
    _boosterAmount->SetText(I18n::Format("x{0}", groups.front().second));
    HardCurrency = 0;
    InfinityLives = false;
}

void DailyBonusBoosterView::ShowPast() { Purchasing::FlyAlpha::Set(*_boosterImage, 0.5f); }

void DailyBonusBoosterView::HideAmount() { _boosterAmount->GetNode().SetActive(false); }

void DailyBonusBoosterView::Collect() {
    for (Engine::Node* node : {&_boosterImage->GetNode(), &_boosterAmount->GetNode()})
        Tween::PunchScale(*node, PunchSize, PunchSeconds, PunchVibrato, 1).SetTarget(*node);
}

}  // namespace Tidewell::Meta
