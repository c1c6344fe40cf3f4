#pragma once
// Enters the player into the running star tournament the first time its window opens, counts the playing
// stage down once a second and swaps the window for the rules on the info button. Without a running
// tournament the window keeps its layout's texts and does nothing.
#include <memory>

#include "core/Views/Mediator.h"
#include "core/Windows/WindowSignals.h"
#include "events/EventSignals.h"
#include "events/IEventsManager.h"
#include "events/StarTournamentEvent.h"
#include "events/Views/StarTournament/StarTournamentEventWindow.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class StarTournamentEventWindowMediator
    : public Mediator<StarTournamentEventWindow, StarTournamentEventWindowMediator> {
public:
    INJECT_METHOD(std::shared_ptr<IEventsManager> eventsManager,
                  std::shared_ptr<TryStartRunnableEventSignal> tryStartRunnableEventSignal,
                  std::shared_ptr<PushWindowSignal> pushWindowSignal) {
        _eventsManager = std::move(eventsManager);
        _tryStartRunnableEventSignal = std::move(tryStartRunnableEventSignal);
        _pushWindowSignal = std::move(pushWindowSignal);
    }

    void TryStartEvent();
    void OnInfoButtonClicked();

protected:
    void OnRegister() override;

private:
    Engine::Routine TickRoutine();

    std::shared_ptr<IEventsManager> _eventsManager;
    std::shared_ptr<TryStartRunnableEventSignal> _tryStartRunnableEventSignal;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
};

}  // namespace Tidewell::Events
