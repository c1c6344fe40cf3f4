/*
 * Deals the bag out to the day cards and drives the collection as a chain of callbacks: button,
 * arrow flight, points bar, then the events that take the bonus and send the rewards flying.
 * Initialize must run before Show, Hide or a press, since it finds the canvas group that the fades
 * use and stores the options that decide today's card. The callbacks hold the window through a
 * Ref, because they can fire after it has gone.
 */
#include "lobby/DailyBonus/DailyBonusWindow.h"

#include <cstddef>
#include <typeinfo>

#include "commerce/Fly/FlyAlpha.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<DailyBonusWindow> registration;

constexpr double ShowSeconds = 0.1;
constexpr double HideSeconds = 0.2;
constexpr float ShowFrom = 0.1f;
}  // namespace

void DailyBonusWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    BaseWindow::Initialize(options);
    _windowOptions = std::dynamic_pointer_cast<DailyBonusWindowOptions>(options);
    if (!_windowOptions) throw std::bad_cast();
    // The bag is copied into the window, so later changes to the options' bag don't reach the
    // cards or TodayCard.
    _dailyBonuses = _windowOptions->DailyBonuses;
    _canvasGroup = GetComponent<UI::CanvasGroup>();
    if (_canvasGroup == nullptr) _canvasGroup = &GetNode().AddComponent<UI::CanvasGroup>();
    _buttonClick = _button->OnClick().AddListener([this] {
        // Switched off before the animation starts, so a second press can't start a second
        // collection.
        _button->SetInteractable(false);
        ShowRewardingAnimation();
    });
    const int today = _windowOptions->CurrentDay;
    const DailyBonus::Reward none;
    for (std::size_t j = 0; j < _dayCardViews.size(); ++j) {
        // Card index and CurrentDay both count from 0, and only the label adds 1. With CurrentDay
        // 2, cards 0 and 1 are past and card 2 reads "Day 3" as today. Cards beyond the end of the
        // bag get an empty reward.
        const auto day = static_cast<int>(j);
        const DailyBonus::Reward& reward = j < _dailyBonuses.Rewards.size() ? _dailyBonuses.Rewards[j] : none;
        _dayCardViews[j]->Initialize(day + 1, reward, day == today, day < today);
    }
    // Nothing to collect: the take would grant nothing either.
    if (TodayCard() == nullptr) _button->SetInteractable(false);
}

// Today needs both a card and a reward at its index. Before Initialize there are no options, so
// the day is -1 and the result null.
DailyBonusDayCardView* DailyBonusWindow::TodayCard() const {
    const int today = _windowOptions ? _windowOptions->CurrentDay : -1;
    if (today < 0 || static_cast<std::size_t>(today) >= _dayCardViews.size() ||
        static_cast<std::size_t>(today) >= _dailyBonuses.Rewards.size())
        return nullptr;
    return &*_dayCardViews[static_cast<std::size_t>(today)];
}

void DailyBonusWindow::InitializeByMediator(const std::vector<DailyBonus::Reward>& rewards,
                                            const std::vector<int>& points, int currentPoints) {
    _dailyBonusAdditionalView->Initialize(rewards, points, currentPoints);
    if (_audioPlayer) _audioPlayer->Play(OpenJingleSoundId, false, false);
}

Tween::Handle DailyBonusWindow::Fade(float from, float to, double seconds, std::function<void()> onComplete) {
    // The previous fade is stopped before the alpha is set, so that two tweens never drive the
    // same group.
    _fade.Kill();
    _canvasGroup->SetAlpha(from);
    return Purchasing::FlyAlpha::FadeWindow(*_canvasGroup, GetNode(), to, seconds, std::move(onComplete));
}

void DailyBonusWindow::Show(std::function<void()> onComplete) {
    _fade = Fade(ShowFrom, 1, ShowSeconds, std::move(onComplete));
    PlayShowSound();
}

void DailyBonusWindow::Hide(std::function<void()> onComplete) {
    // Starts from the current alpha, so hiding a window that is still fading in doesn't make it
    // jump: from 0.4 it goes to 0 over the full 0.2 s.
    _fade = Fade(_canvasGroup->Alpha(), 0, HideSeconds, std::move(onComplete));
    PlayHideSound();
}

void DailyBonusWindow::ShowRewardingAnimation() {
    ShowCheck();
    if (_audioPlayer) _audioPlayer->Play(TapSoundId, false, false);
}

void DailyBonusWindow::ShowCheck() {
    DailyBonusDayCardView* today = TodayCard();
    if (today == nullptr) return;
    Engine::Ref<DailyBonusWindow> self(this);
    today->StartArrowFlyAnimation(&_dailyBonusAdditionalView->GetArrowTarget(), [self] {
        if (self) self->OnArrowAnimationComplete();
    });
}

void DailyBonusWindow::OnArrowAnimationComplete() {
    Engine::Ref<DailyBonusWindow> self(this);
    _dailyBonusAdditionalView->ProgressBarAddPoint([self] {
        if (!self) return;
        // BasketClicked goes first so that its listener takes the bonus before the rewards fly.
        // TodayCard reads the window's own options, not the player, so it doesn't depend on the
        // player's day moving on.
        self->BasketClicked.Raise();
        if (DailyBonusDayCardView* today = self->TodayCard()) today->CollectBonus.Raise();
    });
    if (_audioPlayer) _audioPlayer->Play(ArrowAccureSoundId, false, false);
}

}  // namespace Tidewell::Meta
