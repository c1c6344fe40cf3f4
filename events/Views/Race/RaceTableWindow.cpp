/*
 * Prepares the table in two steps: Initialize connects the controls and wakes the table, then
 * InitializeByMediator draws either the leaderboard or the connection notice.
 */
#include "events/Views/Race/RaceTableWindow.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<RaceTableWindow> registration;
}  // namespace

void RaceTableWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    ConnectControls();
    AwakeTable();
}

void RaceTableWindow::InitializeByMediator(const std::string& userId, const std::string& userName, bool hasConnection,
                                           std::chrono::seconds eventTime, const IEventLeaderBoard& leaderboard,
                                           RewardsByRank rewardsByRank) {
    if (HasTableToShow(leaderboard, hasConnection)) {
        // Setup passes on the player and the prizes before RenderLeaderBoard draws the rows.
        Setup(userId, userName, "", 0, std::move(rewardsByRank), false);
        UpdateSpinner(false);
        RenderLeaderBoard(leaderboard);
    } else {
        ShowConnectionLost();
    }
    // Outside the branches, so the time left is also set when the notice is shown.
    UpdateTimer(eventTime);
}

}  // namespace Tidewell::Events
