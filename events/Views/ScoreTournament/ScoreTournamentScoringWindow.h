#pragma once
// The score tournament's processing stage: the time left until the results; its submit button closes it,
// and the mediator closes it once the results are due.
// Settings (layout data): those of Window, _timerLabel, _submitButton.
#include <chrono>
#include <memory>

#include "core/Windows/Window.h"
#include "platform/engine/Connection.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace Tidewell::Events {

class ScoreTournamentScoringWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Events/ScoreTournamentScoringWindow";

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void InitializeByMediator(std::chrono::seconds eventTime) { UpdateTimer(eventTime); }
    void UpdateTimer(std::chrono::seconds eventTime);

    JSON_FIELDS_DERIVED(Window, _timerLabel, _submitButton)

private:
    UI::LayoutMember<UI::Label> _timerLabel;
    UI::LayoutMember<UI::Button> _submitButton;
    Engine::Connection _submitClick;
};

}  // namespace Tidewell::Events
