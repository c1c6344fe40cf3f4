#pragma once
// The star tournament between its playing and reward stages: the time left until the results, and a button
// that closes it. Its mediator closes it once the reward stage has begun.
// Layout members: _timerLabel, _submitButton.
#include <chrono>
#include <memory>

#include "core/Windows/Window.h"
#include "platform/engine/Connection.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace Tidewell::Events {

class StarTournamentScoringWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Events/StarTournamentScoringWindow";

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void InitializeByMediator(std::chrono::seconds eventTime);
    void UpdateTimer(std::chrono::seconds eventTime);

    const UI::Label& TimerLabel() const { return *_timerLabel; }

    JSON_FIELDS_DERIVED(Window, _timerLabel, _submitButton)

private:
    UI::LayoutMember<UI::Label> _timerLabel;
    UI::LayoutMember<UI::Button> _submitButton;
    Engine::Connection _submitClick;
};

}  // namespace Tidewell::Events
