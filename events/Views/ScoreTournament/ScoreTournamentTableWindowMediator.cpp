/*
 * Connects the table window to the tournament: registration subscribes to updates and buttons,
 * collects the rewards by rank, fills the table and starts the timer. A later ranked update
 * redraws the table and may push the reward window. The event is asked for again on each tick and
 * never kept, since it can end while the table is open.
 */
#include "events/Views/ScoreTournament/ScoreTournamentTableWindowMediator.h"

#include <algorithm>
#include <map>

#include "commerce/Rewards/RewardWindow.h"
#include "events/Views/Common/RankedTableMediation.h"
#include "events/Views/ScoreTournament/ScoreTournamentInfoWindow.h"
#include "events/Views/ScoreTournament/ScoreTournamentRewardOptions.h"
#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<ScoreTournamentTableWindowMediator> registration;
}  // namespace

void ScoreTournamentTableWindowMediator::OnRegister() {
    // Subscribed before the event is looked up, so the buttons and updates work even when there is
    // no tournament to fill the table with.
    _connections.Add(_rankedEventUpdateSignal->Subscribe(
        [this](const std::shared_ptr<BaseRankedEvent>& gameEvent) { OnRankedEventUpdate(gameEvent); }));
    _connections.Add(View->InfoButtonClicked.Add([this] { OnInfoButtonClicked(); }));
    _connections.Add(View->SelfProfileButtonClicked.Add([this] { OnSelfProfileButtonClicked(); }));
    auto* gameEvent = _eventsManager->GetEvent<ScoreTournamentEvent>();
    if (gameEvent == nullptr) return;
    std::map<int, EventReward> rewardsByRank;
    // The place comes with the settings: a table never runs to more ranks than this.
    const int paidRanks = std::min(gameEvent->Settings.ConsolationPlace, MaxPaidRank + 1);
    // The consolation place itself is left out: a place of 101 gives ranks 1 to 100, and 5000 is
    // capped to 1 to 1000. A place of 1 or less gives an empty map.
    for (int rank = 1; rank < paidRanks; ++rank) rewardsByRank.emplace(rank, gameEvent->GetEventRewardByRank(rank));
    View->InitializeByMediator(_player->Id, _player->Name(), _player->Avatar(), gameEvent->SyncInProgress,
                               gameEvent->Settings.ConsolationPlace, gameEvent->GetActiveStateRemainingTime(),
                               gameEvent->LeaderBoard, std::move(rewardsByRank));
    // The routine draws at once and then every second, until the event is gone.
    StartRoutine(TickRoutine());
}

Engine::Routine ScoreTournamentTableWindowMediator::TickRoutine() {
    while (true) {
        auto* gameEvent = _eventsManager->GetEvent<ScoreTournamentEvent>();
        if (gameEvent == nullptr) co_return;
        View->UpdateTimer(gameEvent->GetActiveStateRemainingTime());
        co_await Engine::WaitSeconds{1};
    }
}

void ScoreTournamentTableWindowMediator::OnRankedEventUpdate(const std::shared_ptr<BaseRankedEvent>& gameEvent) {
    // Null means the update gave no tournament to go on with, so no reward is looked for.
    auto* tournament = RankedTableMediation::RedrawAfterSync<ScoreTournamentEvent>(*View, gameEvent);
    if (tournament == nullptr) return;
    // Captured by value, so submitting the reward window works even after this table and its
    // mediator are closed.
    auto take = _takeEventRewardSignal;
    auto options =
        ScoreTournamentRewardOptions::Make(*tournament, [take] { take->Fire(&typeid(ScoreTournamentEvent)); });
    // Make returns null for a qualification reward still to be taken, and then only the table is
    // redrawn.
    if (options != nullptr) _pushWindowSignal->Fire(WindowType<Purchasing::RewardWindow>(), options);
}

void ScoreTournamentTableWindowMediator::OnInfoButtonClicked() {
    // The rules replace the table: they are pushed first, and the table closes after.
    _pushWindowSignal->Fire(WindowType<ScoreTournamentInfoWindow>(), WindowOptions::Empty());
    View->Close();
}

void ScoreTournamentTableWindowMediator::OnSelfProfileButtonClicked() {
    RankedTableMediation::OpenEditProfile(*View, _openEditProfileWindowSignal);
}

}  // namespace Tidewell::Events
