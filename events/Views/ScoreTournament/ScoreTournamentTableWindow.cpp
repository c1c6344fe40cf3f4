/*
 * Joins the window, its controls and the ranked table into one: Initialize prepares the controls
 * and rows, then InitializeByMediator supplies the player, rewards, timer and leaderboard.
 */
#include "events/Views/ScoreTournament/ScoreTournamentTableWindow.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<ScoreTournamentTableWindow> registration;
}  // namespace

void ScoreTournamentTableWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    ConnectControls();
    AwakeTable();
}

void ScoreTournamentTableWindow::InitializeByMediator(const std::string& userId, const std::string& userName,
                                                      const std::string& userAvatar, bool syncInProgress,
                                                      int consolationPlace, std::chrono::seconds eventTime,
                                                      const IEventLeaderBoard& leaderboard,
                                                      RewardsByRank rewardsByRank) {
    // The player's identity and the rewards go in before RenderLeaderBoard draws the rows;
    // rewardsByRank is moved from here and must not be read below.
    Setup(userId, userName, userAvatar, consolationPlace, std::move(rewardsByRank), false);
    UpdateSpinner(syncInProgress);
    UpdateTimer(eventTime);
    RenderLeaderBoard(leaderboard);
}

void ScoreTournamentTableWindow::OnRowCopied(RankedTableRowView& row) {
    // The row gets a plain pointer, while the window's _http keeps the client alive; it may be
    // null, as the client is an optional injection.
    if (auto* scoreRow = dynamic_cast<ScoreTournamentTableWindowUserView*>(&row)) scoreRow->SetHttpClient(_http.get());
}

}  // namespace Tidewell::Events
