#pragma once
// The score tournament's table: the table of RankedTable with the score tournament's rows (avatars), the
// player's own row kept _viewportOffset inside both edges of the viewport, and the controls of
// RankedTableWindowControls. It has no no-internet notice.
// Settings (layout data): those of Window, of RankedTableWindowControls and of RankedTableBase but the
// notice's.
#include <chrono>
#include <memory>
#include <string>

#include "core/Windows/Window.h"
#include "events/Ranked/IEventLeaderBoard.h"
#include "events/Views/Common/RankedTable.h"
#include "events/Views/Common/RankedTableWindowControls.h"
#include "events/Views/ScoreTournament/ScoreTournamentTableWindowUserView.h"
#include "platform/inject/Inject.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Events {

class ScoreTournamentTableWindow : public Window,
                                   public RankedTableWindowControls,
                                   public RankedTable<ScoreTournamentTableWindowUserView> {
public:
    static constexpr const char* Layout = "Layouts/Events/ScoreTournamentTableWindow";

    ScoreTournamentTableWindow() : RankedTable(OwnRowMargin::TopAndBottom) {}

    INJECT_METHOD(Inject::Optional<UI::LayoutLoader> layouts, Inject::Optional<Net::HttpClient> http) {
        SetLayoutLoader(std::move(layouts));
        _http = std::move(http);
    }
    void InjectFrom(Inject::Container& container) override {
        Window::InjectFrom(container);
        container.Inject(static_cast<ScoreTournamentTableWindow&>(*this));
    }

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void InitializeByMediator(const std::string& userId, const std::string& userName, const std::string& userAvatar,
                              bool syncInProgress, int consolationPlace, std::chrono::seconds eventTime,
                              const IEventLeaderBoard& leaderboard, RewardsByRank rewardsByRank);

    template <class V>
    void Fields(V& visitor) {
        Window::Fields(visitor);
        ControlsFields(visitor);
        TableFields(visitor);
    }

protected:
    // For the avatars of the rows copied after the window was injected.
    void OnRowCopied(RankedTableRowView& row) override;

private:
    std::shared_ptr<Net::HttpClient> _http;
};

}  // namespace Tidewell::Events
