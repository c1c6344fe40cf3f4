#pragma once
// The star tournament's invitation, opened from its button while the player has not qualified: the time
// left in the playing stage, a button that closes it and one that asks for the rules (InfoButtonClicked).
// Opening it is what enters the player (its mediator), not the submit button.
// Layout members: _timerLabel, _submitButton, _infoButton.
#include <chrono>
#include <memory>

#include "core/Windows/Window.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace Tidewell::Events {

class StarTournamentEventWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Events/StarTournamentEventWindow";

    Engine::Event<> InfoButtonClicked;

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void InitializeByMediator(std::chrono::seconds eventTime);
    void UpdateTimer(std::chrono::seconds eventTime);

    const UI::Label& TimerLabel() const { return *_timerLabel; }

    JSON_FIELDS_DERIVED(Window, _timerLabel, _submitButton, _infoButton)

private:
    UI::LayoutMember<UI::Label> _timerLabel;
    UI::LayoutMember<UI::Button> _submitButton;
    UI::LayoutMember<UI::Button> _infoButton;
    Engine::Connection _submitClick;
    Engine::Connection _infoClick;
};

}  // namespace Tidewell::Events
