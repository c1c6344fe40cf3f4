/*
 * Wires the result window's buttons to the view and the prize hand-out, fills the window once from
 * the tournament, and runs the two ways a prize leaves it. Submit only tells the view to take the
 * reward; nothing is granted until the view raises GetReward, when OnGetReward picks the single
 * consolation flight or the routine that flies several items. Both paths share _rewardTaken, so
 * whichever starts first shuts out the other and any repeat.
 */
#include "events/Views/StarTournament/StarTournamentRewardingWindowMediator.h"

#include "events/Views/Common/RankedTableMediation.h"
#include "events/Views/StarTournament/StarTournamentTableWindowMediator.h"
#include "platform/skeleton/WaitForAnimationComplete.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<StarTournamentRewardingWindowMediator> registration;
}  // namespace

void StarTournamentRewardingWindowMediator::OnRegister() {
    _connections.Add(_rankedEventUpdateSignal->Subscribe(
        [this](const std::shared_ptr<BaseRankedEvent>& gameEvent) { OnRankedEventUpdate(gameEvent); }));
    _connections.Add(View->SelfProfileButtonClicked.Add([this] { OnSelfProfileButtonClicked(); }));
    _connections.Add(View->ContinueButtonClicked.Add([this] { View->Close(); }));
    _connections.Add(View->SubmitButtonClicked.Add([this] { TakeReward(); }));
    _connections.Add(View->OpenButtonClicked.Add([this] { View->OpenReward(); }));
    _connections.Add(View->GetReward.Add([this] { OnGetReward(); }));

    // The handlers above are connected before this lookup, so without a tournament the window
    // stays unfilled but its continue button still closes it.
    auto* gameEvent = _eventsManager->GetEvent<StarTournamentEvent>();
    if (gameEvent == nullptr) return;
    // This place splits the prizes: if it is 4, TournamentRewardsByRank covers ranks 1 to 3 and
    // the prize of rank 4 is passed separately as the consolation.
    const int consolationPlace = gameEvent->Settings.ConsolationPlace;
    View->InitializeByMediator(
        _player->Id, _player->Name(), _device->InternetReachability() != Engine::Reachability::NotReachable,
        gameEvent->SyncedInRewarding, gameEvent->SyncInProgress, consolationPlace,
        gameEvent->GetActiveStateRemainingTime(), gameEvent->LeaderBoard, TournamentRewardsByRank(*gameEvent),
        gameEvent->GetEventRewardByRank(consolationPlace), gameEvent->RankRewardRecieved);
}

void StarTournamentRewardingWindowMediator::OnRankedEventUpdate(const std::shared_ptr<BaseRankedEvent>& gameEvent) {
    RankedTableMediation::RedrawAfterSync<StarTournamentEvent>(*View, gameEvent);
}

bool StarTournamentRewardingWindowMediator::IsConsolationReward() {
    auto* gameEvent = _eventsManager->GetEvent<StarTournamentEvent>();
    if (gameEvent == nullptr || !gameEvent->GetEventReward()) return false;
    // A qualification reward still due comes first.
    if (gameEvent->QualificationPassed() && !gameEvent->QualificationRewardRecieved) return false;
    // With a consolation place of 4, rank 3 gives false while ranks 4 and 5 give true.
    return gameEvent->UserRank() >= gameEvent->Settings.ConsolationPlace;
}

void StarTournamentRewardingWindowMediator::TakeReward() {
    // The second test keeps the consolation path once the view holds such a prize, whatever the
    // event reports by then.
    if (IsConsolationReward() || View->ConsolationRewardView() != nullptr) View->TakeConsolationReward();
    else View->TakeReward();
}

void StarTournamentRewardingWindowMediator::OnGetReward() {
    if (View->ConsolationRewardView() != nullptr) SpawnConsolationBonus();
    else StartRoutine(SpawnBonusesRoutine());
}

Engine::Routine StarTournamentRewardingWindowMediator::SpawnBonusesRoutine() {
    // Set before the first co_await, the flag makes a second GetReward end here even while the box
    // is still closing.
    if (_rewardTaken) co_return;
    _rewardTaken = true;
    // A null entry means there is no closing animation to wait for, and the grant follows at once.
    if (std::shared_ptr<Skeleton::TrackEntry> closing = View->HideBox())
        co_await Skeleton::WaitForAnimationComplete(closing);
    _takeEventRewardSignal->Fire(&typeid(StarTournamentEvent));
    const std::vector<Purchasing::BaseRewardView*> views = View->RewardViews;
    const auto count = static_cast<int>(views.size());
    for (int i = 0; i < count; ++i) {
        Purchasing::FlyObjectView& flight = _flyObjectViewFactory->Create();
        // The fourth argument drops by 0.09 per item, so three views get 0.18, 0.09 and 0.
        flight.Initialize(views[i]->GetNode(), {0, 0}, 1, static_cast<float>(count - 1 - i) * 0.09f, std::nullopt);
        Fly(*views[i], flight);
    }
    // The views now belong to their flights.
    View->RewardViews.clear();
    View->Close();
}

void StarTournamentRewardingWindowMediator::SpawnConsolationBonus() {
    if (_rewardTaken) return;
    _rewardTaken = true;
    _takeEventRewardSignal->Fire(&typeid(StarTournamentEvent));
    // The grant has already been fired, so a missing prize view costs only the flight and the
    // window still closes.
    if (Purchasing::BaseRewardView* prize = View->ConsolationRewardView()) {
        Purchasing::FlyObjectView& flight = _flyObjectViewFactory->Create();
        flight.Initialize(prize->GetNode(), {0, 0}, 0.65f, 0, std::nullopt);
        Fly(*prize, flight);
    }
    View->Close();
}

// Prepares the item, then picks the collect signal by its runtime type; whatever is neither hard
// currency nor infinite lives goes to the booster signal.
void StarTournamentRewardingWindowMediator::Fly(Purchasing::BaseRewardView& view, Purchasing::FlyObjectView& flight) {
    view.PrepareForCollection();
    if (dynamic_cast<Purchasing::HardCurRewardView*>(&view) != nullptr)
        _hardCurrencyBonusCollectSignal->Fire(View->HardCurrency(), &flight);
    else if (dynamic_cast<Purchasing::InfinityLivesRewardView*>(&view) != nullptr)
        _healthBonusCollectSignal->Fire(&flight);
    else _boosterBonusCollectSignal->Fire(&flight);
}

void StarTournamentRewardingWindowMediator::OnSelfProfileButtonClicked() {
    RankedTableMediation::OpenEditProfile(*View, _openEditProfileWindowSignal);
}

}  // namespace Tidewell::Events
