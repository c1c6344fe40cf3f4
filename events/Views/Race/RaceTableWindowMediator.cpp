/*
 * Gathers the player, prizes, connection state and leaderboard for a single fill of the table,
 * then keeps only the timer up to date. The race pointer is looked up once and reused by each
 * tick.
 */
#include "events/Views/Race/RaceTableWindowMediator.h"

#include "events/Views/Common/RankedTableMediation.h"
#include "events/Views/Race/RaceInfoWindow.h"
#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<RaceTableWindowMediator> registration;
}  // namespace

void RaceTableWindowMediator::OnRegister() {
    _connections.Add(View->InfoButtonClicked.Add([this] { OnInfoButtonClicked(); }));
    _connections.Add(View->SelfProfileButtonClicked.Add([this] { OnSelfProfileButtonClicked(); }));
    // The manager keeps every event it built for its whole life, which outlasts the lobby's windows.
    _race = _eventsManager->GetEvent<RaceEvent>();
    // The buttons are already connected at this point, so they respond even without a race; the
    // table and the ticks need one.
    if (_race == nullptr) return;
    RaceTableWindow::RewardsByRank prizes;
    // A rank without a reward gets no entry: rewards for ranks 1 and 3 alone give a map with just
    // those two keys.
    for (int rank = 1; rank <= 3; ++rank)
        if (std::optional<EventReward> reward = _race->GetEventRewardByRank(rank)) prizes.emplace(rank, *reward);
    // The connection is sampled once, here; the ticks do not look at it again, so a later change
    // does not redraw the table.
    const bool online = _device->InternetReachability() != Engine::Reachability::NotReachable;
    View->InitializeByMediator(_player->Id, _player->Name(), online, _race->GetActiveStateRemainingTime(),
                               _race->LeaderBoard, std::move(prizes));
    // Started after the null check because TickRoutine uses _race unchecked.
    StartRoutine(TickRoutine());
}

Engine::Routine RaceTableWindowMediator::TickRoutine() {
    while (true) {
        View->UpdateTimer(_race->GetActiveStateRemainingTime());
        co_await Engine::WaitSeconds{1};
    }
}

void RaceTableWindowMediator::OnInfoButtonClicked() {
    _pushWindowSignal->Fire(WindowType<RaceInfoWindow>(), WindowOptions::Empty());
    View->Close();
}

void RaceTableWindowMediator::OnSelfProfileButtonClicked() {
    // The profile signal is injected as optional and is handed to the shared helper as it is.
    RankedTableMediation::OpenEditProfile(*View, _profileWindowSignal);
}

}  // namespace Tidewell::Events
