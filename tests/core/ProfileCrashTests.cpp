// The profile survives the program being killed at any moment: a child process changes and saves the profile
// in a loop and reports every save that returned; it is killed at a random point, and the next run must find
// a profile that reads, no older than the last reported save.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/engine/Log.h"
#include "tests/core/ProfileFixture.h"

namespace Tidewell {
namespace {

// Sanitized builds fork and save many times slower; they run a share of the rounds, each a little longer.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int Kills = 150;
constexpr int MaxDelayMicros = 30000;
#else
constexpr int Kills = 1000;
constexpr int MaxDelayMicros = 3000;
#endif
constexpr std::int32_t Ready = -1;

// The child: a new run on the device that saves forever, one more move each time.
[[noreturn]] void SaveForever(Testing::ProfileDevice& device, int reportFd) {
    device.Reopen();
    auto player = device.Load();
    if (::write(reportFd, &Ready, sizeof Ready) != sizeof Ready) ::_exit(3);
    for (int i = 0; i < 1'000'000; ++i) {
        player->Moves += 1;
        player->Equipment.emplace_back().ItemFullName = "item " + std::to_string(player->Moves);
        if (player->Equipment.size() > 20) player->Equipment.erase(player->Equipment.begin());
        device.Save(*player);
        const std::int32_t saved = player->Moves;
        if (::write(reportFd, &saved, sizeof saved) != sizeof saved) ::_exit(3);
    }
    ::_exit(0);
}

TEST(ProfileCrash, AKilledSaveNeverLeavesAnUnreadableOrOlderProfile) {
    Engine::Log::SetConsole(false);
    Testing::ProfileDevice device;
    device.Save(*device.Load());  // a stored profile to start from
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMicros(0, MaxDelayMicros);
    std::int32_t lastReported = 0;
    int killedMidRun = 0;

    for (int round = 0; round < Kills; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            SaveForever(device, fds[1]);
        }
        ::close(fds[1]);
        std::int32_t ready = 0;
        ASSERT_EQ(::read(fds[0], &ready, sizeof ready), static_cast<ssize_t>(sizeof ready));
        ASSERT_EQ(ready, Ready);
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (WIFSIGNALED(status)) ++killedMidRun;
        std::int32_t saved = 0;
        ssize_t got = 0;
        while ((got = ::read(fds[0], &saved, sizeof saved)) == sizeof saved) lastReported = saved;
        ::close(fds[0]);
        ASSERT_EQ(got, 0) << "a report was cut in half";

        device.Reopen();
        ASSERT_TRUE(device.preferences->KeptAside().empty()) << "the store file did not parse, round " << round;
        const std::string text = device.Stored();
        std::vector<std::string> errors;
        Player stored(device.settings, device.clock);
        ASSERT_TRUE(PreferencesPlayerRepository::ReadUserState(text, stored, errors)) << "round " << round;
        ASSERT_TRUE(errors.empty()) << errors.front();
        ASSERT_GE(stored.Moves, lastReported) << "a save that returned was lost, round " << round;
        ASSERT_LE(stored.Moves, lastReported + 1) << "round " << round;
        lastReported = stored.Moves;
    }
    EXPECT_EQ(killedMidRun, Kills);
    // Only a check that the rounds saved at all: how many saves fit before a kill depends on the machine's load.
    EXPECT_GT(lastReported, Kills / 10) << "the children hardly ever saved";
}

}  // namespace
}  // namespace Tidewell
