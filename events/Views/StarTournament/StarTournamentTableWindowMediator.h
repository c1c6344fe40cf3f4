#pragma once
// Fills the star tournament's table window from the running tournament, counts its playing time down once a
// second and redraws the table whenever a tournament sync ends. A sync that leaves a rank reward due opens
// the common reward window behind the open ones, whose take grants it. Info opens the tournament's info
// window; the own row opens the profile window.
#include <memory>

#include "core/Player/Player.h"
#include "core/Views/Mediator.h"
#include "core/Windows/WindowSignals.h"
#include "events/EventSignals.h"
#include "events/IEventsManager.h"
#include "events/StarTournamentEvent.h"
#include "events/Views/Common/OpenEditProfileWindowSignal.h"
#include "events/Views/StarTournament/StarTournamentTableWindow.h"
#include "platform/engine/Device.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

// The active star tournament as the manager holds it; null without one.
std::shared_ptr<StarTournamentEvent> ActiveTournament(IEventsManager& eventsManager);
// What the ranks before the consolation place pay, as both of the tournament's tables show it.
StarTournamentTable::RewardsByRank TournamentRewardsByRank(const StarTournamentEvent& gameEvent);

class StarTournamentTableWindowMediator
    : public Mediator<StarTournamentTableWindow, StarTournamentTableWindowMediator> {
public:
    static constexpr const char* RewardText =
        "You've collected {0} points and earned a reward for finishing in #{1} place!";

    INJECT_METHOD(std::shared_ptr<Player> player, std::shared_ptr<IEventsManager> eventsManager,
                  std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<RankedEventUpdateSignal> rankedEventUpdateSignal,
                  std::shared_ptr<TakeEventRewardSignal> takeEventRewardSignal,
                  Inject::Optional<OpenEditProfileWindowSignal> openEditProfileWindowSignal,
                  std::shared_ptr<Engine::Device> device) {
        _player = std::move(player);
        _eventsManager = std::move(eventsManager);
        _pushWindowSignal = std::move(pushWindowSignal);
        _rankedEventUpdateSignal = std::move(rankedEventUpdateSignal);
        _takeEventRewardSignal = std::move(takeEventRewardSignal);
        _openEditProfileWindowSignal = std::move(openEditProfileWindowSignal);
        _device = std::move(device);
    }

    void OnRankedEventUpdate(const std::shared_ptr<BaseRankedEvent>& gameEvent);

protected:
    void OnRegister() override;

private:
    Engine::Routine TickRoutine(std::shared_ptr<StarTournamentEvent> gameEvent);
    void OnInfoButtonClicked();
    void OnSelfProfileButtonClicked();

    std::shared_ptr<Player> _player;
    std::shared_ptr<IEventsManager> _eventsManager;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<RankedEventUpdateSignal> _rankedEventUpdateSignal;
    std::shared_ptr<TakeEventRewardSignal> _takeEventRewardSignal;
    std::shared_ptr<OpenEditProfileWindowSignal> _openEditProfileWindowSignal;
    std::shared_ptr<Engine::Device> _device;
};

}  // namespace Tidewell::Events
