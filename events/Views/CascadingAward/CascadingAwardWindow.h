#pragma once
// The cascading award's window: a title and an explanation chosen by the resource (red or yellow boats, or
// gulls), the illustration with the grand prize of the last stage on one of its bones, the current stage's bar
// and prize, the remaining time and a play button. The play button raises OnSubmit, then closes the window.
// Layout members: _captionLabel, _infoText, _timerLabel, _submitButton, _progress (a slider 0..1), _progressText,
// _rewardView, _rewardTitle (the grand-prize caption), _rewardCountText (the grand prize), _illustration (the
// node the illustration is drawn on), _illustrationBoat and _illustrationSeagull (skeleton resources),
// _textBoneFollower (the node kept on the illustration's bone), _resource (image), _resourceRed, _resourceYellow,
// _resourceSeagull (sprite names), _progressBar (the bar's image), _progressBarBackground and
// _progressBarGullBackground (sprite names).
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/Settings/RewardValues.h"
#include "core/Windows/Window.h"
#include "events/CascadingAward.h"
#include "events/Views/Common/EventRewardView.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Resources.h"
#include "platform/inject/Inject.h"
#include "platform/json/Fields.h"
#include "platform/skeleton/BoneFollower.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Tidewell::Events {

class CascadingAwardWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Windows/CascadingAwardWindow";
    static constexpr const char* ShowSoundId = "Chase_Start_Jingle";

    INJECT_METHOD(Inject::Optional<Engine::Resources> resources) { _resources = std::move(resources); }
    void InjectFrom(Inject::Container& container) override {
        Window::InjectFrom(container);
        container.Inject(static_cast<CascadingAwardWindow&>(*this));
    }

    Engine::Event<> OnSubmit;

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    // The look of the resource: 2 red boats, 3 yellow boats, anything else gulls.
    void InitializeByMediator(const RewardValues& rewardValues, std::vector<int> rewardSkins, int resource);
    void UpdateStageProgress(int current, int max, const std::vector<CascadingAward>& rewards);
    // The grand prize: one award by its count, several as a case.
    void UpdateLastAward(const std::vector<CascadingAward>& rewards);
    void ShowSingleReward(const CascadingAward& reward);
    void ShowMultipleRewards(const std::vector<CascadingAward>& rewards);
    void UpdateTimer(std::chrono::duration<double> eventTime);

    std::string ShowSound() const override { return ShowSoundId; }
    Skeleton::SkeletonGraphic* Illustration() const { return _illustrationGraphic; }

    JSON_FIELDS_DERIVED(Window, _captionLabel, _infoText, _timerLabel, _submitButton, _progress, _progressText,
                        _rewardView, _rewardTitle, _rewardCountText, _illustration, _illustrationBoat,
                        _illustrationSeagull, _textBoneFollower, _resource, _resourceRed, _resourceYellow,
                        _resourceSeagull, _progressBar, _progressBarBackground, _progressBarGullBackground)

private:
    void OnSubmitClick();
    void ShowIllustration(const std::string& skeleton, const std::string& skin, const char* bone);

    UI::LayoutMember<UI::Label> _captionLabel;
    UI::LayoutMember<UI::Label> _infoText;
    UI::LayoutMember<UI::Label> _timerLabel;
    UI::LayoutMember<UI::Button> _submitButton;
    UI::LayoutMember<UI::Slider> _progress;
    UI::LayoutMember<UI::Label> _progressText;
    UI::LayoutMember<EventRewardView> _rewardView;
    UI::LayoutMember<Engine::Node> _rewardTitle;
    UI::LayoutMember<UI::Label> _rewardCountText;
    UI::LayoutMember<Engine::Node> _illustration;
    std::string _illustrationBoat;
    std::string _illustrationSeagull;
    UI::LayoutMember<Engine::Node> _textBoneFollower;
    UI::LayoutMember<UI::Image> _resource;
    std::string _resourceRed;
    std::string _resourceYellow;
    std::string _resourceSeagull;
    UI::LayoutMember<UI::Image> _progressBar;
    std::string _progressBarBackground;
    std::string _progressBarGullBackground;

    RewardValues _rewardValues;
    std::vector<int> _rewardValueSkins;
    std::shared_ptr<Engine::Resources> _resources;
    Skeleton::SkeletonGraphic* _illustrationGraphic = nullptr;
    Skeleton::BoneFollower* _follower = nullptr;
    Engine::Connection _submitClick;
};

}  // namespace Tidewell::Events
