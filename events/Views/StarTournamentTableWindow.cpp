/*
 * Fills a window from data handed in by its caller and passes button clicks out as events.
 * Initialize connects the two buttons; InitializeByMediator then chooses between the drawn table
 * and the no-internet notice. The drawing itself is left to the StarTournamentTable that Table()
 * returns.
 */
#include "events/Views/StarTournamentTableWindow.h"

#include "core/Widgets/TimeSpanExt.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<StarTournamentTableWindow> registration;
}  // namespace

void StarTournamentTableWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    _infoClick = _infoButton->OnClick().AddListener([this] { InfoButtonClicked.Raise(); });
    _profileClick = _selfProfileButton->OnClick().AddListener([this] { SelfProfileButtonClicked.Raise(); });
}

void StarTournamentTableWindow::InitializeByMediator(const std::string& userId, const std::string& userName,
                                                     bool hasConnection, bool syncInProgress, int consolationPlace,
                                                     std::chrono::seconds eventTime,
                                                     const IEventLeaderBoard& leaderboard,
                                                     StarTournamentTable::RewardsByRank rewardsByRank) {
    StarTournamentTable& table = Table();
    // A board with two or more records is drawn even offline; with one record or none and no
    // connection, Setup is skipped and the notice comes up.
    if (leaderboard.Size() > 1 || hasConnection) {
        table.Setup(userId, userName, consolationPlace, std::move(rewardsByRank), false);
        table.UpdateSpinner(syncInProgress);
        table.RenderLeaderBoard(leaderboard);
    } else {
        table.ShowConnectionLost();
    }
    // Runs on both paths, so the timer is set beside the notice too.
    UpdateTimer(eventTime);
}

void StarTournamentTableWindow::UpdateTimer(std::chrono::seconds eventTime) {
    if (eventTime.count() > 0) {
        _timerLabel->SetText(TimeSpanExt::FormatTime(eventTime));
        return;
    }
    _timerView->SetActive(false);
    _infoButton->GetNode().SetActive(false);
}

}  // namespace Tidewell::Events
