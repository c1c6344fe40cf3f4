#pragma once
// The star tournament's table while the tournament runs: the table of StarTournamentTable, the time left
// to play (at zero the timer and the info button go for the rest of the window's life), an info button and
// the player's own row as a profile button. Without a connection and with the player alone in the table it
// shows the no-internet notice instead.
// Settings (layout data): those of Window, _infoButton, _selfProfileButton, _timerLabel, _timerView; the
// table's on the window's own node.
#include <chrono>
#include <string>

#include "core/Windows/Window.h"
#include "events/Ranked/IEventLeaderBoard.h"
#include "events/Views/StarTournamentTable.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace Tidewell::Events {

class StarTournamentTableWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Events/StarTournamentTableWindow";

    Engine::Event<> InfoButtonClicked;
    Engine::Event<> SelfProfileButtonClicked;

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void InitializeByMediator(const std::string& userId, const std::string& userName, bool hasConnection,
                              bool syncInProgress, int consolationPlace, std::chrono::seconds eventTime,
                              const IEventLeaderBoard& leaderboard, StarTournamentTable::RewardsByRank rewardsByRank);
    void UpdateTimer(std::chrono::seconds eventTime);
    void UpdateSpinner(bool syncInProgress) { Table().UpdateSpinner(syncInProgress); }
    void RenderLeaderBoard(const IEventLeaderBoard& leaderboard) { Table().RenderLeaderBoard(leaderboard); }
    void UpdateLeaderBoard(const IEventLeaderBoard& leaderboard) { RenderLeaderBoard(leaderboard); }
    void ScrollToPlayer(const IEventLeaderBoard& leaderboard) { Table().ScrollToPlayer(leaderboard, 3, 0.025f); }

    StarTournamentTable& Table() const { return *_tableView; }
    const UI::Label& TimerLabel() const { return *_timerLabel; }
    Engine::Node& TimerView() const { return *_timerView; }
    UI::Button& InfoButton() const { return *_infoButton; }

    JSON_FIELDS_DERIVED(Window, _infoButton, _selfProfileButton, _timerLabel, _timerView, _tableView)

private:
    UI::LayoutMember<UI::Button> _infoButton;
    UI::LayoutMember<UI::Button> _selfProfileButton;
    UI::LayoutMember<UI::Label> _timerLabel;
    UI::LayoutMember<Engine::Node> _timerView;
    UI::LayoutMember<StarTournamentTable> _tableView;
    Engine::Connection _infoClick;
    Engine::Connection _profileClick;
};

}  // namespace Tidewell::Events
