#pragma once
// Counts the processing stage down once a second while the window is open and closes it once the results
// are due.
#include <memory>

#include "core/Views/Mediator.h"
#include "events/IEventsManager.h"
#include "events/Kinds/ScoreTournamentEvent.h"
#include "events/Views/ScoreTournament/ScoreTournamentScoringWindow.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class ScoreTournamentScoringWindowMediator
    : public Mediator<ScoreTournamentScoringWindow, ScoreTournamentScoringWindowMediator> {
public:
    INJECT_METHOD(std::shared_ptr<IEventsManager> eventsManager) { _eventsManager = std::move(eventsManager); }

protected:
    void OnRegister() override;

private:
    Engine::Routine TickRoutine();

    std::shared_ptr<IEventsManager> _eventsManager;
};

}  // namespace Tidewell::Events
