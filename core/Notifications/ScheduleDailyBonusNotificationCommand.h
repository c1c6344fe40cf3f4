#pragma once
// On entering the lobby: replaces the daily-bonus notification by one for the moment the next bonus is ready,
// unless that is less than half an hour away (or the player has no daily bonus yet).
#include "core/Notifications/Notifications.h"
#include "core/Player/Player.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/inject/Inject.h"

namespace Tidewell {

class ScheduleDailyBonusNotificationCommand {
public:
    static constexpr const char* IdKey = "daily_bonus_notif_id";
    static constexpr const char* TimeKey = "daily_bonus_notif_time";
    static constexpr int MinDelay = 1800;
    static constexpr const char* Title = "Daily Bonus! 🎁";
    static constexpr const char* Message = "Come and collect your reward! 💰💰💰";

    INJECT(ScheduleDailyBonusNotificationCommand(Notifications& notifications, Engine::PreferenceStore& preferences,
                                                 Player& player))
        : _notifications(notifications), _preferences(preferences), _player(player) {}

    void Execute();

private:
    Notifications& _notifications;
    Engine::PreferenceStore& _preferences;
    Player& _player;
};

}  // namespace Tidewell
