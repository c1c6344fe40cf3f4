/*
 * Builds the rank reward's window options and fills the player's result into their message.
 */
#include "events/Views/ScoreTournament/ScoreTournamentRewardOptions.h"

#include "core/Localization/T.h"
#include "events/Views/Common/EventsRewardWindowHelper.h"

namespace Tidewell::Events {

std::shared_ptr<Purchasing::RewardWindowOptions> ScoreTournamentRewardOptions::Make(ScoreTournamentEvent& gameEvent,
                                                                                    std::function<void()> onSubmit) {
    if (IsQualificationReward(gameEvent)) return nullptr;
    auto options = EventsRewardWindowHelper::GetRewardWindowOptions(RewardText, gameEvent, std::move(onSubmit));
    if (options != nullptr)
        options->Message = Localization::T::GetString(RewardText, gameEvent.UserScore, gameEvent.UserRank());
    return options;
}

}  // namespace Tidewell::Events
