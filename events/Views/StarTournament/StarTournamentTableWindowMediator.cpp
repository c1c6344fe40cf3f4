/*
 * Drives the table window from the running tournament and supplies the prize list that the result
 * window uses too. Registration connects the handlers, fills the view once and starts the
 * countdown; after that, sync updates redraw the table and may queue the reward window. The reward
 * itself is granted only from that window's callback.
 */
#include "events/Views/StarTournament/StarTournamentTableWindowMediator.h"

#include "commerce/Rewards/RewardWindow.h"
#include "core/Localization/T.h"
#include "events/Views/Common/EventsRewardWindowHelper.h"
#include "events/Views/Common/RankedTableMediation.h"
#include "events/Views/StarTournament/StarTournamentInfoWindow.h"
#include "platform/engine/Routine.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<StarTournamentTableWindowMediator> registration;
}  // namespace

StarTournamentTable::RewardsByRank TournamentRewardsByRank(const StarTournamentEvent& gameEvent) {
    StarTournamentTable::RewardsByRank rewards;
    // Starts at 1 and stops before the consolation place: a place of 4 yields ranks 1, 2 and 3,
    // and a place of 1 yields an empty map.
    for (int rank = 1; rank < gameEvent.Settings.ConsolationPlace; ++rank)
        rewards.emplace(rank, gameEvent.GetEventRewardByRank(rank));
    return rewards;
}

// GetEvent gives a raw pointer, so the owning shared pointer is found by searching the actual
// events for the same object. An active event missing from that list gives null.
std::shared_ptr<StarTournamentEvent> ActiveTournament(IEventsManager& eventsManager) {
    auto* active = eventsManager.GetEvent<StarTournamentEvent>();
    if (active == nullptr) return nullptr;
    for (const std::shared_ptr<IGameEvent>& gameEvent : eventsManager.GetAllActualEvents())
        if (gameEvent.get() == static_cast<IGameEvent*>(active))
            return std::dynamic_pointer_cast<StarTournamentEvent>(gameEvent);
    return nullptr;
}

void StarTournamentTableWindowMediator::OnRegister() {
    _connections.Add(_rankedEventUpdateSignal->Subscribe(
        [this](const std::shared_ptr<BaseRankedEvent>& gameEvent) { OnRankedEventUpdate(gameEvent); }));
    _connections.Add(View->InfoButtonClicked.Add([this] { OnInfoButtonClicked(); }));
    _connections.Add(View->SelfProfileButtonClicked.Add([this] { OnSelfProfileButtonClicked(); }));

    std::shared_ptr<StarTournamentEvent> gameEvent = ActiveTournament(*_eventsManager);
    if (gameEvent == nullptr) return;
    View->InitializeByMediator(
        _player->Id, _player->Name(), _device->InternetReachability() != Engine::Reachability::NotReachable,
        gameEvent->SyncInProgress, gameEvent->Settings.ConsolationPlace, gameEvent->GetActiveStateRemainingTime(),
        gameEvent->LeaderBoard, TournamentRewardsByRank(*gameEvent));
    // The pointer is moved only here, after the fill has finished reading the event.
    StartRoutine(TickRoutine(std::move(gameEvent)));
}

Engine::Routine StarTournamentTableWindowMediator::TickRoutine(std::shared_ptr<StarTournamentEvent> gameEvent) {
    // Ends with this mediator; it keeps the event it counts down even if the manager lets it go.
    while (true) {
        // Written before the wait, so the label is refreshed at once and then about every second.
        View->UpdateTimer(gameEvent->GetActiveStateRemainingTime());
        co_await Engine::WaitSeconds{1};
    }
}

void StarTournamentTableWindowMediator::OnRankedEventUpdate(const std::shared_ptr<BaseRankedEvent>& gameEvent) {
    // Null means there is no tournament to go on with here, so no reward is looked at.
    auto* tournament = RankedTableMediation::RedrawAfterSync<StarTournamentEvent>(*View, gameEvent);
    if (tournament == nullptr) return;
    const std::optional<EventReward> reward = tournament->GetEventReward();
    // The qualification reward is the table's own business: only a rank reward opens the window.
    if (!reward || (tournament->QualificationPassed() && !tournament->QualificationRewardRecieved)) return;
    // With 120 points and rank 2, the placeholders {0} and {1} become 120 and 2.
    const std::string text = Localization::T::GetString(RewardText, tournament->UserScore, tournament->UserRank());
    // The callback captures this copy instead of the mediator, so it still works after the table
    // window has closed.
    auto takeEventRewardSignal = _takeEventRewardSignal;
    auto options = EventsRewardWindowHelper::GetRewardWindowOptions(
        text, *tournament, [takeEventRewardSignal] { takeEventRewardSignal->Fire(&typeid(StarTournamentEvent)); });
    if (options == nullptr) return;
    // Already translated and filled.
    options->Message = text;
    _pushWindowSignal->Fire(WindowType<Purchasing::RewardWindow>(), options);
}

// The info window takes the table's place: it is requested first, then the table closes.
void StarTournamentTableWindowMediator::OnInfoButtonClicked() {
    _pushWindowSignal->Fire(WindowType<StarTournamentInfoWindow>(), WindowOptions::Empty());
    View->Close();
}

void StarTournamentTableWindowMediator::OnSelfProfileButtonClicked() {
    RankedTableMediation::OpenEditProfile(*View, _openEditProfileWindowSignal);
}

}  // namespace Tidewell::Events
