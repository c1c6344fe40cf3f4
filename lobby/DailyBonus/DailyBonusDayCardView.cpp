/*
 * Sets the look of a day's card and, on collect, plays the coroutine that prepares the arrow and
 * hands it over through OnStartArrowFly. Initialize comes first, because it fills the booster view
 * that the coroutine later collects. The completion callback isn't called here: it travels with
 * the event to the listener that flies the arrow, so without a listener the collection goes no
 * further.
 */
#include "lobby/DailyBonus/DailyBonusDayCardView.h"

#include "commerce/Fly/FlyAlpha.h"
#include "core/Localization/T.h"
#include "platform/engine/Node.h"
#include "platform/engine/Waits.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/WaitForCompletion.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<DailyBonusDayCardView> registration;

// Today's card draws above its neighbours while it shakes.
constexpr const char* TodayLayer = "UI";
constexpr int TodayOrder = 10;
}  // namespace

// The two flags are tested separately, so with both set the past tints would replace today's while
// the raised sorting stayed. With neither set the card keeps its layout colours.
void DailyBonusDayCardView::Initialize(int day, const DailyBonus::Reward& reward, bool isToday, bool isPast) {
    SetDayText(day);
    // Clearing first keeps a second call from listing the same booster view twice.
    _rewardViews.clear();
    _booster->Initialize(reward);
    _rewardViews.push_back(&*_booster);
    if (isToday) ShowToday();
    if (isPast) {
        ShowPastImages();
        Purchasing::FlyAlpha::Set(*_dayText, 0.5f);
        _booster->ShowPast();
    }
}

void DailyBonusDayCardView::SetDayText(int day) { _dayText->SetText(Localization::T::GetString("Day {0}", day)); }

void DailyBonusDayCardView::ShowToday() {
    _backGround->SetColor(_backGroundToday);
    _backGroundPlate->SetColor(_backGroundPlateToday);
    if (_shine) _shine->SetActive(true);
    _canvas->SetOverrideSorting(true);
    _canvas->SetSortingLayerName(TodayLayer);
    _canvas->SetSortingOrder(TodayOrder);
}

void DailyBonusDayCardView::ShowPastImages() {
    _backGround->SetColor(_backGroundPast);
    _backGroundPlate->SetColor(_backGroundPlatePast);
}

void DailyBonusDayCardView::StartArrowFlyAnimation(Engine::Node* target, std::function<void()> onComplete) {
    // The routine runs on after this call returns, so it holds the target through a Ref instead of
    // the raw pointer.
    StartRoutine(StartArrowFlyAnimationRoutine(Engine::Ref<Engine::Node>(target), std::move(onComplete)));
}

Engine::Routine DailyBonusDayCardView::StartArrowFlyAnimationRoutine(Engine::Ref<Engine::Node> target,
                                                                     std::function<void()> onComplete) {
    if (_uiParticle) {
        _uiParticle->Stop();
        _uiParticle->Play();
    }
    _booster->Collect();
    // The punch starts before the half-second wait and is awaited after it, so the two overlap:
    // the arrow leaves after the longer of them, not after their sum.
    Tween::Handle punch = Tween::PunchScale(*_arrow, 0.15f, 1, 4, 1).SetTarget(*_arrow);
    co_await Engine::WaitSeconds{0.5f};
    _booster->HideAmount();
    _arrow->SetActive(true);
    Tween::WaitForCompletion punched(punch);
    co_await punched;
    OnStartArrowFly.Raise(target.Get(), std::move(onComplete));
}

}  // namespace Tidewell::Meta
