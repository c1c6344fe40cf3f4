#pragma once
// The buttons of the events with a table (the two tournaments and the race): while the event is active they
// show the time left, or the name of a later stage, and the player's rank on a plate once the table holds
// others; after a won level that scored, a "+N" flies out of them.
// Settings (layout data): those of EventButtonView, _offlineTooltip, _infoLabel, _coin, _rankPlate,
// _rankLabel.
#include <functional>
#include <optional>

#include "core/Widgets/GradualCounterLabel.h"
#include "core/Widgets/Tooltips/Tooltip.h"
#include "events/Ranked/RankedEventStage.h"
#include "events/Views/Common/EventButtonView.h"
#include "events/Views/Common/FlyingUIIconView.h"
#include "platform/engine/Node.h"
#include "platform/engine/Routine.h"

namespace Tidewell::Events {

class RankedButtonView : public EventButtonView {
public:
    void ShowTooltip();
    void PlayChargingAnimation(int delta, int amount, std::function<void()> onComplete);
    virtual Engine::Routine PlayChargingAnimationRoutine(int delta, int amount, std::function<void()> onComplete);

    JSON_FIELDS_DERIVED(EventButtonView, _offlineTooltip, _infoLabel, _coin, _rankPlate, _rankLabel)

protected:
    // Shows the kind's event, or hides the button when there is none or it is not active. The plate counts
    // from `lastUserRank`, the rank this kind's button showed last in the run, and keeps the new one there.
    template <class TEvent>
    void ShowRankedState(TEvent* gameEvent, int& lastUserRank) {
        if (gameEvent == nullptr || !gameEvent->Active()) {
            Hide();
            return;
        }
        const bool ranked = gameEvent->LeaderBoard.Size() > 1;
        std::optional<RankedEventStage> stage;
        if constexpr (requires { gameEvent->Stage(); }) stage = gameEvent->Stage();
        ShowState(ranked, ranked ? gameEvent->UserRank() : 0, stage, lastUserRank);
    }

    UI::LayoutMember<FlyingUIIconView> _coin;

private:
    void Hide();
    // No stage: the event has a single one, and the button shows its time left.
    void ShowState(bool ranked, int rank, std::optional<RankedEventStage> stage, int& lastUserRank);

    UI::LayoutMember<Tooltip> _offlineTooltip;
    UI::LayoutMember<UI::Label> _infoLabel;
    UI::LayoutMember<Engine::Node> _rankPlate;
    UI::LayoutMember<GradualCounterLabel> _rankLabel;
};

}  // namespace Tidewell::Events
