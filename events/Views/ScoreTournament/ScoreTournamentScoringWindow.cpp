/*
 * Shows the formatted time left until the results; the value comes from outside through
 * UpdateTimer, and the window itself never decides that time is up.
 */
#include "events/Views/ScoreTournament/ScoreTournamentScoringWindow.h"

#include "core/Widgets/TimeSpanExt.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<ScoreTournamentScoringWindow> registration;
}  // namespace

void ScoreTournamentScoringWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    // The player may leave before the countdown ends; this only closes the window.
    _submitClick = _submitButton->OnClick().AddListener([this] { Close(); });
}

void ScoreTournamentScoringWindow::UpdateTimer(std::chrono::seconds eventTime) {
    _timerLabel->SetText(TimeSpanExt::FormatTime(eventTime));
}

}  // namespace Tidewell::Events
