/*
 * Starts an unlimited madness in the real lobby through the start signal and checks what it leaves
 * behind: the end time of the player's unlimited lives, the number of profile saves and the stored
 * state. Open must come first in a test, as it creates the application and fills the player, the
 * manager and the save counter's subscription. The tests then set the end time themselves, because
 * the outcome depends on what the player already has.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>

#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "events/EventSignals.h"
#include "events/Kinds/UnlimitedMadnessEvent.h"
#include "events/Manager/EventsManager.h"
#include "events/Manager/LocalEventsRepository.h"
#include "events/Manager/NetworkManifestLoader.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "tests/core/TestApplication.h"
#include "tests/support/TempFolder.h"

namespace Tidewell::Testing {
namespace {

// Just below the 32-bit limit of 2,147,483,647, so the cast to int further down keeps the value.
constexpr std::int64_t Finish = 2'145'916'800;  // 2038-01-01T00:00:00Z

// The shipped game, offline, with a cached manifest of one unlimited madness, and the real lobby.
class UnlimitedMadness : public testing::Test {
protected:
    // The manifest has to be on disk before the application is made, since the events are read
    // from it. `finish` is pasted into the JSON as it is.
    void Open(const std::string& finish = "2038-01-01T00:00:00Z") {
        Engine::Log::SetConsole(false);
        ASSERT_TRUE(Engine::Files::WriteAtomic(
            data.Path() / Events::NetworkManifestLoader::CacheFileName,
            R"({"Events": [{"Id": 41, "Type": "unlimited_madness", "StartTime": "2000-01-01T00:00:00Z", "FinishTime": ")" +
                finish + R"("}]})"));
        app = MakeApplication(data.Path(), Render::RenderTarget::Null);
        EnterAlone(*app, "Lobby");
        auto& project = *app->Project().GetContainer();
        player = project.Resolve<Player>().get();
        manager = project.Resolve<Events::IEventsManager>();
        // Subscribed after the lobby has been entered, so saves made during the start are not
        // counted.
        saves = project.Resolve<SavePlayerProfileSignal>()->Subscribe([this] { ++saveCount; });
    }
    void TearDown() override {
        // The subscription and the shared manager are let go before the application they came
        // from.
        saves.Disconnect();
        manager.reset();
        app.reset();
    }
    void OpenWindow() {
        ContainerOf(*app, "Lobby")
            .Resolve<Events::TryStartRunnableEventSignal>()
            ->Fire(&typeid(Events::UnlimitedMadnessEvent));
    }
    Events::UnlimitedMadnessEvent* Madness() { return manager->GetEvent<Events::UnlimitedMadnessEvent>(); }

    TestKit::TempFolder data{"madness"};
    std::unique_ptr<Application> app;
    Player* player = nullptr;
    std::shared_ptr<Events::IEventsManager> manager;
    int saveCount = 0;
    Engine::Connection saves;
};

TEST_F(UnlimitedMadness, StartingItGivesUnlimitedLivesUntilItsEndOnce) {
    Open();
    ASSERT_NE(Madness(), nullptr);
    player->InfinityLivesEndTime = 0;
    player->SetHealth(1);
    OpenWindow();
    EXPECT_TRUE(Madness()->Runned());
    EXPECT_EQ(player->InfinityLivesEndTime, Finish);
    EXPECT_EQ(saveCount, 1);
    // The whole text is compared, so the names and order of the stored fields are fixed here.
    EXPECT_EQ(app->Preferences().GetString(Events::LocalEventsRepository::GetKey(41)),
              R"({"was_started":true,"was_finished":false,"Runned":true})");

    // Later openings only show the countdown.
    player->InfinityLivesEndTime = 0;
    OpenWindow();
    EXPECT_EQ(player->InfinityLivesEndTime, 0);
    EXPECT_EQ(saveCount, 1);
}

// The event ends in 2030 and the player's lives run to 2038: the event starts, but it must neither
// shorten them nor save the profile.
TEST_F(UnlimitedMadness, LongerUnlimitedLivesStayAsTheyAre) {
    Open("2030-01-01T00:00:00Z");
    ASSERT_NE(Madness(), nullptr);
    player->InfinityLivesEndTime = static_cast<int>(Finish);
    OpenWindow();
    EXPECT_TRUE(Madness()->Runned());
    EXPECT_EQ(player->InfinityLivesEndTime, Finish);
    EXPECT_EQ(saveCount, 0);
}

TEST_F(UnlimitedMadness, AStateWithoutRunnedStartsAgain) {
    Open();
    ASSERT_NE(Madness(), nullptr);
    Events::EventStateDictionary state;
    state.Set("was_started", true);
    // Set to true first, so the false below shows that a state without the field overwrites the
    // flag and does not leave it alone.
    Madness()->SetRunned(true);
    Madness()->FromDictionary(state);
    EXPECT_FALSE(Madness()->Runned());
    player->InfinityLivesEndTime = 0;
    OpenWindow();
    EXPECT_EQ(player->InfinityLivesEndTime, Finish);
}

}  // namespace
}  // namespace Tidewell::Testing
