#pragma once
// The points bar of the daily-bonus window: the bar fills towards the highest threshold; each threshold has
// its number, a gift (closed until reached, then opened), an arrow icon shown once reached and a tooltip
// with the prizes of its additional reward in a grid (coins, a view per booster type, lives; up to three
// columns). The bar counts its own copy of the points.
// Settings (layout data): the prize templates _boosterRewardView, _hardCurRewardView and
// _infinityLivesRewardView (hidden once copied); per threshold, in threshold order, _tooltipContainers,
// _gridLayoutGroups, _pointsText, _arrowIcons, _gifts and _giftsOpened (a gift's parent, when it is a rect, is
// moved along the bar to where its threshold lies); _slider, _arrowTarget (where the
// day card's arrow lands). A threshold beyond the lists, or a list entry beyond the thresholds, is left
// out (and logged).
#include <functional>
#include <memory>
#include <vector>

#include "commerce/Rewards/BoosterWithAmountRewardView.h"
#include "commerce/Rewards/HardCurRewardView.h"
#include "commerce/Rewards/InfinityLivesRewardView.h"
#include "core/Settings/DailyBonus.h"
#include "core/Views/View.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/tween/Handle.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/Slider.h"

namespace Tidewell::Meta {

class DailyBonusAdditionalView : public View, public Inject::IInjectable {
public:
    static constexpr double AddPointSeconds = 0.5;
    static constexpr int MaxColumns = 3;

    INJECT_METHOD(Inject::Optional<UI::LayoutLoader> layouts) { _layouts = std::move(layouts); }
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    // The i-th reward belongs to the i-th threshold.
    void Initialize(const std::vector<DailyBonus::Reward>& rewards, const std::vector<int>& points, int currentPoints);
    // One point more: the thresholds it reaches turn their number into an arrow, the bar moves, then
    // `onComplete`.
    void ProgressBarAddPoint(std::function<void()> onComplete);
    Engine::Node& GetArrowTarget() const { return *_arrowTarget; }

    int CurrentPoints() const { return _currentPoints; }
    // The bar's value for `points` towards the highest threshold (0 without thresholds).
    float Fill(int points) const;
    UI::Slider& Bar() const { return *_slider; }
    UI::GridLayoutGroup& Grid(std::size_t k) const { return *_gridLayoutGroups[k]; }
    std::size_t Thresholds() const;

    JSON_FIELDS(_boosterRewardView, _hardCurRewardView, _infinityLivesRewardView, _tooltipContainers, _gridLayoutGroups,
                _pointsText, _arrowIcons, _slider, _arrowTarget, _gifts, _giftsOpened)

private:
    void RenderPrizes(const DailyBonus::Reward& reward, Engine::Node& container, UI::GridLayoutGroup& grid);
    template <class T>
    T* CopyOf(UI::LayoutMember<T>& source, Engine::Node& container);
    void PlaceMarker(std::size_t j);
    void ShowReached(std::size_t j, bool reached);

    std::shared_ptr<UI::LayoutLoader> _layouts;
    UI::LayoutMember<Purchasing::BoosterWithAmountRewardView> _boosterRewardView;
    UI::LayoutMember<Purchasing::HardCurRewardView> _hardCurRewardView;
    UI::LayoutMember<Purchasing::InfinityLivesRewardView> _infinityLivesRewardView;
    std::vector<UI::LayoutMember<Engine::Node>> _tooltipContainers;
    std::vector<UI::LayoutMember<UI::GridLayoutGroup>> _gridLayoutGroups;
    std::vector<UI::LayoutMember<UI::Label>> _pointsText;
    std::vector<UI::LayoutMember<UI::Image>> _arrowIcons;
    UI::LayoutMember<UI::Slider> _slider;
    UI::LayoutMember<Engine::Node> _arrowTarget;
    std::vector<UI::LayoutMember<Engine::Node>> _gifts;
    std::vector<UI::LayoutMember<Engine::Node>> _giftsOpened;

    std::vector<int> _points;
    int _currentPoints = 0;
    int _max = 0;
    Tween::Handle _fill;
};

}  // namespace Tidewell::Meta
