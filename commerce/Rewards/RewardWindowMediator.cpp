/*
 * Plays the take of a reward window as one routine. OnRegister ties the view's GetReward event to
 * OnGetReward, which starts SpawnBonusesRoutine, and that runs its steps in a fixed order: box,
 * OnSubmit, flights, close. The _rewardTaken flag is never reset, so one mediator serves one take.
 */
#include "commerce/Rewards/RewardWindowMediator.h"

#include "platform/engine/Node.h"
#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Purchasing {

namespace {
const UI::ComponentRegistration<RewardWindowMediator> registration;
}  // namespace

void RewardWindowMediator::OnRegister() {
    _connections.Add(View->GetReward.Add([this] { OnGetReward(); }));
}

void RewardWindowMediator::OnGetReward() { StartRoutine(SpawnBonusesRoutine()); }

Engine::Routine RewardWindowMediator::SpawnBonusesRoutine() {
    if (_rewardTaken) co_return;
    // Set before the first co_await, so a second press during the one-second wait cannot run
    // OnSubmit again.
    _rewardTaken = true;

    const RewardWindowOptions& options = View->WindowOptions();
    if (!options.WithoutGiftBox) {
        View->HideBox();
        co_await Engine::WaitRealSeconds{1};
    }
    if (options.OnSubmit) options.OnSubmit();

    if (options.WithBonusesAnimation) {
        // A copy, so a signal handler that changes View->RewardViews cannot disturb the loop's
        // count or indexes.
        const std::vector<BaseRewardView*> views = View->RewardViews;
        const auto count = static_cast<int>(views.size());
        for (int i = 0; i < count; ++i) {
            BaseRewardView& view = *views[i];
            view.PrepareForCollection();
            FlyObjectView& flight = _flyObjectViewFactory->Create();
            // With three rewards the delays are 0.18, 0.09 and 0 s for indexes 0, 1 and 2.
            flight.Initialize(view.GetNode(), {0, 0}, 1, static_cast<float>(count - 1 - i) * 0.09f, std::nullopt);
            if (dynamic_cast<HardCurRewardView*>(&view) != nullptr) {
                _hardCurrencyBonusCollectSignal->Fire(options.HardCurrency, &flight);
            } else if (dynamic_cast<InfinityLivesRewardView*>(&view) != nullptr) {
                _healthBonusCollectSignal->Fire(&flight);
            } else {
                _boosterBonusCollectSignal->Fire(&flight);
            }
        }
        // The views now belong to their flights.
        View->RewardViews.clear();
    }
    View->Close();
}

}  // namespace Tidewell::Purchasing
