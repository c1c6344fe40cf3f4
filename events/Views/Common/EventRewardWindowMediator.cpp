/*
 * Turns the window's two notices into its ending. A take passes through OnGetReward to the single
 * or the multiple path, and each path that launches flights subscribes UpdateEventProgressRoutine
 * to one flight's collect event, so the closing steps wait for the prize to land. Two flags keep
 * the sequence from running twice: _rewardTaken guards the take and _progressUpdated guards the
 * ending. Where there is nothing to fly, the ending starts directly.
 */
#include "events/Views/Common/EventRewardWindowMediator.h"

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/skeleton/WaitForAnimationComplete.h"
#include "platform/tween/WaitForCompletion.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<EventRewardWindowMediator> registration;
}  // namespace

void EventRewardWindowMediator::OnRegister() {
    _connections.Add(View->GetReward.Add([this](const std::vector<CascadingAward>& rewards) { OnGetReward(rewards); }));
    _connections.Add(View->UpdateProgress.Add([this] { OnUpdateProgress(); }));
}

void EventRewardWindowMediator::OnGetReward(const std::vector<CascadingAward>& rewards) {
    // Once a path below has set the flag, further takes are dropped, so OnSubmit does not grant
    // again.
    if (_rewardTaken) return;
    if (rewards.empty()) {
        // Nothing is known to hand out: no grant, no flight of nothing.
        Engine::Log::Error("The event reward window was asked to hand out a prize it does not know");
        _rewardTaken = true;
        View->ReleaseCanvases();
        View->Close();
        return;
    }
    View->HideLabels();
    const EventRewardWindowOptions& options = View->WindowOptions();
    if (options.OnSubmit) options.OnSubmit();
    if (rewards.size() > 1) StartRoutine(MultipleRewardsRoutine());
    else GetSingleReward(options);
}

void EventRewardWindowMediator::GetSingleReward(const EventRewardWindowOptions& options) {
    _rewardTaken = true;
    Engine::Node* reward = View->RewardObject();
    if (reward == nullptr) return;
    Engine::Node* flown = View->CopyRewardObject();
    // Hidden only after the copy is made, so the prize is not seen both in its place and in
    // flight.
    reward->SetActive(false);
    if (flown == nullptr) {
        StartRoutine(UpdateEventProgressRoutine());
        return;
    }
    Purchasing::FlyObjectView& flight = _flyObjectViewFactory->Create();
    flight.Initialize(*flown, {0, 0}, 0.4f, 0.1f, std::nullopt);
    // Subscribed before the signal fires, so a collect raised during the launch is not missed.
    _connections.Add(flight.OnAnimationCollect.Add([this] { StartRoutine(UpdateEventProgressRoutine()); }));
    // The signal decides where the flight goes. Boosters are the remaining case and are not tested
    // for; only hard currency sends its amount along.
    if (options.HardCurrency != 0) _hardCurrencyBonusCollectSignal->Fire(options.HardCurrency, &flight);
    else if (options.InfinityLives != 0) _healthBonusCollectSignal->Fire(&flight);
    else _boosterBonusCollectSignal->Fire(&flight);
}

Engine::Routine EventRewardWindowMediator::MultipleRewardsRoutine() {
    _rewardTaken = true;
    // The views leave only after the box has closed; a null entry means there is no animation to
    // wait for.
    if (std::shared_ptr<Skeleton::TrackEntry> closing = View->HideBox())
        co_await Skeleton::WaitForAnimationComplete(closing);
    const EventRewardWindowOptions& options = View->WindowOptions();
    const std::vector<Purchasing::BaseRewardView*> views = View->RewardViews;
    const auto count = static_cast<int>(views.size());
    if (count == 0) {
        StartRoutine(UpdateEventProgressRoutine());
        co_return;
    }
    for (int i = 0; i < count; ++i) {
        Purchasing::BaseRewardView& view = *views[i];
        view.PrepareForCollection();
        Purchasing::FlyObjectView& flight = _flyObjectViewFactory->Create();
        // The delay falls with the index: three views get 0.18, 0.09 and 0 s. The last view
        // therefore starts first, which is why its collect event is the one that starts the
        // ending.
        flight.Initialize(view.GetNode(), {0, 0}, 1, static_cast<float>(count - 1 - i) * 0.09f, std::nullopt);
        if (i == count - 1)
            _connections.Add(flight.OnAnimationCollect.Add([this] { StartRoutine(UpdateEventProgressRoutine()); }));
        if (dynamic_cast<Purchasing::HardCurRewardView*>(&view) != nullptr) {
            _hardCurrencyBonusCollectSignal->Fire(options.HardCurrency, &flight);
        } else if (dynamic_cast<Purchasing::InfinityLivesRewardView*>(&view) != nullptr) {
            _healthBonusCollectSignal->Fire(&flight);
        } else {
            _boosterBonusCollectSignal->Fire(&flight);
        }
    }
    // The views now belong to their flights.
    View->RewardViews.clear();
}

Engine::Routine EventRewardWindowMediator::UpdateEventProgressRoutine() {
    if (_progressUpdated) co_return;
    // Set before the first wait, so a second call returns at once instead of moving the prize
    // again.
    _progressUpdated = true;
    co_await Tween::WaitForCompletion{View->UpdateReward(_settings->RewardValuePoints, _settings->RewardValueSkins)};
    View->ReleaseCanvases();
    // The list opens only over a gift box.
    if (EventRewardView* reward = View->RewardView(); reward != nullptr && View->Rewards().size() > 1)
        reward->EnableTooltip();
    const EventRewardWindowOptions& options = View->WindowOptions();
    // Runs before Close because the options belong to the window.
    if (options.OnComplete) options.OnComplete();
    View->Close();
}

// The path without a prize: neither OnSubmit nor OnComplete runs here.
void EventRewardWindowMediator::OnUpdateProgress() {
    View->ReleaseCanvases();
    View->Close();
}

}  // namespace Tidewell::Events
