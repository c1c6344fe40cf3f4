#pragma once
// The prize of one cascading-award stage: a single award (hard currency, unlimited lives or a booster with
// its amount), or, for two awards or more, a gift box whose skin grows with the awards' worth and a tooltip
// that lists them. The tooltip's invoker is enabled only while the gift box shows (and while the caller
// allows it: DisableTooltip / EnableTooltip).
// Settings (layout data): _boosterReward, _boosterRewardImage, _boosterIconsAtlas, _boosterRewardAmount,
// _currencyReward, _currencyRewardAmount, _unlimitedReward, _unlimitedRewardAmount, _multipleReward,
// _multipleRewardSpine (the gift box's node) with _multipleRewardSkeleton (its skeleton resource),
// _multipleRewardCotainer (the tooltip's list), the templates _boosterRewardView, _hardCurRewardView and
// _infinityLivesRewardView, _tooltip and _presentSkins (gift-box skins from the smallest worth up; four at
// least).
#include <memory>
#include <string>
#include <vector>

#include "commerce/Rewards/BoosterWithAmountRewardView.h"
#include "commerce/Rewards/HardCurRewardView.h"
#include "commerce/Rewards/InfinityLivesRewardView.h"
#include "core/Settings/RewardValues.h"
#include "core/Views/View.h"
#include "core/Widgets/Images/SpriteAtlas.h"
#include "core/Widgets/Tooltips/TooltipInvoker.h"
#include "events/CascadingAward.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Events {

class EventRewardView : public View, public Inject::Injectable<EventRewardView> {
public:
    INJECT_METHOD(Inject::Optional<Engine::Resources> resources, Inject::Optional<UI::LayoutLoader> layouts) {
        _resources = std::move(resources);
        _layouts = std::move(layouts);
    }

    // Shows the awards of one stage; an empty list shows nothing.
    void UpdateReward(const std::vector<CascadingAward>& rewards, const RewardValues& rewardValues,
                      const std::vector<int>& rewardSkins);
    // The gift box's skeleton (none when its resource did not load).
    Skeleton::SkeletonGraphic* MultipleRewardSpine();
    Engine::Node& MultipleRewardNode() { return *_multipleRewardSpine; }
    void EnableTooltip();
    void DisableTooltip();
    bool TooltipEnabled() const { return _tooltip->Enabled(); }

    // The worth of the awards in points; None adds nothing.
    static long long CalculateRewardValue(const std::vector<CascadingAward>& rewards, const RewardValues& values);
    // The first skin whose threshold is at least the worth (the last skin where the skins end first); above
    // every threshold the fourth skin.
    static std::string GetRewardSkin(long long worth, const std::vector<int>& thresholds,
                                     const std::vector<std::string>& skins);
    // The copies listed in the tooltip.
    const std::vector<Engine::Ref<Engine::Node>>& TooltipPrizes() const { return _tooltipPrizes; }

    JSON_FIELDS(_boosterReward, _boosterRewardImage, _boosterIconsAtlas, _boosterRewardAmount, _currencyReward,
                _currencyRewardAmount, _unlimitedReward, _unlimitedRewardAmount, _multipleReward, _multipleRewardSpine,
                _multipleRewardSkeleton, _multipleRewardCotainer, _boosterRewardView, _hardCurRewardView, _tooltip,
                _infinityLivesRewardView, _presentSkins)

private:
    void ShowSingleReward(const CascadingAward& reward);
    void ShowMultipleRewards(const std::vector<CascadingAward>& rewards, const RewardValues& rewardValues,
                             const std::vector<int>& rewardSkins);
    void RenderTooltipPrizes(const std::vector<CascadingAward>& rewards);
    template <class TView>
    TView* CopyTemplate(TView& source);

    UI::LayoutMember<Engine::Node> _boosterReward;
    UI::LayoutMember<UI::Image> _boosterRewardImage;
    SpriteAtlas _boosterIconsAtlas;
    UI::LayoutMember<UI::Label> _boosterRewardAmount;
    UI::LayoutMember<Engine::Node> _currencyReward;
    UI::LayoutMember<UI::Label> _currencyRewardAmount;
    UI::LayoutMember<Engine::Node> _unlimitedReward;
    UI::LayoutMember<UI::Label> _unlimitedRewardAmount;
    UI::LayoutMember<Engine::Node> _multipleReward;
    UI::LayoutMember<Engine::Node> _multipleRewardSpine;
    std::string _multipleRewardSkeleton;
    UI::LayoutMember<Engine::Node> _multipleRewardCotainer;
    UI::LayoutMember<Purchasing::BoosterWithAmountRewardView> _boosterRewardView;
    UI::LayoutMember<Purchasing::HardCurRewardView> _hardCurRewardView;
    UI::LayoutMember<TooltipInvoker> _tooltip;
    UI::LayoutMember<Purchasing::InfinityLivesRewardView> _infinityLivesRewardView;
    std::vector<std::string> _presentSkins;

    std::shared_ptr<Engine::Resources> _resources;
    std::shared_ptr<UI::LayoutLoader> _layouts;
    Skeleton::SkeletonGraphic* _giftBox = nullptr;
    std::vector<Engine::Ref<Engine::Node>> _tooltipPrizes;
};

}  // namespace Tidewell::Events
