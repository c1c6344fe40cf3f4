/*
 * Shows the tournament invitation with its formatted time left; the time is pushed in from
 * outside, and the window keeps no clock.
 */
#include "events/Views/ScoreTournament/ScoreTournamentEventWindow.h"

#include "core/Widgets/TimeSpanExt.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<ScoreTournamentEventWindow> registration;
}  // namespace

void ScoreTournamentEventWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    // Submit only closes the window: starting the event does not depend on this click.
    _submitClick = _submitButton->OnClick().AddListener([this] { Close(); });
}

void ScoreTournamentEventWindow::UpdateTimer(std::chrono::seconds eventTime) {
    _timerLabel->SetText(TimeSpanExt::FormatTime(eventTime));
}

}  // namespace Tidewell::Events
