#pragma once
// A live event's lobby button: shown exactly while its event is active, with the time the event has left. A
// click raises EventButtonClicked; every state update ends with UpdateStateEvent, which the lobby's right
// column packs its buttons on. The kinds' buttons derive from it and change what their state shows.
// Settings (layout data): _button (its object's own active flag is the button's visibility), _timerLabel.
#include <chrono>

#include "core/Views/View.h"
#include "events/IGameEvent.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Vector3.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace Tidewell::Events {

class EventButtonView : public View {
public:
    Engine::Event<> EventButtonClicked;
    // Raised at the end of every UpdateState.
    Engine::Event<> UpdateStateEvent;

    // The object of _button is active by its own flag.
    virtual bool Active() const;
    // Wires the click, shows the state and, with an event, its time.
    virtual void Initialize(IGameEvent* gameEvent, std::chrono::seconds time);
    virtual void UpdateState(IGameEvent* gameEvent);
    virtual void UpdateTimer(std::chrono::seconds time);
    // A short punch of the button's own scale.
    virtual void Bump();

    JSON_FIELDS(_button, _timerLabel)

protected:
    void Awake() override;

    UI::LayoutMember<UI::Button> _button;
    UI::LayoutMember<UI::Label> _timerLabel;

private:
    Engine::Connection _click;
    Engine::Vector3 _restScale{1, 1, 1};
};

}  // namespace Tidewell::Events
