/*
 * Connects the window's controls and does the first fill, choosing between a drawn table and the
 * no-internet notice. Later redraws bypass this choice and go straight to the table through the
 * header's forwarding methods.
 */
#include "events/Views/StarTournament/StarTournamentTableWindow.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<StarTournamentTableWindow> registration;
}  // namespace

void StarTournamentTableWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    ConnectControls();
}

void StarTournamentTableWindow::InitializeByMediator(const std::string& userId, const std::string& userName,
                                                     bool hasConnection, bool syncInProgress, int consolationPlace,
                                                     std::chrono::seconds eventTime,
                                                     const IEventLeaderBoard& leaderboard,
                                                     StarTournamentTable::RewardsByRank rewardsByRank) {
    StarTournamentTable& table = Table();
    if (RankedTableBase::HasTableToShow(leaderboard, hasConnection)) {
        // Setup comes before rendering because it gives the table the player's identity, the
        // consolation place and the prizes that the rows depend on.
        table.Setup(userId, userName, "", consolationPlace, std::move(rewardsByRank), false);
        table.UpdateSpinner(syncInProgress);
        table.RenderLeaderBoard(leaderboard);
    } else {
        table.ShowConnectionLost();
    }
    // Runs after both branches, so the time left is written even beside the notice.
    UpdateTimer(eventTime);
}

}  // namespace Tidewell::Events
