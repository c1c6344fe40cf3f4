#pragma once
// On going to the background and on entering the lobby: replaces the lives notification by one for an hour
// after the lives are full again; none while they are full or unlimited lives run.
#include "core/Notifications/Notifications.h"
#include "core/Player/Player.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/inject/Inject.h"

namespace Tidewell {

class ScheduleRefillLivesNotificationCommand {
public:
    static constexpr const char* IdKey = "refill_lives_notif_id";
    static constexpr const char* TimeKey = "refill_lives_notif_time";
    static constexpr int DelayAfterFull = 3600;
    static constexpr const char* Title = "Your lives have been restored! ❤️❤️❤️❤️❤️";
    static constexpr const char* Message = "Let's continue the adventure!⛵🚤";

    INJECT(ScheduleRefillLivesNotificationCommand(Notifications& notifications, Engine::PreferenceStore& preferences,
                                                  Player& player))
        : _notifications(notifications), _preferences(preferences), _player(player) {}

    void Execute();

private:
    Notifications& _notifications;
    Engine::PreferenceStore& _preferences;
    Player& _player;
};

}  // namespace Tidewell
