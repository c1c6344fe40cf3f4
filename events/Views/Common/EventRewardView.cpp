/*
 * Turns the awards of one stage into visible nodes. An update first hides every display, then
 * chooses by count: none leaves the view blank, one goes to the matching single display, two or
 * more go to the gift box. The gift-box path sums the awards into a worth, maps the worth to a
 * skin, applies it to a skeleton that is looked up or created on first use, and fills the tooltip
 * with copies of the hidden templates. The box pointer and the list of copies are kept between
 * updates.
 */
#include "events/Views/Common/EventRewardView.h"

#include "core/Player/InfinityLivesHelpers.h"
#include "events/CascadingAwardsHelper.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/i18n/Format.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<EventRewardView> registration;
}  // namespace

void EventRewardView::UpdateReward(const std::vector<CascadingAward>& rewards, const RewardValues& rewardValues,
                                   const std::vector<int>& rewardSkins) {
    // Each display is switched off up front because the branches below only switch on what they
    // need; without this, a booster shown for one stage would stay beside the coins of the next.
    _boosterReward->SetActive(false);
    _currencyReward->SetActive(false);
    _unlimitedReward->SetActive(false);
    _multipleReward->SetActive(false);
    _infinityLivesRewardView->GetNode().SetActive(false);
    _hardCurRewardView->GetNode().SetActive(false);
    _boosterRewardView->GetNode().SetActive(false);
    // Calling front() on an empty list is undefined, so this return has to come before the choice
    // by count.
    if (rewards.empty()) {
        DisableTooltip();
        return;
    }
    if (rewards.size() < 2) ShowSingleReward(rewards.front());
    else ShowMultipleRewards(rewards, rewardValues, rewardSkins);
}

void EventRewardView::ShowSingleReward(const CascadingAward& reward) {
    // One award needs no list, so a tooltip left enabled by an earlier gift box is turned off
    // here.
    DisableTooltip();
    switch (CascadingAwardsHelper::GetType(reward)) {
        case CascadingAwardType::EndlessLife:
            _unlimitedReward->SetActive(true);
            _unlimitedRewardAmount->SetText(InfinityLivesHelpers::TimeToString(reward.AwardCount));
            return;
        case CascadingAwardType::Coin:
            _currencyReward->SetActive(true);
            _currencyRewardAmount->SetText(I18n::Format("{0}", reward.AwardCount));
            return;
        default: {
            const Game::BoosterType type =
                CascadingAwardsHelper::GetBoosterType(CascadingAwardsHelper::GetType(reward));
            _boosterReward->SetActive(true);
            _boosterRewardAmount->SetText(I18n::Format("x{0}", reward.AwardCount));
            const std::string icon(Purchasing::BoosterWithAmountRewardView::IconName(type));
            const auto& sprites = _boosterIconsAtlas.sprites;
            // The sprite is assigned only when the atlas lists its name; otherwise the amount
            // still shows and the image is left as it was.
            if (std::find(sprites.begin(), sprites.end(), icon) != sprites.end()) {
                _boosterRewardImage->SetSprite(icon);
            } else {
                Engine::Log::Error("The atlas {0} has no sprite {1}", _boosterIconsAtlas.name, icon);
            }
            return;
        }
    }
}

void EventRewardView::ShowMultipleRewards(const std::vector<CascadingAward>& rewards, const RewardValues& rewardValues,
                                          const std::vector<int>& rewardSkins) {
    EnableTooltip();
    const std::string skin = GetRewardSkin(CalculateRewardValue(rewards, rewardValues), rewardSkins, _presentSkins);
    // The name is stored even while the skeleton is not valid, but SetSkin is tried only on a
    // valid one. A missing box or an empty skin name skips both, and the tooltip is still filled.
    if (Skeleton::SkeletonGraphic* box = MultipleRewardSpine(); box != nullptr && !skin.empty()) {
        box->SetInitialSkinName(skin);
        if (box->IsValid() && !box->SetSkin(skin)) Engine::Log::Error("The gift box has no skin {0}", skin);
    }
    _multipleReward->SetActive(true);
    RenderTooltipPrizes(rewards);
}

// Each award adds its unit value times its count: with a coin worth 2 and a bomb worth 50, 30
// coins and 3 bombs give 60 + 150 = 210. The unit is a long long, so the product is formed in that
// type too.
long long EventRewardView::CalculateRewardValue(const std::vector<CascadingAward>& rewards,
                                                const RewardValues& values) {
    long long worth = 0;
    for (const CascadingAward& award : rewards) {
        long long unit = 0;
        switch (CascadingAwardsHelper::GetType(award)) {
            case CascadingAwardType::Coin:
                unit = values.HardCurrency;
                break;
            case CascadingAwardType::EndlessLife:
                unit = values.EndlessLife;
                break;
            case CascadingAwardType::Police:
                unit = values.Police;
                break;
            case CascadingAwardType::Joker:
                unit = values.Joker;
                break;
            case CascadingAwardType::Bomb:
                unit = values.Bomb;
                break;
            case CascadingAwardType::None:
                break;
        }
        worth += unit * award.AwardCount;
    }
    return worth;
}

// The first match wins, so the thresholds have to be in ascending order. With thresholds {100,
// 200, 300} and four skins, a worth of 200 takes the second skin, 201 the third and 301 the
// fourth.
std::string EventRewardView::GetRewardSkin(long long worth, const std::vector<int>& thresholds,
                                           const std::vector<std::string>& skins) {
    if (skins.empty()) return {};
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        if (i >= skins.size()) return skins.back();
        if (thresholds[i] >= worth) return skins[i];
    }
    // Above every threshold: the fourth skin (the layout holds four at least; fewer, the last).
    return skins.size() > 3 ? skins[3] : skins.back();
}

void EventRewardView::RenderTooltipPrizes(const std::vector<CascadingAward>& rewards) {
    // A view updated for the next stage lists only that stage's awards.
    for (const Engine::Ref<Engine::Node>& prize : _tooltipPrizes) {
        if (!prize) continue;
        // Hidden before it is destroyed, since a destroyed node goes only at the end of the frame
        // and would otherwise show beside the new prizes.
        prize->SetActive(false);
        Engine::Destroy(*prize);
    }
    _tooltipPrizes.clear();
    for (const CascadingAward& award : rewards) {
        const CascadingAwardType type = CascadingAwardsHelper::GetType(award);
        Engine::Node* made = nullptr;
        switch (type) {
            case CascadingAwardType::Coin:
                if (auto* view = CopyTemplate(*_hardCurRewardView)) {
                    view->Initialize(award.AwardCount);
                    made = &view->GetNode();
                }
                break;
            case CascadingAwardType::Police:
            case CascadingAwardType::Joker:
            case CascadingAwardType::Bomb:
                if (auto* view = CopyTemplate(*_boosterRewardView)) {
                    view->Initialize(CascadingAwardsHelper::GetBoosterType(type), award.AwardCount);
                    made = &view->GetNode();
                }
                break;
            case CascadingAwardType::EndlessLife:
                if (auto* view = CopyTemplate(*_infinityLivesRewardView)) {
                    view->Initialize(award.AwardCount);
                    made = &view->GetNode();
                }
                break;
            case CascadingAwardType::None:
                break;
        }
        // Still null for a None award or a failed copy; the awards after it are listed all the
        // same.
        if (made == nullptr) continue;
        // The templates were made inactive by UpdateReward, so the copy is switched on explicitly.
        made->SetActive(true);
        _tooltipPrizes.emplace_back(*made);
    }
}

template <class TView>
TView* EventRewardView::CopyTemplate(TView& source) {
    if (!_layouts) {
        Engine::Log::Error("The event reward view has no layout loader to list its prizes");
        return nullptr;
    }
    UI::LayoutResult copy = _layouts->Copy(source.GetNode(), &*_multipleRewardCotainer);
    return copy.template RootComponent<TView>();  // none: logged by the loader
}

Skeleton::SkeletonGraphic* EventRewardView::MultipleRewardSpine() {
    // Only a found or created graphic is cached. After a failed load the pointer stays null, so
    // the next call tries again.
    if (_giftBox != nullptr) return _giftBox;
    _giftBox = _multipleRewardSpine->GetComponent<Skeleton::SkeletonGraphic>();
    if (_giftBox != nullptr || _multipleRewardSkeleton.empty()) return _giftBox;
    if (!_resources) {
        Engine::Log::Error("The event reward view has no resources to load {0}", _multipleRewardSkeleton);
        return nullptr;
    }
    Skeleton::SkeletonDataResult data = Skeleton::SkeletonJson::Load(*_resources, _multipleRewardSkeleton);
    if (!data) return nullptr;  // logged by the reader
    _giftBox = &_multipleRewardSpine->AddComponent<Skeleton::SkeletonGraphic>(data.Data);
    return _giftBox;
}

void EventRewardView::EnableTooltip() { _tooltip->SetEnabled(true); }

void EventRewardView::DisableTooltip() { _tooltip->SetEnabled(false); }

}  // namespace Tidewell::Events
