#pragma once
// The lobby's race button: while the race is active it shows the time left and, once the table holds others,
// the player's rank on a plate; after a won level that scored, a "+N" flies out of it.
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

class RaceButtonView : public EventButtonView {
public:
    void Initialize(IGameEvent* gameEvent, std::chrono::seconds time) override;
    void UpdateState(IGameEvent* gameEvent) override;
    void ShowTooltip();
    void PlayChargingAnimation(int delta, int amount, std::function<void()> onComplete);
    Engine::Routine PlayChargingAnimationRoutine(int delta, int amount, std::function<void()> onComplete);

    // The rank a race button showed last in this run of the application; 0 before the first.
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
