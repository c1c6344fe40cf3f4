// A star tournament's reward survives the program being killed while it is taken: a child process takes the
// qualification reward and is killed (SIGKILL) either inside the write that carries the take, or right after
// it; the next start on the same data folder finds the reward taken and granted, or neither, and a second take
// then grants it exactly once in all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/Player/Player.h"
#include "core/Startup/Application.h"
#include "core/Time/IRealTime.h"
#include "events/EventReward.h"
#include "events/EventSignals.h"
#include "events/IEventsManager.h"
#include "events/Manager/NetworkManifestLoader.h"
#include "events/StarTournamentEvent.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "tests/core/TestApplication.h"
#include "tests/events/EventsFixture.h"
#include "tests/support/TempFolder.h"

namespace Tidewell::Testing {
namespace {

constexpr const char* ChildFolderVariable = "TIDEWELL_REWARD_CRASH_CHILD_FOLDER";
constexpr const char* ChildStepVariable = "TIDEWELL_REWARD_CRASH_CHILD_STEP";
constexpr const char* Manifest = R"({"Events": [{"Id": 401, "Type": "star_tournament",
    "StartTime": "2027-01-10T00:00:00Z", "ProcessingTime": "2027-01-12T00:00:00Z",
    "RewardingTime": "2027-01-13T00:00:00Z", "FinishTime": "2027-01-15T00:00:00Z"}]})";

enum class KillAt { InTheWrite = 0, AfterTheTake = 1 };

// One run of the whole program on a data folder, entered into the lobby an hour into the tournament's playing
// stage; the tournament comes from the manifest kept from the last fetch.
class LobbyRun {
public:
    explicit LobbyRun(const std::filesystem::path& folder) {
        EXPECT_TRUE(Engine::Files::WriteAtomic(folder / Events::NetworkManifestLoader::CacheFileName, Manifest));
        app = MakeApplication(folder, Render::RenderTarget::Null);
        app->Project().LoadScene(Application::PreloadingScene, [this](Inject::Container& preloading) {
            Inject::Container& project = *preloading.Parent();
            player = project.Resolve<Player>().get();
            player->Level = 4;
            project.Resolve<IRealTime>()->SetNetworkTime(Jan10 + 3600);
        });
        app->GetRuntime().RunFor(2.0);
        manager = app->Project().GetContainer()->Resolve<Events::IEventsManager>().get();
        manager->ActualizeEvents();
        app->GetRuntime().RunFrames(2);
        tournament = manager->GetEvent<Events::StarTournamentEvent>();
    }
    bool InLobby() { return app->GetRuntime().Scenes().IsLoaded("Lobby"); }
    template <class S, class... A>
    void Fire(A&&... args) {
        ContainerOf(*app, "Lobby").Resolve<S>()->Fire(std::forward<A>(args)...);
    }
    void TakeReward() { Fire<Events::TakeEventRewardSignal>(&typeid(Events::StarTournamentEvent)); }
    int Jokers() const { return player->GetBoostersAmount(Game::BoosterType::Joker); }

    std::unique_ptr<Application> app;
    Player* player = nullptr;
    Events::IEventsManager* manager = nullptr;
    Events::StarTournamentEvent* tournament = nullptr;
};

// The child: a run that takes the reward and is killed at the moment its environment names. It runs in a fresh
// process of this program (fork and exec), since a forked copy of a process with threads may hang on a lock one
// of them held.
TEST(StarTournamentRewardCrashChild, TakesTheRewardAndIsKilled) {
    const char* folder = std::getenv(ChildFolderVariable);
    const char* step = std::getenv(ChildStepVariable);
    if (folder == nullptr || step == nullptr) GTEST_SKIP() << "run by StarTournamentRewardCrash only";
    Engine::Log::SetConsole(false);
    LobbyRun run(folder);
    if (run.tournament == nullptr || run.tournament->GetEventReward() == std::nullopt) ::_exit(5);
    const std::string prefs = run.app->Preferences().File().filename().string();
    if (std::string(step) == "0") {
        // The store's next replace of its file is the take's one write: killed before it lands.
        Engine::Files::SetBeforeRenameHook([prefs](const std::filesystem::path& temporary) {
            if (temporary.filename().string().rfind(prefs, 0) == 0) ::raise(SIGKILL);
        });
    }
    run.TakeReward();
    ::raise(SIGKILL);  // right after the take: nothing of the frame's end or of a clean quit
    ::_exit(3);
}

// Starts this program again as the child above and waits for it.
int RunChild(const std::filesystem::path& folder, KillAt step) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        ::setenv(ChildFolderVariable, folder.c_str(), 1);
        ::setenv(ChildStepVariable, step == KillAt::InTheWrite ? "0" : "1", 1);
        char program[] = "/proc/self/exe";
        char filter[] = "--gtest_filter=StarTournamentRewardCrashChild.TakesTheRewardAndIsKilled";
        char* argv[] = {program, filter, nullptr};
        ::execv(program, argv);
        ::_exit(4);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    return status;
}

class StarTournamentRewardCrash : public testing::TestWithParam<KillAt> {};

TEST_P(StarTournamentRewardCrash, TheNextStartFindsTheTakeAndTheGrantTogetherAndASecondTakeGrantsOnce) {
    Engine::Log::SetConsole(false);
    TestKit::TempFolder folder{"reward-crash"};
    int coins = 0;
    int jokers = 0;
    int reward = 0;
    {
        // A qualified player whose qualification reward waits, all of it on disk after a clean quit.
        LobbyRun first(folder.Path());
        ASSERT_TRUE(first.InLobby());
        ASSERT_NE(first.tournament, nullptr);
        first.Fire<Events::TryStartRunnableEventSignal>(&typeid(Events::StarTournamentEvent));
        ASSERT_TRUE(first.tournament->Runned());
        first.tournament->UserScore = first.tournament->Settings.QualificationScore;
        first.manager->SaveEvent(*first.tournament);
        const auto due = first.tournament->GetEventReward();
        ASSERT_TRUE(due);
        ASSERT_GT(due->HardCurrency, 0);
        ASSERT_EQ(due->BoostersTypes(), std::vector<Game::BoosterType>{Game::BoosterType::Joker});
        reward = due->HardCurrency;
        coins = first.player->HardCurrency();
        jokers = first.Jokers();
    }
    const int status = RunChild(folder.Path(), GetParam());
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended otherwise: " << status;

    LobbyRun next(folder.Path());
    ASSERT_TRUE(next.InLobby());
    ASSERT_NE(next.tournament, nullptr);
    const bool taken = next.tournament->QualificationRewardRecieved;
    const bool granted = next.player->HardCurrency() == coins + reward && next.Jokers() == jokers + 1;
    EXPECT_EQ(taken, granted) << "the take and the grant reached the disk apart";
    if (taken) {
        EXPECT_EQ(GetParam(), KillAt::AfterTheTake) << "a write killed before its replace landed";
    } else {
        EXPECT_EQ(next.player->HardCurrency(), coins);
        EXPECT_EQ(next.Jokers(), jokers);
        EXPECT_EQ(GetParam(), KillAt::InTheWrite) << "the take's write returned before the kill";
    }

    // What is still due is paid now, and a further take pays nothing.
    next.TakeReward();
    next.TakeReward();
    EXPECT_TRUE(next.tournament->QualificationRewardRecieved);
    EXPECT_EQ(next.player->HardCurrency(), coins + reward);
    EXPECT_EQ(next.Jokers(), jokers + 1);
}

INSTANTIATE_TEST_SUITE_P(Kills, StarTournamentRewardCrash, testing::Values(KillAt::InTheWrite, KillAt::AfterTheTake),
                         [](const testing::TestParamInfo<KillAt>& param) {
                             return param.param == KillAt::InTheWrite ? std::string("InTheWrite")
                                                                      : std::string("AfterTheTake");
                         });

}  // namespace
}  // namespace Tidewell::Testing
