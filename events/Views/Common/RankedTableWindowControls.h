#pragma once
// What a ranked table's window has around its table: the info button (the rules), the profile button (the
// profile editor) and the time left to play; at zero the timer and the info button go for the rest of the
// window's life. The window lists ControlsFields in its JSON fields and calls ConnectControls once set up.
// Settings (layout data): _infoButton, _selfProfileButton, _timerLabel, _timerView.
#include <chrono>

#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace Tidewell::Events {

class RankedTableWindowControls {
public:
    Engine::Event<> InfoButtonClicked;
    Engine::Event<> SelfProfileButtonClicked;

    void UpdateTimer(std::chrono::seconds eventTime);

    const UI::Label& TimerLabel() const { return *_timerLabel; }
    Engine::Node& TimerView() const { return *_timerView; }
    UI::Button& InfoButton() const { return *_infoButton; }

protected:
    // A click on a button raises its event.
    void ConnectControls();

    template <class V>
    void ControlsFields(V& visitor) {
        visitor("_infoButton", _infoButton);
        visitor("_selfProfileButton", _selfProfileButton);
        visitor("_timerLabel", _timerLabel);
        visitor("_timerView", _timerView);
    }

private:
    UI::LayoutMember<UI::Button> _infoButton;
    UI::LayoutMember<UI::Button> _selfProfileButton;
    UI::LayoutMember<UI::Label> _timerLabel;
    UI::LayoutMember<Engine::Node> _timerView;
    Engine::Connection _infoClick;
    Engine::Connection _profileClick;
};

}  // namespace Tidewell::Events
