#pragma once
// The daily bonus: the seven day cards of the bag (days before today taken, today highlighted) and the
// points bar of the additional rewards. One press of the collect button plays the collection: today's
// card flies its arrow to the bar, the bar takes one point, then BasketClicked (the mediator closes the
// window and takes the bonus) and the card's rewards fly into the lobby's panels. A bag without a reward
// for today leaves the button off. The window fades in over 0.1 s and out over 0.2 s.
//   shown --press--> collecting --arrow lands--> point added --bar done--> BasketClicked
// Template settings (layout data): _dayCardViews (seven, day 1 first; the seventh a
// DailyBonusSevenRewardView), _button, _dailyBonusAdditionalView, _claimLabel (optional, not driven).
#include <functional>
#include <memory>
#include <vector>

#include "core/Settings/DailyBonus.h"
#include "core/Windows/BaseWindow.h"
#include "lobby/DailyBonus/DailyBonusAdditionalView.h"
#include "lobby/DailyBonus/DailyBonusDayCardView.h"
#include "lobby/DailyBonus/DailyBonusWindowOptions.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/json/Fields.h"
#include "platform/tween/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace Tidewell::Meta {

class DailyBonusWindow : public BaseWindow {
public:
    static constexpr const char* Layout = "Layouts/Windows/DailyBonusWindow";
    static constexpr const char* OpenJingleSoundId = "daily_bonus_music";
    static constexpr const char* ArrowAccureSoundId = "daily_bonus_get";
    static constexpr const char* TapSoundId = "daily_bonus_tap";

    // The bar has taken today's point.
    Engine::Event<> BasketClicked;

    // Options of another kind are a programming error: std::bad_cast.
    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void InitializeByMediator(const std::vector<DailyBonus::Reward>& rewards, const std::vector<int>& points,
                              int currentPoints);
    void Show(std::function<void()> onComplete) override;
    void Hide(std::function<void()> onComplete) override;

    void ShowRewardingAnimation();
    void ShowCheck();

    // Today's card; null when the bag has none for today.
    DailyBonusDayCardView* TodayCard() const;
    DailyBonusDayCardView& Card(std::size_t j) const { return *_dayCardViews[j]; }
    std::size_t Cards() const { return _dayCardViews.size(); }
    DailyBonusAdditionalView& PointsBar() const { return *_dailyBonusAdditionalView; }
    UI::Button& CollectButton() const { return *_button; }

    JSON_FIELDS_DERIVED(BaseWindow, _dayCardViews, _button, _dailyBonusAdditionalView, _claimLabel)

private:
    void OnArrowAnimationComplete();
    Tween::Handle Fade(float from, float to, double seconds, std::function<void()> onComplete);

    std::vector<UI::LayoutMember<DailyBonusDayCardView>> _dayCardViews;
    UI::LayoutMember<UI::Button> _button;
    UI::LayoutMember<DailyBonusAdditionalView> _dailyBonusAdditionalView;
    UI::ComponentRef<UI::Label> _claimLabel;

    UI::CanvasGroup* _canvasGroup = nullptr;
    DailyBonus _dailyBonuses;
    std::shared_ptr<DailyBonusWindowOptions> _windowOptions;
    Engine::Connection _buttonClick;
    Tween::Handle _fade;
};

}  // namespace Tidewell::Meta
