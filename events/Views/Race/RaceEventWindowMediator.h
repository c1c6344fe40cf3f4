#pragma once
// The race window's mediator: counts the race's time down once a second, joins the player to the race the
// first time the window opens, and swaps the window for the rules on the info button.
#include <memory>

#include "core/Views/Mediator.h"
#include "core/Windows/WindowSignals.h"
#include "events/EventSignals.h"
#include "events/IEventsManager.h"
#include "events/Kinds/RaceEvent.h"
#include "events/Views/Race/RaceEventWindow.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class RaceEventWindowMediator : public Mediator<RaceEventWindow, RaceEventWindowMediator> {
public:
    INJECT_METHOD(std::shared_ptr<IEventsManager> eventsManager,
                  std::shared_ptr<TryStartRunnableEventSignal> tryStartRunnableEventSignal,
                  std::shared_ptr<PushWindowSignal> pushWindowSignal) {
        _eventsManager = std::move(eventsManager);
        _tryStartRunnableEventSignal = std::move(tryStartRunnableEventSignal);
        _pushWindowSignal = std::move(pushWindowSignal);
    }

protected:
    void OnRegister() override;

private:
    Engine::Routine TickRoutine();
    void OnInfoButtonClicked();

    std::shared_ptr<IEventsManager> _eventsManager;
    std::shared_ptr<TryStartRunnableEventSignal> _tryStartRunnableEventSignal;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    RaceEvent* _race = nullptr;
};

}  // namespace Tidewell::Events
