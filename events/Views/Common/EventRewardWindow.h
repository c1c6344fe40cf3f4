#pragma once
// The cascading award's stage prize in the lobby. It lifts the progress panel and its prize display above
// the screen, flies the chips won in the last level into the bar, brings the prize to the middle, lets the
// player take it (GetReward; the mediator grants and launches the flights), and finally returns the next
// stage's prize to the bar. Without a prize only the chips fly and the window closes (UpdateProgress).
//   entrance --> ready (one award: a tap takes; several: a tap opens the box --fan done--> a tap takes)
//   --> taken (the mediator flies the rewards, returns the next prize and closes)
// It shows and hides at once and plays no window sound. The window gives the lobby's objects back when it
// closes, however early.
// Template settings (layout data): _caption, _clickLabel (the hint's node) and _clickLabelText,
// _resourceTransform (the chip icon) with _resourceCanvas and _resourceGroup, _resourceCount, the reward
// views _boosterRewardView (also the template of further booster views), _hardCurRewardView and
// _infinityLivesRewardView, _backdrop, _resource (the chip's image) and the chip sprites _resourceRed,
// _resourceYellow and _resourceSeagull. The taps come from the whole window area (the backdrop).
#include <memory>
#include <string>
#include <vector>

#include "commerce/Rewards/BaseRewardView.h"
#include "commerce/Rewards/BoosterWithAmountRewardView.h"
#include "commerce/Rewards/HardCurRewardView.h"
#include "commerce/Rewards/InfinityLivesRewardView.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Settings/RewardValues.h"
#include "core/Windows/BaseWindow.h"
#include "events/CascadingAward.h"
#include "events/CascadingAwardEvent.h"
#include "events/ICascadingAwardProgress.h"
#include "events/Views/CascadingAward/CascadeProgressView.h"
#include "events/Views/Common/EventRewardView.h"
#include "events/Views/Common/EventRewardWindowOptions.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"
#include "platform/json/Fields.h"
#include "platform/skeleton/TrackEntry.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell::Events {

class EventRewardWindow : public BaseWindow, public UI::IPointerClickHandler {
public:
    static constexpr const char* Layout = "Layouts/Windows/EventRewardWindow";
    static constexpr Engine::Vector3 rewardFinalPosition{0, 280, 0};
    static constexpr float rewardAngleStep = 30;
    static constexpr const char* ChaseElementAppearSoundId = "Chase_Element_Appear";
    static constexpr const char* ChaseRewardAppearSoundId = "Chase_Reward_Appear";

    INJECT_METHOD(Inject::Optional<Audio::IAudioPlayer> audioPlayer, Inject::Optional<UI::LayoutLoader> layouts) {
        _audioPlayer = std::move(audioPlayer);
        _layouts = std::move(layouts);
    }
    void InjectFrom(Inject::Container& container) override {
        BaseWindow::InjectFrom(container);
        container.Inject(static_cast<EventRewardWindow&>(*this));
    }

    // The player takes the prize: the stage's awards.
    Engine::Event<const std::vector<CascadingAward>&> GetReward;
    // The chips are in and there is no prize.
    Engine::Event<> UpdateProgress;
    // The prize box has opened.
    Engine::Event<> BoxOpen;
    // Lives, then hard currency, then the booster groups; only with several awards.
    std::vector<Purchasing::BaseRewardView*> RewardViews;

    // Options of another kind, no progress object, or a prize or chips of an event that is no cascading
    // award are programming errors (std::bad_cast, std::invalid_argument).
    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void Show(std::function<void()> onComplete) override;
    void Hide(std::function<void()> onComplete) override;
    std::string ShowSound() const override { return {}; }
    void OnPointerClick(UI::PointerEventData& eventData) override;
    void OnClose() override;

    bool ShouldReward() const;
    bool ShouldCharge() const { return _windowOptions->ResourceCount > 0; }
    const EventRewardWindowOptions& WindowOptions() const { return *_windowOptions; }
    Engine::Node* RewardObject() const { return _windowOptions->RewardObject.Get(); }
    Engine::Node* ProgressObject() const { return _windowOptions->ProgressObject.Get(); }
    EventRewardView* RewardView() const;
    CascadeProgressView* ProgressView() const;
    const std::vector<CascadingAward>& Rewards() const { return _rewards; }
    bool CanCollect() const { return _canCollect; }
    bool CanOpen() const { return _canOpen; }
    const UI::Label& ClickLabelText() const { return *_clickLabelText; }

    Engine::Routine ShowRewardAnimation();
    void HideLabels();
    std::shared_ptr<Skeleton::TrackEntry> HideBox();
    // The next stage's prize from the centre back to its place in the bar.
    Tween::Sequence UpdateReward(const RewardValues& rewardValuePoints, const std::vector<int>& rewardValueSkins);
    // A copy of the prize display beside it, to fly in its place (none without a layout loader).
    Engine::Node* CopyRewardObject();
    // Both lobby objects stop drawing above the screen.
    void ReleaseCanvases();

    JSON_FIELDS_DERIVED(BaseWindow, _caption, _clickLabel, _clickLabelText, _resourceTransform, _resourceCanvas,
                        _resourceGroup, _resourceCount, _boosterRewardView, _hardCurRewardView,
                        _infinityLivesRewardView, _backdrop, _resource, _resourceRed, _resourceYellow, _resourceSeagull)

private:
    void InitializeRewardObject();
    void InitializeRewardViews();
    void InitializeProgressObject();
    Engine::Routine RewardAimationRoutine();
    void PlaySound(const char* soundId);
    void ReturnRewardObject();
    void GiveBackLobbyObjects();
    const ICascadingAwardProgress& Progress() const;

    UI::LayoutMember<UI::Label> _caption;
    UI::LayoutMember<Engine::Node> _clickLabel;
    UI::LayoutMember<UI::Label> _clickLabelText;
    UI::LayoutMember<Engine::Node> _resourceTransform;
    UI::LayoutMember<UI::Canvas> _resourceCanvas;
    UI::LayoutMember<UI::CanvasGroup> _resourceGroup;
    UI::LayoutMember<UI::Label> _resourceCount;
    UI::LayoutMember<Purchasing::BoosterWithAmountRewardView> _boosterRewardView;
    UI::LayoutMember<Purchasing::HardCurRewardView> _hardCurRewardView;
    UI::LayoutMember<Purchasing::InfinityLivesRewardView> _infinityLivesRewardView;
    UI::LayoutMember<UI::Image> _backdrop;
    UI::LayoutMember<UI::Image> _resource;
    std::string _resourceRed;
    std::string _resourceYellow;
    std::string _resourceSeagull;

    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    std::shared_ptr<UI::LayoutLoader> _layouts;
    std::shared_ptr<EventRewardWindowOptions> _windowOptions;
    BaseGameEvent* _gameEvent = nullptr;
    bool _canCollect = false;
    bool _canOpen = false;
    Engine::Ref<Engine::Node> _rewardObjectOriginalParent;
    Engine::Vector3 _rewardObjectOriginalPosition;
    struct Placement {
        Render::Vector2 anchorMin, anchorMax, sizeDelta, anchoredPosition;
    };
    Placement _rewardObjectHome{};  // its placement under its own parent
    Engine::Vector3 _rewardObjectHomeScale{1, 1, 1};
    Engine::Ref<UI::Canvas> _rewardObjectCanvas;
    Engine::Ref<UI::CanvasGroup> _rewardObjectGroup;
    Engine::Ref<UI::Canvas> _progressObjectCanvas;
    Engine::Ref<UI::CanvasGroup> _progressObjectGroup;
    Engine::Vector3 _progressObjectOriginalPosition;
    std::vector<CascadingAward> _rewards;
};

}  // namespace Tidewell::Events
