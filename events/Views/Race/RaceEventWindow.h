#pragma once
// The race's window: the time left, a button that closes it and one that leads to the rules. Opening it joins
// the player to the race (its mediator).
// Settings (layout data): those of Window, _timerLabel, _submitButton, _infoButton.
#include <chrono>

#include "core/Windows/Window.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace Tidewell::Events {

class RaceEventWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Events/RaceEventWindow";
    Engine::Event<> InfoButtonClicked;

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void InitializeByMediator(std::chrono::seconds eventTime) { UpdateTimer(eventTime); }
    void UpdateTimer(std::chrono::seconds eventTime);

    JSON_FIELDS_DERIVED(Window, _timerLabel, _submitButton, _infoButton)

private:
    UI::LayoutMember<UI::Label> _timerLabel;
    UI::LayoutMember<UI::Button> _submitButton;
    UI::LayoutMember<UI::Button> _infoButton;
    Engine::Connection _submitClick;
    Engine::Connection _infoClick;
};

}  // namespace Tidewell::Events
