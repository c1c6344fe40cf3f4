#pragma once
// The lobby's score-tournament button: while the tournament is active it shows the time left to play, or the
// name of the later stage, and the player's rank on a plate once the table holds others; after a won level a
// "+N" flies out of it.
// Settings (layout data): those of EventButtonView, _offlineTooltip, _infoLabel, _coin, _rankPlate,
// _rankLabel.
#include <functional>

#include "core/Widgets/GradualCounterLabel.h"
#include "core/Widgets/Tooltips/Tooltip.h"
#include "events/Views/EventButtonView.h"
#include "events/Views/FlyingUIIconView.h"
#include "platform/engine/Node.h"
#include "platform/engine/Routine.h"

namespace Tidewell::Events {

class ScoreTournamentButtonView : public EventButtonView {
public:
    void Initialize(IGameEvent* gameEvent, std::chrono::seconds time) override;
    void UpdateState(IGameEvent* gameEvent) override;
    void ShowTooltip();
    void PlayChargingAnimation(int delta, int amount, std::function<void()> onComplete);
    Engine::Routine PlayChargingAnimationRoutine(int delta, int amount, std::function<void()> onComplete);

    // The rank a score-tournament button showed last in this run of the application; 0 before the first.
    static int LastUserRank() { return _lastUserRank; }
    static void ResetLastUserRank() { _lastUserRank = 0; }

    JSON_FIELDS_DERIVED(EventButtonView, _offlineTooltip, _infoLabel, _coin, _rankPlate, _rankLabel)

private:
    UI::LayoutMember<Tooltip> _offlineTooltip;
    UI::LayoutMember<UI::Label> _infoLabel;
    UI::LayoutMember<FlyingUIIconView> _coin;
    UI::LayoutMember<Engine::Node> _rankPlate;
    UI::LayoutMember<GradualCounterLabel> _rankLabel;
    static int _lastUserRank;
};

}  // namespace Tidewell::Events
