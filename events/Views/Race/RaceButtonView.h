#pragma once
// The lobby's race button: the ranked button of the race, which has a single stage.
// Settings (layout data): those of RankedButtonView.
#include <functional>

#include "events/Views/Common/RankedButtonView.h"
#include "platform/engine/Routine.h"

namespace Tidewell::Events {

class RaceButtonView : public RankedButtonView {
public:
    void UpdateState(IGameEvent* gameEvent) override;

    // The rank a race button showed last in this run of the application; 0 before the first.
    static int LastUserRank() { return _lastUserRank; }
    static void ResetLastUserRank() { _lastUserRank = 0; }

private:
    static int _lastUserRank;
};

}  // namespace Tidewell::Events
