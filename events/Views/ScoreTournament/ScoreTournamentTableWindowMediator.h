#pragma once
// Fills the score tournament's table from the active tournament, counts its time down once a second,
// redraws it after every sync (opening the rank reward's window below it when one is due), and opens the
// rules or the profile editor from it.
#include <memory>

#include "core/Player/Player.h"
#include "core/Views/Mediator.h"
#include "core/Windows/WindowSignals.h"
#include "events/EventSignals.h"
#include "events/IEventsManager.h"
#include "events/Kinds/ScoreTournamentEvent.h"
#include "events/Views/Common/OpenEditProfileWindowSignal.h"
#include "events/Views/ScoreTournament/ScoreTournamentTableWindow.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class ScoreTournamentTableWindowMediator
    : public Mediator<ScoreTournamentTableWindow, ScoreTournamentTableWindowMediator> {
public:
    static constexpr int MaxPaidRank = 1000;

    INJECT_METHOD(Player& player, std::shared_ptr<IEventsManager> eventsManager,
                  std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<RankedEventUpdateSignal> rankedEventUpdateSignal,
                  std::shared_ptr<TakeEventRewardSignal> takeEventRewardSignal,
                  Inject::Optional<OpenEditProfileWindowSignal> openEditProfileWindowSignal) {
        _player = &player;
        _eventsManager = std::move(eventsManager);
        _pushWindowSignal = std::move(pushWindowSignal);
        _rankedEventUpdateSignal = std::move(rankedEventUpdateSignal);
        _takeEventRewardSignal = std::move(takeEventRewardSignal);
        _openEditProfileWindowSignal = std::move(openEditProfileWindowSignal);
    }

    void OnRankedEventUpdate(const std::shared_ptr<BaseRankedEvent>& gameEvent);
    void OnInfoButtonClicked();
    void OnSelfProfileButtonClicked();

protected:
    void OnRegister() override;

private:
    Engine::Routine TickRoutine();

    Player* _player = nullptr;
    std::shared_ptr<IEventsManager> _eventsManager;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<RankedEventUpdateSignal> _rankedEventUpdateSignal;
    std::shared_ptr<TakeEventRewardSignal> _takeEventRewardSignal;
    std::shared_ptr<OpenEditProfileWindowSignal> _openEditProfileWindowSignal;
};

}  // namespace Tidewell::Events
