#pragma once
// The cascading award's progress plate in the lobby: the resource icon, the current stage's count against its
// target on a bar, the stage's prize (an EventRewardView) and the remaining time. The event reward window
// bumps its icon and animates its bar when the level's chips arrive.
// Settings (layout data): _timerLabel, _progress (a slider 0..1), _progressText, _button, _rewardView, _icon,
// _iconImage, _iconRed, _iconYellow, _iconSeagull (sprite names).
#include <chrono>
#include <string>
#include <vector>

#include "core/Settings/RewardValues.h"
#include "core/Views/View.h"
#include "events/CascadingAward.h"
#include "events/IGameEvent.h"
#include "events/Views/Common/EventRewardView.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/json/Fields.h"
#include "platform/tween/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Tidewell::Events {

class CascadeProgressView : public View {
public:
    Engine::Event<> EventButtonClicked;

    Engine::Node& RewardObject() { return _rewardView->GetNode(); }
    Engine::Node& ProgressObject() { return GetNode(); }
    EventRewardView& RewardView() { return *_rewardView; }

    void InitializeByMediator(const RewardValues& rewardValues, std::vector<int> rewardSkins);
    // 2: red boats, 3: yellow boats, anything else: gulls.
    void UpdateIcon(int resource);
    // Shown exactly while the event is there and active.
    void UpdateState(const IGameEvent* gameEvent);
    // The count and the bar at once; the prize is filled the first time, or again when forced.
    void UpdateStageProgress(int current, int max, const std::vector<CascadingAward>& rewards, bool force);
    // The bar from prev / max to current / max in 0.45 s, the count following it.
    Tween::Handle AnimateStageProgress(int current, int prev, int max);
    void Bump();
    void UpdateTimer(std::chrono::duration<double> eventTime);

    float ProgressValue() const { return _progress->Value(); }
    const std::string& ProgressText() const { return _progressText->Text(); }

    JSON_FIELDS(_timerLabel, _progress, _progressText, _button, _rewardView, _icon, _iconImage, _iconRed, _iconYellow,
                _iconSeagull)

private:
    UI::LayoutMember<UI::Label> _timerLabel;
    UI::LayoutMember<UI::Slider> _progress;
    UI::LayoutMember<UI::Label> _progressText;
    UI::LayoutMember<UI::Button> _button;
    UI::LayoutMember<EventRewardView> _rewardView;
    UI::LayoutMember<Engine::Node> _icon;
    UI::LayoutMember<UI::Image> _iconImage;
    std::string _iconRed;
    std::string _iconYellow;
    std::string _iconSeagull;

    bool _rewardsInitialized = false;
    RewardValues _rewardValues;
    std::vector<int> _rewardValueSkins;
    Engine::Connection _buttonClick;
    Tween::Handle _progressTween;
};

}  // namespace Tidewell::Events
