/*
 * Copies an event's current reward into a fresh options object for either window and wraps the
 * caller's grant as its OnSubmit. Both builders return null when the event has no reward, so the
 * caller must test the result before pushing a window.
 */
#include "events/Views/Common/EventsRewardWindowHelper.h"

#include "core/Localization/T.h"

namespace Tidewell::Events {

namespace {

// Makes the handler callable even when the caller passes none: calling an empty std::function
// would throw, while the wrapper does nothing.
std::function<void()> SubmitHandler(std::function<void()> onSubmit) {
    return [onSubmit = std::move(onSubmit)] {
        if (onSubmit) onSubmit();
    };
}

}  // namespace

std::shared_ptr<Purchasing::RewardWindowOptions> EventsRewardWindowHelper::GetRewardWindowOptions(
    const std::string& text, BaseGameEvent& gameEvent, std::function<void()> onSubmit) {
    // A copy of the reward at this moment; later changes in the event do not reach the options.
    const std::optional<EventReward> reward = gameEvent.GetEventReward();
    if (!reward) return nullptr;
    auto options = std::make_shared<Purchasing::RewardWindowOptions>();
    options->Secondary = true;
    options->HardCurrency = reward->HardCurrency;
    options->InfinityLives = reward->InfinityLives;
    options->BoostersTypes = reward->BoostersTypes();
    options->WithBonusesAnimation = true;
    options->GiftSkin = gameEvent.GetGiftSkin();
    options->Message = Localization::T::GetString(text);
    options->OnSubmit = SubmitHandler(std::move(onSubmit));
    return options;
}

std::shared_ptr<Purchasing::RewardWindowOptions> EventsRewardWindowHelper::GetRewardWindowOptions(
    CascadingAwardEvent& cascadingAwardEvent, std::function<void()> onSubmit) {
    return GetRewardWindowOptions(CascadingRewardText, cascadingAwardEvent, std::move(onSubmit));
}

std::shared_ptr<EventRewardWindowOptions> EventsRewardWindowHelper::GetEventRewardWindowOptions(
    BaseGameEvent& gameEvent, std::function<void()> onSubmit) {
    const std::optional<EventReward> reward = gameEvent.GetEventReward();
    if (!reward) return nullptr;
    // RewardObject, ProgressObject, ResourceCount and OnComplete keep their defaults here. The
    // caller has to set at least ProgressObject, which the window requires.
    auto options = std::make_shared<EventRewardWindowOptions>();
    options->Secondary = true;
    options->WithOutBackDrop = true;
    options->WaitForAnimations = true;
    // A plain pointer: the event must outlive the options.
    options->GameEvent = &gameEvent;
    options->HardCurrency = reward->HardCurrency;
    options->InfinityLives = reward->InfinityLives;
    options->BoostersTypes = reward->BoostersTypes();
    options->OnSubmit = SubmitHandler(std::move(onSubmit));
    return options;
}

}  // namespace Tidewell::Events
