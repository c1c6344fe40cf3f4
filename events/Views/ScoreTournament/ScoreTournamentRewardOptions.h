#pragma once
// The rank-reward window of the score tournament, as its button and its table open it: none while no reward
// is due or while the due one is the qualification's (the table shows that one no window).
#include <functional>
#include <memory>

#include "commerce/Rewards/RewardWindowOptions.h"
#include "events/Kinds/ScoreTournamentEvent.h"

namespace Tidewell::Events {

class ScoreTournamentRewardOptions {
public:
    static constexpr const char* RewardText =
        "You've collected {0} points and earned a reward for finishing in #{1} place!";

    // GetEventReward pays the qualification first, while it is not taken.
    static bool IsQualificationReward(const ScoreTournamentEvent& gameEvent) {
        return gameEvent.QualificationPassed() && !gameEvent.QualificationRewardRecieved;
    }
    static std::shared_ptr<Purchasing::RewardWindowOptions> Make(ScoreTournamentEvent& gameEvent,
                                                                 std::function<void()> onSubmit);
};

}  // namespace Tidewell::Events
