#pragma once
// The window the lobby features, the live events and the developer panels open to hand over a reward: a
// gift box that opens on a tap, the rewards in a fan above it under a caption that flies in two letters
// at a time, and on the next tap the take (GetReward; the mediator grants and launches the flights).
// The window never changes the profile.
//   prepared --Show--> shown --tap--> opening --fan done--> open --tap--> taken (the mediator closes it)
// Without a gift box it is open from Initialize on. The fades, the box and the fan run on the unscaled
// clock, like every window's animation.
// Template settings (layout data): _boosterRewardView (also the template of further booster views),
// _hardCurRewardView, _infinityLivesRewardView, _clickLabel (the hint's fade group), _clickLabelText,
// _giftBox (the box's node) and _giftBoxSkeleton (its skeleton resource), _shadowBackground, _caption
// (the caption's node, transparent at rest) and _captionText (its label). The taps come from the whole
// window area: the layout puts a raycast target under it (the shade).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commerce/Rewards/BaseRewardView.h"
#include "commerce/Rewards/BoosterWithAmountRewardView.h"
#include "commerce/Rewards/HardCurRewardView.h"
#include "commerce/Rewards/InfinityLivesRewardView.h"
#include "commerce/Rewards/RewardWindowOptions.h"
#include "core/Windows/BaseWindow.h"
#include "platform/engine/Event.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"
#include "platform/json/Fields.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/skeleton/TrackEntry.h"
#include "platform/tween/Handle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Purchasing {

class RewardWindow : public BaseWindow, public UI::IPointerClickHandler {
public:
    static constexpr const char* Layout = "Layouts/Windows/RewardWindow";
    static constexpr Engine::Vector3 rewardFinalPosition{0, 280, 0};
    static constexpr Engine::Vector3 captionFinalPosition{0, 450, 0};
    static constexpr float rewardAngleStep = 30;

    INJECT_METHOD(Inject::Optional<Engine::Resources> resources, Inject::Optional<UI::LayoutLoader> layouts) {
        _resources = std::move(resources);
        _layouts = std::move(layouts);
    }
    void InjectFrom(Inject::Container& container) override {
        BaseWindow::InjectFrom(container);
        container.Inject(static_cast<RewardWindow&>(*this));
    }

    // The player takes the rewards.
    Engine::Event<> GetReward;
    // The box has opened.
    Engine::Event<> BoxOpen;
    // Lives, then hard currency, then the booster groups: the order of the fan and of the flights.
    std::vector<BaseRewardView*> RewardViews;

    // Options of another kind are a programming error: std::bad_cast.
    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void Show(std::function<void()> onComplete) override;
    void Hide(std::function<void()> onComplete) override;
    void OnPointerClick(UI::PointerEventData& eventData) override;

    std::shared_ptr<Skeleton::TrackEntry> HideBox();
    void PrepareCaption();
    void ShowCaption();
    // Leaves only this fragment's characters visible; returns where the next fragment begins.
    static int PrepareCaptionFragment(UI::Label& label, int position);
    Engine::Routine ShowRewardAnimation();

    const RewardWindowOptions& WindowOptions() const { return *_windowOptions; }
    bool CanOpen() const { return _canOpen; }
    bool CanClose() const { return _canClose; }
    const std::vector<Engine::Node*>& Captions() const { return _captionNodes; }
    Skeleton::SkeletonGraphic* GiftBox() const { return _giftBoxAnimation; }

    JSON_FIELDS_DERIVED(BaseWindow, _boosterRewardView, _hardCurRewardView, _infinityLivesRewardView, _clickLabel,
                        _clickLabelText, _giftBox, _giftBoxSkeleton, _shadowBackground, _caption, _captionText)

private:
    void PlaceWithoutBox(BaseRewardView& view);
    void AddBoosterViews();
    void LoadGiftBox();

    UI::LayoutMember<BoosterWithAmountRewardView> _boosterRewardView;
    UI::LayoutMember<HardCurRewardView> _hardCurRewardView;
    UI::LayoutMember<InfinityLivesRewardView> _infinityLivesRewardView;
    UI::LayoutMember<UI::CanvasGroup> _clickLabel;
    UI::LayoutMember<UI::Label> _clickLabelText;
    UI::LayoutMember<Engine::Node> _giftBox;
    std::string _giftBoxSkeleton;
    UI::LayoutMember<UI::Image> _shadowBackground;
    UI::LayoutMember<Engine::Node> _caption;
    UI::LayoutMember<UI::Label> _captionText;

    std::shared_ptr<Engine::Resources> _resources;
    std::shared_ptr<UI::LayoutLoader> _layouts;
    Skeleton::SkeletonGraphic* _giftBoxAnimation = nullptr;
    std::vector<Engine::Node*> _captionNodes;  // _captions: the fragments, the first being _caption
    std::shared_ptr<RewardWindowOptions> _windowOptions;
    UI::CanvasGroup* _canvasGroup = nullptr;
    Tween::Handle _fade;
    bool _canOpen = false;
    bool _canClose = false;
};

}  // namespace Tidewell::Purchasing
