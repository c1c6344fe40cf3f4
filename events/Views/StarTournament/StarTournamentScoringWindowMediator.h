#pragma once
// Counts the star tournament's scoring down to its reward stage once a second and closes the window when
// the reward stage has begun. Without a running tournament the window keeps its layout's texts.
#include <memory>

#include "core/Views/Mediator.h"
#include "events/IEventsManager.h"
#include "events/StarTournamentEvent.h"
#include "events/Views/StarTournament/StarTournamentScoringWindow.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class StarTournamentScoringWindowMediator
    : public Mediator<StarTournamentScoringWindow, StarTournamentScoringWindowMediator> {
public:
    INJECT_METHOD(std::shared_ptr<IEventsManager> eventsManager) { _eventsManager = std::move(eventsManager); }

protected:
    void OnRegister() override;

private:
    Engine::Routine TickRoutine();

    std::shared_ptr<IEventsManager> _eventsManager;
};

}  // namespace Tidewell::Events
