// The schedule commands over the local notification service, real preference files and a fixed clock.
#include "core/Notifications/Notifications.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "core/Notifications/ScheduleDailyBonusNotificationCommand.h"
#include "core/Notifications/ScheduleRefillLivesNotificationCommand.h"
#include "core/Notifications/ScheduleRetantionNotificationsCommand.h"
#include "core/Player/Player.h"
#include "core/Settings/ApplicationSettings.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/notifications/LocalNotificationService.h"
#include "tests/core/ProfileClock.h"
#include "tests/core/TestApplication.h"
#include "tests/support/TempFolder.h"

namespace Tidewell {
namespace {

// The process's local time zone for one test, as a POSIX rule so no zone database is needed.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // The value is copied because the pointer from getenv may stop being valid once setenv
        // changes the variable.
        if (const char* previous = ::getenv("TZ")) _previous = previous;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // Puts back exactly what was there, including no variable at all. Objects of this type can be
    // nested, as the summer time test does inside the fixture's zone, as long as they end in
    // reverse order.
    ~ScopedTimeZone() {
        if (_previous) ::setenv("TZ", _previous->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }

private:
    // Empty when the variable was not set, which is different from being set to an empty string.
    std::optional<std::string> _previous;
};

// Unix time of a UTC date and time.
int Utc(int year, int month, int day, int hour, int minute = 0) {
    // The structure counts years from 1900 and months from zero. timegm reads the fields as UTC
    // whatever TZ says, so expected times do not depend on the zone under test; the int result
    // reaches into January 2038.
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    return static_cast<int>(::timegm(&tm));
}

// Local time three hours ahead of UTC, all year.
constexpr const char* PlusThree = "TWT-3";

class NotificationsTest : public ::testing::Test {
protected:
    // In a POSIX zone rule the offset counts hours west of UTC, so the "-3" in the name means
    // three hours ahead.
    NotificationsTest() : zone(PlusThree) {
        settings.MaxHealth = 5;
        // Seconds for one life to come back, so an empty player needs 5 × 1800 = 9000 seconds to
        // be full.
        settings.HealthRepairTimeout = 1800;
        settings.DailyBonusLevelMin = 3;
        settings.DailyBonusTimeout = 72000;
        player.Level = 5;
        // Lives full, no daily bonus taken for long: nothing to schedule until a test says so.
        player.HealthValue = 5;
        player.HealthUpdateTime = clock.Now();
    }

    // A later run: the same preference file read afresh.
    void Restart() {
        // The old store is destroyed before the file is opened again, so what is read afterwards
        // has come from disk. References into the old store do not survive this, which is why the
        // Run helpers take the current one on each call.
        preferences.reset();
        preferences.emplace(file);
    }

    // Sets the last bonus so that the next falls due in the given seconds. For 7200 the last one
    // was 64800 seconds ago, and 64800 + 7200 is the timeout of 72000. Zero means due now, a
    // negative number already due.
    void DailyBonusIn(int seconds) { player.DailyBonusLastTime = clock.Now() - settings.DailyBonusTimeout + seconds; }

    void RunDailyBonus() { ScheduleDailyBonusNotificationCommand(notifications, *preferences, player).Execute(); }
    void RunLives() { ScheduleRefillLivesNotificationCommand(notifications, *preferences, player).Execute(); }
    void RunRetention() { ScheduleRetantionNotificationsCommand(notifications, *preferences).Execute(); }

    // The scheduled notifications with this title.
    std::vector<Notify::ScheduledNotification> Titled(const std::string& title) const {
        std::vector<Notify::ScheduledNotification> found;
        // Matches are copied, so a result can still be read after the service has cancelled or
        // replaced the notification.
        for (const auto& n : service.Scheduled())
            if (n.Request.Title == title) found.push_back(n);
        return found;
    }

    // Comes first so that the zone is in place before the other members are built and is given
    // back after they are gone.
    ScopedTimeZone zone;
    TestKit::TempFolder folder{"notifications"};
    std::filesystem::path file = folder / Engine::PreferenceStore::DefaultFileName;
    std::optional<Engine::PreferenceStore> preferences{std::in_place, file};
    // 2026-12-27 23:00 local time.
    Testing::ProfileClock clock{Utc(2026, 12, 27, 20)};
    Notify::LocalNotificationService service{11};
    // Built from the service and the clock, so it has to stay below both of them; the player
    // likewise comes after its settings and the clock.
    Notifications notifications{service, clock};
    ApplicationSettings settings;
    Player player{settings, clock};
};

TEST_F(NotificationsTest, ScheduleLogsAndAsksForTheDelayToTheFireDateWithTheIcon) {
    Engine::LogCapture log;
    // The command takes a moment, the service a delay: the clock's time is subtracted again,
    // giving 90. The log shows that moment in local time, 23:00 plus 90 seconds.
    const int id = notifications.ScheduleLocalNotification(clock.Now() + 90, "Title", "Message");
    const auto* scheduled = service.Find(id);
    ASSERT_NE(scheduled, nullptr);
    EXPECT_EQ(scheduled->Request.DelaySeconds, 90);
    EXPECT_TRUE(scheduled->Request.ApplicationIcon);
    EXPECT_EQ(scheduled->Request.SmallIcon, 0);
    EXPECT_FLOAT_EQ(scheduled->Request.SmallIconColor.R, 0.0f);
    EXPECT_FLOAT_EQ(scheduled->Request.SmallIconColor.G, 0.6f);
    EXPECT_FLOAT_EQ(scheduled->Request.SmallIconColor.B, 1.0f);
    EXPECT_TRUE(log.Contains("Schedule local notification: [Id = " + std::to_string(id) +
                             ", Title = Title, Message = Message, Date = 2026-12-27 23:01:30]"));

    // The scheduled pointer is not used from here on, since the entry it points to is being
    // cancelled.
    notifications.CancelLocalNotification(id);
    EXPECT_TRUE(log.Contains("Cancel notification #" + std::to_string(id)));
    EXPECT_TRUE(service.Scheduled().empty());
    notifications.ScheduleLocalNotification(clock.Now() + 5, "a", "b");
    notifications.CancelAllLocalNotifications();
    EXPECT_TRUE(log.Contains("Cancell all notifications"));
    EXPECT_TRUE(service.Scheduled().empty());
}

TEST_F(NotificationsTest, DailyBonusIsScheduledOnlyWhenAtLeastHalfAnHourAway) {
    struct Case {
        const char* name;
        int level;
        int secondsAway;
        bool scheduled;
    };
    // The limit itself, 1800 seconds, still schedules and 1799 does not. The level case is far
    // enough away to be scheduled, so only level 2 against the minimum of 3 stops it. The last
    // case is the longest wait possible, a bonus taken this very second.
    for (const Case& c : std::vector<Case>{{"half an hour", 5, 1800, true},
                                           {"a second less", 5, 1799, false},
                                           {"ready", 5, 0, false},
                                           {"long ago", 5, -50000, false},
                                           {"below the bonus level", 2, 30000, false},
                                           {"a day minus a little", 5, 72000, true}}) {
        SCOPED_TRACE(c.name);
        // An earlier run left one scheduled.
        DailyBonusIn(40000);
        // An earlier case may have lowered the level, and the run that prepares this one needs the
        // bonus to be open.
        player.Level = 5;
        RunDailyBonus();
        const int earlier = preferences->GetInt(ScheduleDailyBonusNotificationCommand::IdKey, -1);
        ASSERT_NE(service.Find(earlier), nullptr);
        // After this the id of the earlier notification can be found only in the file, as in a
        // later run of the game.
        Restart();

        player.Level = c.level;
        DailyBonusIn(c.secondsAway);
        RunDailyBonus();
        // The earlier notification goes in every case, also when no new one takes its place.
        EXPECT_EQ(service.Find(earlier), nullptr);
        const auto pending = Titled("Daily Bonus! 🎁");
        Restart();
        if (!c.scheduled) {
            EXPECT_TRUE(pending.empty());
            // Both keys must be gone from the file too; an id left behind would name a
            // notification that is no longer pending.
            EXPECT_FALSE(preferences->HasKey(ScheduleDailyBonusNotificationCommand::IdKey));
            EXPECT_FALSE(preferences->HasKey(ScheduleDailyBonusNotificationCommand::TimeKey));
            continue;
        }
        ASSERT_EQ(pending.size(), 1u);
        EXPECT_EQ(pending[0].Request.DelaySeconds, c.secondsAway);
        EXPECT_EQ(pending[0].Request.Message, "Come and collect your reward! 💰💰💰");
        EXPECT_EQ(preferences->GetInt(ScheduleDailyBonusNotificationCommand::IdKey, -1), pending[0].Id);
        EXPECT_EQ(preferences->GetString(ScheduleDailyBonusNotificationCommand::TimeKey),
                  Notifications::FormatDate(clock.LocalTime() + c.secondsAway));
        // Only the service is emptied, so the next case begins with an id in the preferences that
        // matches nothing, and its first run has to cope with that.
        service.CancelAll();
    }
}

TEST_F(NotificationsTest, DailyBonusReplacesTheOneScheduledBefore) {
    Engine::LogCapture log;
    // Two hours after 23:00 is 01:00 on the next day, the date expected in the log and in the
    // preferences.
    DailyBonusIn(7200);
    RunDailyBonus();
    const int first = preferences->GetInt(ScheduleDailyBonusNotificationCommand::IdKey, -1);
    EXPECT_TRUE(log.Contains("Scheduled daily bonus nofitication for 2026-12-28 01:00:00"));
    EXPECT_EQ(preferences->GetString(ScheduleDailyBonusNotificationCommand::TimeKey), "2026-12-28 01:00:00");

    // The last bonus is untouched while the clock moves on ten minutes, so the delay shrinks from
    // 7200 to 6600 and the fire date does not move.
    clock.Set(clock.Now() + 600);
    Restart();
    RunDailyBonus();
    const auto pending = Titled("Daily Bonus! 🎁");
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_NE(pending[0].Id, first);
    EXPECT_EQ(pending[0].Request.DelaySeconds, 6600);
    EXPECT_TRUE(log.Contains("Cancel notification #" + std::to_string(first)));
    Restart();
    EXPECT_EQ(preferences->GetInt(ScheduleDailyBonusNotificationCommand::IdKey, -1), pending[0].Id);
    // Time is kept for reading, never read back: the fire date stays the same moment.
    EXPECT_EQ(preferences->GetString(ScheduleDailyBonusNotificationCommand::TimeKey), "2026-12-28 01:00:00");
}

TEST_F(NotificationsTest, LivesNotificationComesAnHourAfterTheLivesAreFull) {
    Engine::LogCapture log;
    // 2.5 lives: 4500 s until full, the notification an hour after that.
    player.HealthValue = 2.5f;
    RunLives();
    auto pending = Titled("Your lives have been restored! ❤️❤️❤️❤️❤️");
    ASSERT_EQ(pending.size(), 1u);
    // Half of the five lives is missing: 2.5 × 1800 = 4500. Together with the extra hour that is
    // 8100 seconds, or 2 h 15 min after 23:00, hence 01:15.
    EXPECT_EQ(pending[0].Request.DelaySeconds, 4500 + 3600);
    EXPECT_EQ(pending[0].Request.Message, "Let's continue the adventure!⛵🚤");
    EXPECT_TRUE(log.Contains("Scheduled refill lives nofitication for 2026-12-28 01:15:00"));
    Restart();
    EXPECT_EQ(preferences->GetInt(ScheduleRefillLivesNotificationCommand::IdKey, -1), pending[0].Id);
    EXPECT_EQ(preferences->GetString(ScheduleRefillLivesNotificationCommand::TimeKey), "2026-12-28 01:15:00");

    // Half an hour later one more life is back: the replacement is due at the same moment.
    const int first = pending[0].Id;
    clock.Set(clock.Now() + 1800);
    RunLives();
    pending = Titled("Your lives have been restored! ❤️❤️❤️❤️❤️");
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_NE(pending[0].Id, first);
    // The health fields were not touched; the time since the last update counts as repair, leaving
    // 4500 - 1800 = 2700. From 23:30 the total of 6300 seconds ends at 01:15 again.
    EXPECT_EQ(pending[0].Request.DelaySeconds, 2700 + 3600);
}

TEST_F(NotificationsTest, FullOrUnlimitedLivesCancelTheLivesNotificationAndScheduleNone) {
    struct Case {
        const char* name;
        float health;
        int unlimitedFor;
    };
    // The unlimited case has just one life, which would schedule a notification by itself, so the
    // unlimited time alone must prevent it.
    for (const Case& c : std::vector<Case>{{"full", 5.0f, 0}, {"unlimited", 1.0f, 600}}) {
        SCOPED_TRACE(c.name);
        // Ends the unlimited time a previous case may have set; with it running, the first
        // RunLives would schedule nothing to cancel.
        player.InfinityLivesEndTime = 0;
        player.HealthValue = 1.0f;
        RunLives();
        const int earlier = preferences->GetInt(ScheduleRefillLivesNotificationCommand::IdKey, -1);
        ASSERT_NE(service.Find(earlier), nullptr);

        player.HealthValue = c.health;
        player.InfinityLivesEndTime = clock.Now() + c.unlimitedFor;
        Restart();
        RunLives();
        EXPECT_TRUE(service.Scheduled().empty());
        Restart();
        EXPECT_FALSE(preferences->HasKey(ScheduleRefillLivesNotificationCommand::IdKey));
        EXPECT_FALSE(preferences->HasKey(ScheduleRefillLivesNotificationCommand::TimeKey));
    }
}

TEST_F(NotificationsTest, RetentionMessagesComeAtEightInTheEveningOfTheNextFourDays) {
    // Today's evening is never used, whether it has passed or not.
    for (int localHour : {23, 8, 20, 19, 0}) {
        SCOPED_TRACE(localHour);
        service.CancelAll();
        // Reads the hour as UTC and takes off the three hours of the zone. Hour 0 becomes 21:00
        // UTC on the 26th, which is still the 27th locally, so the expected dates are the same for
        // each hour.
        clock.Set(Utc(2026, 12, 27, localHour) - 3 * 3600);
        RunRetention();
        Restart();
        const auto ids = preferences->GetIntArray(ScheduleRetantionNotificationsCommand::IdsKey);
        const auto times = preferences->GetStringArray(ScheduleRetantionNotificationsCommand::TimesKey);
        EXPECT_EQ(times, (std::vector<std::string>{"2026-12-28 20:00:00", "2026-12-29 20:00:00", "2026-12-30 20:00:00",
                                                   "2026-12-31 20:00:00"}));
        ASSERT_EQ(ids.size(), 4u);
        ASSERT_EQ(service.Scheduled().size(), 4u);
        // Ids, times and messages run in parallel, with index day - 1 belonging to the evening
        // that many days ahead.
        for (int day = 1; day <= 4; ++day) {
            const auto* scheduled = service.Find(ids[day - 1]);
            ASSERT_NE(scheduled, nullptr);
            EXPECT_EQ(scheduled->Request.Title, "Your mate magician🔮");
            EXPECT_EQ(scheduled->Request.Message, ScheduleRetantionNotificationsCommand::Messages[day - 1]);
            // 17:00 UTC is 20:00 in this zone. Both sides are compared as Unix times, so the check
            // does not rest on the formatted text.
            EXPECT_EQ(clock.LocalTime() + scheduled->Request.DelaySeconds, Utc(2026, 12, 27 + day, 17));
        }
    }
}

TEST_F(NotificationsTest, RetentionEveningsFollowTheLocalCalendarAcrossSummerTime) {
    // Replaces the fixture's zone until the test ends. The rule puts winter time one hour ahead of
    // UTC and starts summer time on the last Sunday of March.
    ScopedTimeZone central("CET-1CEST,M3.5.0,M10.5.0/3");
    // 2027-03-26 23:00 winter time; summer time begins on the 28th.
    clock.Set(Utc(2027, 3, 26, 22));
    RunRetention();
    const auto ids = preferences->GetIntArray(ScheduleRetantionNotificationsCommand::IdsKey);
    ASSERT_EQ(ids.size(), 4u);
    // 20:00 is 19:00 UTC in winter time but 18:00 UTC from the 28th on. Adding 86400 seconds for
    // each day would put the last three at 21:00 local time.
    const std::vector<int> expected{Utc(2027, 3, 27, 19), Utc(2027, 3, 28, 18), Utc(2027, 3, 29, 18),
                                    Utc(2027, 3, 30, 18)};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(service.Find(ids[i]), nullptr);
        EXPECT_EQ(clock.LocalTime() + service.Find(ids[i])->Request.DelaySeconds, expected[i]);
    }
    EXPECT_EQ(preferences->GetStringArray(ScheduleRetantionNotificationsCommand::TimesKey)[1], "2027-03-28 20:00:00");
}

TEST_F(NotificationsTest, RetentionTwiceLeavesFourPendingAndCancelsWhatAnEarlierRunKept) {
    Engine::LogCapture log;
    RunRetention();
    const auto first = preferences->GetIntArray(ScheduleRetantionNotificationsCommand::IdsKey);
    EXPECT_TRUE(log.Contains("Scheduled retention nofitications"));
    Restart();
    RunRetention();
    EXPECT_EQ(service.Scheduled().size(), 4u);
    for (int id : first) EXPECT_EQ(service.Find(id), nullptr);

    // Whatever was kept is cancelled, of any length and with gaps.
    service.CancelAll();
    Notify::NotificationRequest request;
    request.Title = "stray";
    const int stray = service.Schedule(request);
    // The list is shorter than the four a run writes, and -1 stands for a gap; the id after the
    // gap must still be cancelled.
    preferences->SetIntArray(ScheduleRetantionNotificationsCommand::IdsKey, std::vector<int>{-1, stray});
    Restart();
    RunRetention();
    EXPECT_EQ(service.Find(stray), nullptr);
    EXPECT_EQ(service.Scheduled().size(), 4u);
}

TEST(NotificationsInTheApplication, GoingToTheBackgroundSchedulesTheLivesNotification) {
    TestKit::TempFolder folder{"notifications-app"};
    auto app = Testing::MakeApplication(folder / "data");
    app->Start();
    app->GetRuntime().RunFrames(6);
    ASSERT_NE(app->Project().GetContainer(), nullptr);
    auto& container = *app->Project().GetContainer();
    // The container hands out the interface, and the cast reaches the concrete service, whose list
    // of scheduled notifications is what the test inspects.
    auto service =
        std::dynamic_pointer_cast<Notify::LocalNotificationService>(container.Resolve<Notify::INotificationService>());
    ASSERT_NE(service, nullptr);
    auto player = container.Resolve<Player>();
    auto& time = *container.Resolve<IRealTime>();
    // No lives and a repair that starts now give the longest delay, 5 × 1800 + 3600 = 12600
    // seconds. Unlimited time is cleared because it would stop the notification from being
    // scheduled.
    player->HealthValue = 0;
    player->InfinityLivesEndTime = 0;
    player->HealthUpdateTime = time.Now();

    app->GetRuntime().SetPaused(true);
    // A frame is stepped after each change of the pause state before the result is looked at.
    app->GetRuntime().RunFrames(1);
    ASSERT_EQ(service->Scheduled().size(), 1u);
    const int first = service->Scheduled()[0].Id;
    // The clock may pass a second between the reads.
    EXPECT_NEAR(static_cast<double>(service->Scheduled()[0].Request.DelaySeconds), 5 * 1800 + 3600, 2.0);
    const auto& preferences = *container.Resolve<Engine::PreferenceStore>();
    EXPECT_EQ(preferences.GetInt(ScheduleRefillLivesNotificationCommand::IdKey, -1), first);

    // Back and away again: still one.
    app->GetRuntime().SetPaused(false);
    app->GetRuntime().RunFrames(1);
    app->GetRuntime().SetPaused(true);
    app->GetRuntime().RunFrames(1);
    ASSERT_EQ(service->Scheduled().size(), 1u);
    EXPECT_NE(service->Scheduled()[0].Id, first);
    // A second store opened on the same file shows that the new id is already on disk while the
    // application is still running.
    Engine::PreferenceStore reread(preferences.File());
    EXPECT_EQ(reread.GetInt(ScheduleRefillLivesNotificationCommand::IdKey, -1), service->Scheduled()[0].Id);
}

}  // namespace
}  // namespace Tidewell
