#pragma once
// On entering the lobby: replaces the four retention notifications by new ones at 20:00 local time on each
// of the next four days (never this evening).
#include <array>

#include "core/Notifications/Notifications.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/inject/Inject.h"

namespace Tidewell {

class ScheduleRetantionNotificationsCommand {
public:
    static constexpr const char* IdsKey = "retantion_notif_ids";
    static constexpr const char* TimesKey = "retantion_notif_times";
    static constexpr int Days = 4;
    static constexpr int EveningHour = 20;
    static constexpr const char* Title = "Your mate magician🔮";
    static constexpr std::array<const char*, Days> Messages{
        "Oh my God, the horde's attack!!!😵🪖☄️",
        "Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa!🤯🪖⚔️",
        "Come and get it!!!😈🪖⚡️",
        "❌🆘❌Bro, tell my wife and kids that I...",
    };

    INJECT(ScheduleRetantionNotificationsCommand(Notifications& notifications, Engine::PreferenceStore& preferences))
        : _notifications(notifications), _preferences(preferences) {}

    void Execute();

    // EveningHour:00 local time, `days` calendar days after the local day of `now`.
    static std::int64_t Evening(std::int64_t now, int days);

private:
    Notifications& _notifications;
    Engine::PreferenceStore& _preferences;
};

}  // namespace Tidewell
