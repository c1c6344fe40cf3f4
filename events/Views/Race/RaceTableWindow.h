#pragma once
// The race table: the table of RankedTable with the race's rows (prize boxes for ranks 1 to 3, never drawn
// opened), the player's own row pinned below the top edge or on the bottom edge, the controls of
// RankedTableWindowControls, and the no-internet notice when there is nothing to show offline. The race has
// no sync to wait for: the spinner goes once the table is drawn.
// Settings (layout data): those of Window, of RankedTableWindowControls and of RankedTableBase.
#include <chrono>
#include <memory>
#include <string>

#include "core/Windows/Window.h"
#include "events/Ranked/IEventLeaderBoard.h"
#include "events/Views/Common/RankedTable.h"
#include "events/Views/Common/RankedTableWindowControls.h"
#include "events/Views/Race/RaceTableWindowUserView.h"
#include "platform/inject/Inject.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Events {

class RaceTableWindow : public Window, public RankedTableWindowControls, public RankedTable<RaceTableWindowUserView> {
public:
    static constexpr const char* Layout = "Layouts/Events/RaceTableWindow";

    RaceTableWindow() : RankedTable(OwnRowMargin::Top) {}

    INJECT_METHOD(Inject::Optional<UI::LayoutLoader> layouts) { SetLayoutLoader(std::move(layouts)); }
    void InjectFrom(Inject::Container& container) override {
        Window::InjectFrom(container);
        container.Inject(static_cast<RaceTableWindow&>(*this));
    }

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void InitializeByMediator(const std::string& userId, const std::string& userName, bool hasConnection,
                              std::chrono::seconds eventTime, const IEventLeaderBoard& leaderboard,
                              RewardsByRank rewardsByRank);

    template <class V>
    void Fields(V& visitor) {
        Window::Fields(visitor);
        ControlsFields(visitor);
        TableFields(visitor);
        NoInternetFields(visitor);
    }
};

}  // namespace Tidewell::Events
