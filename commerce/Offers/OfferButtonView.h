#pragma once
// The lobby's offer button: a countdown of the running offer's time that opens the offer window. It shows
// or hides its inner button, and the lobby's right column reads Active after every UpdateStateOffer.
// Settings (layout data): _button (the inner button, whose object is shown or hidden), _timerLabel.
#include "core/Views/View.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace Tidewell::Offers {

class OfferButtonView : public View {
public:
    // Raised by a press of the button.
    Engine::Event<> ButtonClicked;
    // Raised after every UpdateActive.
    Engine::Event<> UpdateStateOffer;

    // An offer runs and the button is shown.
    virtual bool Active() const { return _active; }

    // Wires the press; shown exactly when an offer runs with time left, the timer set then.
    void Initialize(int offer, int time);
    void UpdateActive(bool active);
    // The seconds left, as the game writes a span of time.
    void UpdateTimer(int time);

    const UI::Label& TimerLabel() const { return *_timerLabel; }

    JSON_FIELDS(_button, _timerLabel)

private:
    UI::LayoutMember<UI::Button> _button;
    UI::LayoutMember<UI::Label> _timerLabel;
    bool _active = false;
    Engine::Connection _click;
};

}  // namespace Tidewell::Offers
