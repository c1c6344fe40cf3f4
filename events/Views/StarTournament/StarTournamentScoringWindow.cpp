/*
 * Connects the submit button to closing the window and writes the remaining time, already computed
 * by the mediator, into the timer label.
 */
#include "events/Views/StarTournament/StarTournamentScoringWindow.h"

#include "core/Widgets/TimeSpanExt.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<StarTournamentScoringWindow> registration;
}  // namespace

void StarTournamentScoringWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    _submitClick = _submitButton->OnClick().AddListener([this] { Close(); });
}

// The first value takes the same route as the later ticks, so both are formatted alike.
void StarTournamentScoringWindow::InitializeByMediator(std::chrono::seconds eventTime) { UpdateTimer(eventTime); }

void StarTournamentScoringWindow::UpdateTimer(std::chrono::seconds eventTime) {
    _timerLabel->SetText(TimeSpanExt::FormatTime(eventTime));
}

}  // namespace Tidewell::Events
