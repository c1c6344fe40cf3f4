#pragma once
// The lobby's score-tournament button: the ranked button of the score tournament.
// Settings (layout data): those of RankedButtonView.
#include <functional>

#include "events/Views/Common/RankedButtonView.h"
#include "platform/engine/Routine.h"

namespace Tidewell::Events {

class ScoreTournamentButtonView : public RankedButtonView {
public:
    void UpdateState(IGameEvent* gameEvent) override;

    // The rank a score-tournament button showed last in this run of the application; 0 before the first.
    static int LastUserRank() { return _lastUserRank; }
    static void ResetLastUserRank() { _lastUserRank = 0; }

private:
    static int _lastUserRank;
};

}  // namespace Tidewell::Events
