#pragma once
// The star tournament's table while the tournament runs: the table of StarTournamentTable and the controls
// of RankedTableWindowControls, the player's own row being the profile button. Without a connection and with
// the player alone in the table it shows the no-internet notice instead.
// Settings (layout data): those of Window and of RankedTableWindowControls, and _tableView; the table's
// own on its node.
#include <chrono>
#include <string>

#include "core/Windows/Window.h"
#include "events/Ranked/IEventLeaderBoard.h"
#include "events/Views/Common/RankedTableWindowControls.h"
#include "events/Views/StarTournament/StarTournamentTable.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"

namespace Tidewell::Events {

class StarTournamentTableWindow : public Window, public RankedTableWindowControls {
public:
    static constexpr const char* Layout = "Layouts/Events/StarTournamentTableWindow";

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void InitializeByMediator(const std::string& userId, const std::string& userName, bool hasConnection,
                              bool syncInProgress, int consolationPlace, std::chrono::seconds eventTime,
                              const IEventLeaderBoard& leaderboard, StarTournamentTable::RewardsByRank rewardsByRank);
    void UpdateSpinner(bool syncInProgress) { Table().UpdateSpinner(syncInProgress); }
    void RenderLeaderBoard(const IEventLeaderBoard& leaderboard) { Table().RenderLeaderBoard(leaderboard); }
    void UpdateLeaderBoard(const IEventLeaderBoard& leaderboard) { RenderLeaderBoard(leaderboard); }
    void ScrollToPlayer(const IEventLeaderBoard& leaderboard) { Table().ScrollToPlayer(leaderboard, 3, 0.025f); }

    StarTournamentTable& Table() const { return *_tableView; }

    template <class V>
    void Fields(V& visitor) {
        Window::Fields(visitor);
        ControlsFields(visitor);
        visitor("_tableView", _tableView);
    }

private:
    UI::LayoutMember<StarTournamentTable> _tableView;
};

}  // namespace Tidewell::Events
