#pragma once
// Counts the invitation's time down once a second while it is open, and starts the tournament for the
// player the first time the window opens.
#include <memory>

#include "core/Views/Mediator.h"
#include "events/EventSignals.h"
#include "events/IEventsManager.h"
#include "events/Kinds/ScoreTournamentEvent.h"
#include "events/Views/ScoreTournament/ScoreTournamentEventWindow.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class ScoreTournamentEventWindowMediator
    : public Mediator<ScoreTournamentEventWindow, ScoreTournamentEventWindowMediator> {
public:
    INJECT_METHOD(std::shared_ptr<IEventsManager> eventsManager,
                  std::shared_ptr<TryStartRunnableEventSignal> tryStartRunnableEventSignal) {
        _eventsManager = std::move(eventsManager);
        _tryStartRunnableEventSignal = std::move(tryStartRunnableEventSignal);
    }

protected:
    void OnRegister() override;

private:
    Engine::Routine TickRoutine();

    std::shared_ptr<IEventsManager> _eventsManager;
    std::shared_ptr<TryStartRunnableEventSignal> _tryStartRunnableEventSignal;
};

}  // namespace Tidewell::Events
