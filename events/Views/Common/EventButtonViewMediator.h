#pragma once
// Binds one event button to the active event of one kind: the button is set up from the event when the
// mediator registers, follows the events manager's notices of that kind, and counts the time down once a
// second while the event is active. A click is the kind's own (OnEventButtonClicked). The kinds' mediators
// derive from it and keep their own INJECT_METHOD; the events manager comes in here.
#include <chrono>
#include <memory>

#include "core/Views/Mediator.h"
#include "events/IEventsManager.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Waits.h"
#include "platform/inject/Container.h"

namespace Tidewell::Events {

template <class TEvent, class TView, class TSelf>
class EventButtonViewMediator : public Mediator<TView, TSelf> {
public:
    std::shared_ptr<IEventsManager> EventsManager;

    void InjectFrom(Inject::Container& container) override {
        EventsManager = container.Resolve<IEventsManager>();
        Mediator<TView, TSelf>::InjectFrom(container);
    }

protected:
    using Base = EventButtonViewMediator;

    void OnRegister() override {
        this->_connections.Add(EventsManager->EventStateChanged.Add(
            [this](const std::shared_ptr<IGameEvent>& gameEvent) { OnEventStateChanged(gameEvent); }));
        this->_connections.Add(this->View->EventButtonClicked.Add([this] { OnEventButtonClicked(); }));
        const std::shared_ptr<IGameEvent> gameEvent = ActiveEvent();
        this->View->Initialize(gameEvent.get(),
                               gameEvent ? GetEventRemainingTime(*gameEvent) : std::chrono::seconds(0));
        if (gameEvent && gameEvent->Active()) this->StartRoutine(TickRoutine(gameEvent));
    }
    // The manager's notices end with the mediator's connections.
    void OnRemove() override {}
    void OnActivated() override {
        if (!this->Registered) return;
        const std::shared_ptr<IGameEvent> gameEvent = ActiveEvent();
        if (gameEvent && gameEvent->Active()) this->StartRoutine(TickRoutine(gameEvent));
    }

    virtual void OnEventStateChanged(const std::shared_ptr<IGameEvent>& gameEvent) {
        if (dynamic_cast<TEvent*>(gameEvent.get()) == nullptr) return;
        this->View->UpdateState(gameEvent.get());
        if (gameEvent->Active()) this->StartRoutine(TickRoutine(gameEvent));
    }
    virtual void OnEventButtonClicked() {}
    virtual bool MustBeUpdated(IGameEvent& gameEvent) {
        (void)gameEvent;
        return false;
    }
    virtual std::chrono::seconds GetEventRemainingTime(IGameEvent& gameEvent) { return gameEvent.GetRemainingTime(); }

    // The active event of the kind, shared with the manager so a tick never outlives it.
    std::shared_ptr<IGameEvent> ActiveEvent() const {
        TEvent* found = EventsManager->template GetEvent<TEvent>();
        if (found == nullptr) return nullptr;
        for (const std::shared_ptr<IGameEvent>& gameEvent : EventsManager->GetAllActualEvents())
            if (gameEvent.get() == static_cast<IGameEvent*>(found)) return gameEvent;
        return nullptr;
    }

private:
    Engine::Routine TickRoutine(std::shared_ptr<IGameEvent> gameEvent) {
        while (gameEvent->Active()) {
            if (MustBeUpdated(*gameEvent)) this->View->UpdateState(gameEvent.get());
            this->View->UpdateTimer(GetEventRemainingTime(*gameEvent));
            co_await Engine::WaitSeconds{1};
        }
    }
};

}  // namespace Tidewell::Events
