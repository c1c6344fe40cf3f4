// The events tab of the lobby's developer panel over live events: a star tournament, a piggy bank and a
// cascading award that the lobby's own manager built from the kept manifest, driven by the pointer; each
// action is checked on the event and on its stored state.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "core/Player/Player.h"
#include "core/Time/IRealTime.h"
#include "devtools/Panels/LobbyDevTool.h"
#include "events/IEventsManager.h"
#include "events/Kinds/CascadingAwardGameEvent.h"
#include "events/Manager/LocalEventsRepository.h"
#include "events/Manager/NetworkManifestLoader.h"
#include "events/PiggyBankEvent.h"
#include "events/StarTournamentEvent.h"
#include "platform/engine/Device.h"
#include "platform/engine/Files.h"
#include "platform/engine/PreferenceStore.h"
#include "tests/devtools/DevPanelFixture.h"
#include "tests/events/EventsFixture.h"
#include "tests/lobby/LobbyFixture.h"

namespace Tidewell::Testing {
namespace {

constexpr std::string_view Shots = "devevents";

constexpr int StarId = 401, PiggyId = 77, CascadeId = 501;
constexpr const char* Manifest = R"({"Events": [
    {"Id": 401, "Type": "star_tournament", "StartTime": "2027-01-10T00:00:00Z",
     "ProcessingTime": "2027-01-12T00:00:00Z", "RewardingTime": "2027-01-13T00:00:00Z",
     "FinishTime": "2027-01-15T00:00:00Z"},
    {"Id": 77, "Type": "moneybox", "StartTime": "2000-01-01T00:00:00Z", "FinishTime": "2038-01-01T00:00:00Z"},
    {"Id": 501, "Type": "awards_cascade", "StartTime": "2027-01-10T00:00:00Z",
     "FinishTime": "2027-01-15T00:00:00Z", "Data": {"ResourceType": 3}}]})";

class EventsTabTest : public LobbyFixture {
protected:
    void Enter() {
        target = Render::RenderTarget::Offscreen;
        ASSERT_TRUE(Engine::Files::WriteAtomic(data.Path() / Events::NetworkManifestLoader::CacheFileName, Manifest));
        Start([this](Inject::Container& project) {
            player->Level = 8;
            player->ShowingOffers.clear();
            player->Offer = 0;
            player->OfferEndTime = 0;
            player->CheatPanel = true;
            loaded = project.Resolve<PlayerProfileLoadedSignal>()->Subscribe([this] { player->CheatPanel = true; });
            project.Resolve<Engine::Device>()->ForceReachability(Engine::Reachability::ReachableViaLocalArea);
            project.Resolve<IRealTime>()->SetNetworkTime(Jan10 + 3600);
        });
        ASSERT_TRUE(Loaded("Lobby"));
        manager = Project().Resolve<Events::IEventsManager>().get();
        manager->ActualizeEvents();
        for (int i = 0; i < 500 && !Ready(); ++i) {
            app->GetRuntime().RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        auto* star = manager->GetEvent<Events::StarTournamentEvent>();
        ASSERT_NE(star, nullptr);
        ASSERT_NE(manager->GetEvent<Events::PiggyBankEvent>(), nullptr);
        ASSERT_NE(manager->GetEvent<Events::CascadingAwardGameEvent>(), nullptr);
        ASSERT_TRUE(star->LeaderBoard.HasRecord(player->Id));
        Run(1.0);
    }
    bool Ready() {
        auto* star = manager->GetEvent<Events::StarTournamentEvent>();
        return star != nullptr && manager->GetEvent<Events::PiggyBankEvent>() != nullptr &&
               manager->GetEvent<Events::CascadingAwardGameEvent>() != nullptr;
    }
    void TearDown() override {
        loaded.Disconnect();
        LobbyFixture::TearDown();
    }
    DevTools::LobbyDevTool& Panel() {
        return *app->GetRuntime().Scenes().Find("/UI/DevTool")->GetComponent<DevTools::LobbyDevTool>();
    }
    void OpenEventsTab() {
        if (!Panel().CheatPanelsActive()) {
            ASSERT_TRUE(Click("CP"));
        }
        ASSERT_TRUE(Click("CHEAT"));
        ASSERT_TRUE(Panel().MainPanelActive());
        ASSERT_TRUE(Click("Ивенты"));
        ASSERT_EQ(Panel().CurrentTabIndex(), 2);
    }
    // The page scrolls: the wheel over it until the control shows, from the top.
    std::optional<Render::Vector2> Scrolled(const std::string& label, const char* scope = nullptr) {
        Render::Input& input = app->Graphics().GetInput();
        auto wheel = [&](float turns) {
            input.InjectPointerMove({360, 700});
            input.InjectWheel({0, turns});
            app->GetRuntime().RunFrames(2);
        };
        if (auto at = FindControl(*app, label, scope)) return at;
        wheel(100);
        for (int turn = 0; turn < 8; ++turn) {
            if (auto at = FindControl(*app, label, scope)) return at;
            wheel(-5);
        }
        return std::nullopt;
    }
    bool Click(const std::string& label, const char* scope = nullptr) {
        const auto at = Scrolled(label, scope);
        if (!at) return false;
        app->Graphics().GetInput().InjectClick(*at);
        app->GetRuntime().RunFrames(3);
        return true;
    }
    std::string Stored(int id) { return app->Preferences().GetString(Events::LocalEventsRepository::GetKey(id)); }
    Events::StarTournamentEvent* Star() { return manager->GetEvent<Events::StarTournamentEvent>(); }
    Events::CascadingAwardGameEvent* Cascade() { return manager->GetEvent<Events::CascadingAwardGameEvent>(); }

    Events::IEventsManager* manager = nullptr;
    Engine::Connection loaded;
};

TEST_F(EventsTabTest, EveryLiveEventsBlockAndItsActions) {
    Enter();
    OpenEventsTab();
    Shot(*app, "events-tab.png", Shots);
    // Each live kind's action block is drawn; the score tournament and the sale chain are not running.
    for (const char* label : {"Сбросить состояние##piggy", "Завершить##piggy", "Apply##star", "-##star", "+##star",
                              "Сбросить состояние##star", "Завершить##star", "Заполнить лидерборд##star",
                              "Сбросить состояние##cascade", "Завершить этап", "На Следующий этап"})
        EXPECT_TRUE(Scrolled(label).has_value()) << label;
    EXPECT_FALSE(Scrolled("Завершить##score").has_value());
    EXPECT_FALSE(Scrolled("Сбросить состояние##sale").has_value());
    Shot(*app, "events-tab-bottom.png", Shots);

    // The tournament's stars: 119, "+", "Apply" leaves 120 on the event, its own row and the stored state.
    Panel()._starTournamentUserScore = 119;
    ASSERT_TRUE(Click("+##star"));
    EXPECT_EQ(Panel()._starTournamentUserScore, 120);
    ASSERT_TRUE(Click("Apply##star"));
    EXPECT_EQ(Star()->UserScore, 120);
    EXPECT_EQ(Star()->LeaderBoard.GetScore(player->Id), 120);
    EXPECT_NE(Stored(StarId).find("120"), std::string::npos) << Stored(StarId);
    EXPECT_TRUE(Panel().MainPanelActive());
    // Twice: the made-up rows replace themselves, beside the player's own.
    ASSERT_TRUE(Click("Заполнить лидерборд##star"));
    ASSERT_TRUE(Click("Заполнить лидерборд##star"));
    EXPECT_EQ(Star()->LeaderBoard.Size(), 21);
    EXPECT_EQ(Star()->LeaderBoard.GetScore("19"), 19);
    EXPECT_EQ(Star()->UserRank(), 1);
    Shot(*app, "events-tab-star-filled.png", Shots);

    // The cascade: the stage is ended, then moved on; the next stage is stored with its counters at nothing.
    auto* cascade = Cascade();
    const int stage = cascade->StageId;
    ASSERT_TRUE(Click("Завершить этап"));
    EXPECT_EQ(cascade->CurrentElementCount(), cascade->MaxEementCount());
    ASSERT_TRUE(Click("На Следующий этап"));
    EXPECT_EQ(cascade->StageId, stage + 1);
    EXPECT_EQ(cascade->CurrentElementCount(), 0);
    const std::string stored = Stored(CascadeId);
    EXPECT_NE(stored.find("\"StageId\":" + std::to_string(stage + 1)), std::string::npos) << stored;
    EXPECT_NE(stored.find("\"CurrentChipCount\":0"), std::string::npos) << stored;
    ASSERT_TRUE(Click("На Предыдущий этап"));
    EXPECT_EQ(cascade->StageId, stage);

    // The tournament finishes at once; its status goes on showing the finished object until the next opening.
    ASSERT_TRUE(Click("Завершить##star"));
    EXPECT_EQ(Star(), nullptr);
    EXPECT_TRUE(Scrolled("Apply##star").has_value());
    Shot(*app, "events-tab-star-finished.png", Shots);
    ASSERT_TRUE(Click("Выход"));
    OpenEventsTab();
    EXPECT_FALSE(Scrolled("Apply##star").has_value());

    // The piggy bank's reset empties the bank, saves the profile, closes the panel and reloads the lobby.
    player->MoneyBoxHardCurrency = 40;
    const int savesBefore = saveCount;
    ASSERT_TRUE(Click("Сбросить состояние##piggy"));
    EXPECT_EQ(player->MoneyBoxHardCurrency, 0);
    EXPECT_GT(saveCount, savesBefore);
    Run(3);
    ASSERT_TRUE(Loaded("Lobby"));
    EXPECT_FALSE(Panel().MainPanelActive());
    EXPECT_NE(manager->GetEvent<Events::PiggyBankEvent>(), nullptr);
    EXPECT_FALSE(Stored(PiggyId).empty());
}

TEST_F(EventsTabTest, ChipsAndResetsReachTheStoredEvents) {
    Enter();
    OpenEventsTab();
    // Chips: "Apply" keeps the panel, "Apply&Close" closes it; both store the count.
    auto* cascade = Cascade();
    Panel()._addCascadingEventChips = 7;
    ASSERT_TRUE(Click("Apply", "chips"));
    EXPECT_EQ(cascade->CurrentElementCount(), 7);
    EXPECT_NE(Stored(CascadeId).find("\"CurrentChipCount\":7"), std::string::npos) << Stored(CascadeId);
    EXPECT_TRUE(Panel().MainPanelActive());
    ASSERT_TRUE(Click("Apply&Close", "chips"));
    EXPECT_EQ(cascade->CurrentElementCount(), 14);
    EXPECT_NE(Stored(CascadeId).find("\"CurrentChipCount\":14"), std::string::npos) << Stored(CascadeId);
    EXPECT_FALSE(Panel().MainPanelActive());

    // The tournament's reset, in the lobby: its points go back to nothing, stored, and the lobby reloads.
    OpenEventsTab();
    Panel()._starTournamentUserScore = 50;
    ASSERT_TRUE(Click("Apply##star"));
    ASSERT_EQ(Star()->UserScore, 50);
    const int appeared = appearances;
    ASSERT_TRUE(Click("Сбросить состояние##star"));
    EXPECT_EQ(Star()->UserScore, 0);
    EXPECT_EQ(Stored(StarId).find("\"user_score\":50"), std::string::npos) << Stored(StarId);
    Run(3);
    ASSERT_TRUE(Loaded("Lobby"));
    EXPECT_GT(appearances, appeared);

    // The cascade finishes at once and, at the next opening, shows as not running.
    OpenEventsTab();
    ASSERT_TRUE(Click("Завершить##cascade"));
    EXPECT_EQ(Cascade(), nullptr);
    ASSERT_TRUE(Click("Выход"));
    OpenEventsTab();
    EXPECT_FALSE(Scrolled("Завершить этап").has_value());
    Shot(*app, "events-tab-cascade-finished.png", Shots);
}

}  // namespace
}  // namespace Tidewell::Testing
