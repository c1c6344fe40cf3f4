#pragma once
// The lobby's star-tournament button: the ranked button of the star tournament; after a won level it also
// bumps as its "+N" flies out.
// Settings (layout data): those of RankedButtonView.
#include <functional>

#include "events/Views/Common/RankedButtonView.h"
#include "platform/engine/Routine.h"

namespace Tidewell::Events {

class StarTournamentButtonView : public RankedButtonView {
public:
    void UpdateState(IGameEvent* gameEvent) override;
    Engine::Routine PlayChargingAnimationRoutine(int delta, int amount, std::function<void()> onComplete) override;

    // The rank a star-tournament button showed last in this run of the application; 0 before the first.
    static int LastUserRank() { return _lastUserRank; }
    static void ResetLastUserRank() { _lastUserRank = 0; }

private:
    static int _lastUserRank;
};

}  // namespace Tidewell::Events
