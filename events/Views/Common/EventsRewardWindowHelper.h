#pragma once
// The options of the two reward windows from a live event's current reward; none while the event has no
// reward. Neither opens a window: the caller pushes it with the options.
#include <functional>
#include <memory>
#include <string>

#include "commerce/Rewards/RewardWindowOptions.h"
#include "events/BaseGameEvent.h"
#include "events/CascadingAwardEvent.h"
#include "events/Views/Common/EventRewardWindowOptions.h"

namespace Tidewell::Events {

class EventsRewardWindowHelper {
public:
    static constexpr const char* CascadingRewardText = "You've completed Reward Roll stage!";

    // A secondary reward window with the bonuses' flight, the event's gift skin and the translated text.
    static std::shared_ptr<Purchasing::RewardWindowOptions> GetRewardWindowOptions(const std::string& text,
                                                                                   BaseGameEvent& gameEvent,
                                                                                   std::function<void()> onSubmit);
    static std::shared_ptr<Purchasing::RewardWindowOptions> GetRewardWindowOptions(
        CascadingAwardEvent& cascadingAwardEvent, std::function<void()> onSubmit);
    // A secondary event reward window without a backdrop that waits for the world's animations.
    static std::shared_ptr<EventRewardWindowOptions> GetEventRewardWindowOptions(BaseGameEvent& gameEvent,
                                                                                 std::function<void()> onSubmit);
};

}  // namespace Tidewell::Events
