#pragma once
// The moves-chest bar that windows carry: the count reached over the count needed ("4/10") on a yellow bar,
// or, once the chest is full, a green full bar and the reward label. A chest icon can fly into it from any
// point and nudge the chest picture on landing. The window that carries it drives it.
// Injected: FlyingCaseMovesView::Factory (bound by the scenes that carry the panel).
// Settings (layout data): _slider, _chestIcon, _countLabel, _rewardLabel, _yellowProgressBar,
// _greenProgressBar.
#include <functional>
#include <memory>

#include "commerce/Fly/FlyingCaseMovesView.h"
#include "core/Views/View.h"
#include "platform/engine/Vector3.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/tween/Handle.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Tidewell::Purchasing {

class WindowMovesChestPanelView : public View, public Inject::IInjectable {
public:
    // Where a flying chest lands, in the panel's own coordinates: left of its centre.
    static constexpr Engine::Vector3 FlyTargetOffset{-90, 0, 0};
    static constexpr double BarSeconds = 0.2;

    INJECT_METHOD(std::shared_ptr<FlyingCaseMovesView::Factory> flyingCaseStarViewFactory) {
        _flyingCaseStarViewFactory = std::move(flyingCaseStarViewFactory);
    }
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    void Initialize(int starsPerChest, int totalStarsAmount);
    // At once with force, else the bar moves for 0.2 s.
    void UpdateState(int totalStarsAmount, bool force);
    // `onComplete` runs when the icon lands, as the chest's nudge starts.
    void PlayCollectStarsAnimation(Engine::Vector3 startPosition, std::function<void()> onComplete);

    JSON_FIELDS(_slider, _chestIcon, _countLabel, _rewardLabel, _yellowProgressBar, _greenProgressBar)

private:
    void UpdateElementsConfiguration(bool force);
    void NudgeChest();

    std::shared_ptr<FlyingCaseMovesView::Factory> _flyingCaseStarViewFactory;
    UI::LayoutMember<UI::Slider> _slider;
    UI::LayoutMember<UI::Image> _chestIcon;
    UI::LayoutMember<UI::Label> _countLabel;
    UI::LayoutMember<UI::Label> _rewardLabel;
    UI::LayoutMember<UI::Image> _yellowProgressBar;
    UI::LayoutMember<UI::Image> _greenProgressBar;
    int _starsPerChest = 0;
    int _totalStarsAmount = 0;
    Tween::Handle _barTween;
    Tween::Handle _nudge;
};

}  // namespace Tidewell::Purchasing
