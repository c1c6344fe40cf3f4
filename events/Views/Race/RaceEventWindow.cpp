/*
 * Wires the two buttons and formats the timer. Submit closes the window directly, while info only
 * raises an event and leaves the next step to the mediator.
 */
#include "events/Views/Race/RaceEventWindow.h"

#include "core/Widgets/TimeSpanExt.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<RaceEventWindow> registration;
}  // namespace

void RaceEventWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    _submitClick = _submitButton->OnClick().AddListener([this] { Close(); });
    _infoClick = _infoButton->OnClick().AddListener([this] { InfoButtonClicked.Raise(); });
}

void RaceEventWindow::UpdateTimer(std::chrono::seconds eventTime) {
    // The first fill and the later ticks both come through here, so they share one format.
    _timerLabel->SetText(TimeSpanExt::FormatTime(eventTime));
}

}  // namespace Tidewell::Events
