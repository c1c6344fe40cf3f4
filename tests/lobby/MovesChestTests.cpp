// The lobby's moves chest in the real lobby: the panel's text, what a press opens, and the take of a chest
// through the reward window's submit, with its grants, panel updates and reports.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commerce/Rewards/RewardWindow.h"
#include "commerce/Rewards/RewardWindowOptions.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/ViewState.h"
#include "core/Windows/WindowSignals.h"
#include "lobby/LobbySignals.h"
#include "lobby/Panels/MovesChestPanelViewMediator.h"
#include "lobby/Windows/MovesChestInfoWindow.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "online/Tallybird/TallybirdEvents.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "tests/lobby/LobbyFixture.h"

namespace Tidewell {
namespace {

// Root path of the panel in the scene. The helpers append the child they need, "/Count" for the
// label and "/Button" for the click.
const std::string Panel = "/UI/MovesChestPanelView";

// The transaction rows a client holds, as their stored texts.
std::vector<std::string> Transactions(const Analytics::EventsQueue& queue) {
    // A row counts as a transaction when its stored text holds the quoted key. The result keeps
    // the queue's order, so a test can note the size before an action and look only at the entries
    // from that index on.
    std::vector<std::string> rows;
    for (const auto& row : queue.QueuedRows())
        if (row.SerializedDictionary.find("\"transaction\"") != std::string::npos)
            rows.push_back(row.SerializedDictionary);
    return rows;
}

// Fixture for a press on the chest and its take. Enter must come first, as the other helpers need
// a loaded lobby; Press then fills pushed and lastOptions through the subscription, and Submit
// works on the options kept there.
class MovesChest : public Testing::LobbyFixture {
protected:
    // The lobby with the delivered settings (30 moves a chest; 50 coins and a joker, then 75 coins, 30 min of
    // lives and a bomb, then 100 coins, an hour and a joker and a police) and the player's chest state.
    void Enter(int moves, int opened, const std::function<void(ApplicationSettings&)>& settings = {}) {
        // The chest state and any settings change go in through Start's callback, so the panel's
        // first text already follows from them.
        Start([&](Inject::Container& project) {
            player->Moves = moves;
            player->OpenedMovesChests = opened;
            if (settings) settings(*project.Resolve<ApplicationSettings>());
        });
        // A failed ASSERT leaves only this helper, not the test that called it; the queue limits
        // and the subscription below are then skipped.
        ASSERT_TRUE(Loaded("Lobby"));
        for (Analytics::EventsQueue* queue :
             {static_cast<Analytics::EventsQueue*>(Tallybird()), static_cast<Analytics::EventsQueue*>(Tws())}) {
            // Tests subtract an earlier row count from a later one. A send in between would shrink
            // the queue and spoil that difference, so both send triggers are put far beyond what a
            // test reaches.
            queue->SetMinCountToSend(1000);  // the rows stay queued where the test reads them
            queue->SetSendIntevalSeconds(3600);
        }
        // The lambda writes to members of this fixture, so its connection is kept in _records and
        // can be ended in TearDown.
        _records.Add(Lobby().Resolve<PushWindowSignal>()->Subscribe(
            [this](WindowTypeKey type, const std::shared_ptr<WindowOptions>& options) {
                pushed.push_back(type.Name());
                lastOptions = options;
            },
            100));
    }
    void TearDown() override {
        // Dropped before the base takes the lobby down, so no window pushed during that can reach
        // the members through the lambda.
        _records.Clear();
        LobbyFixture::TearDown();
    }

    // Nothing is cached here: after a Stop and a new Enter the call asks the project then in
    // place.
    Tallybird::TallybirdEvents* Tallybird() { return Project().Resolve<Tallybird::TallybirdEvents>().get(); }
    TWSAnalytics::TWSAnalyticsEvents* Tws() { return Project().Resolve<TWSAnalytics::TWSAnalyticsEvents>().get(); }
    std::string Count() { return app->GetRuntime().Scenes().Find(Panel + "/Count")->GetComponent<UI::Label>()->Text(); }
    void Press() {
        // The click's result is asserted, so a button that can't be hit fails here and not later
        // as a missing window. The short run lets the press be handled before the caller reads
        // pushed.
        ASSERT_TRUE(app->Events().Click(Panel + "/Button"));
        Run(0.1);
    }
    // Takes the chest as the reward window's tap does: its submit.
    void Submit() {
        // Needs a pushed RewardWindow: the cast gives null for another window's options or when
        // nothing was pushed. lastOptions stays set afterwards, so the same submit can be called a
        // second time.
        auto options = std::dynamic_pointer_cast<Purchasing::RewardWindowOptions>(lastOptions);
        ASSERT_TRUE(options && options->OnSubmit);
        options->OnSubmit();
    }

    std::vector<std::string> pushed;
    // Options of the latest push only. The shared pointer keeps them, and with them OnSubmit,
    // usable whatever becomes of the window.
    std::shared_ptr<WindowOptions> lastOptions;

private:
    Engine::ConnectionSet _records;
};

// 67 moves at 30 a chest fill 67 / 30 = 2 chests and leave 7 moves over. With 1 opened the second
// is ready and the label says Full; after the take both are opened and the 7 left over show as
// 7/30.
TEST_F(MovesChest, AReadyChestOpensThroughTheRewardWindowAndThePanelFollows) {
    Enter(67, 1);
    EXPECT_EQ(Count(), "Full") << "1 opened of the 2 that 67 moves fill";
    int chestUpdates = 0, coinUpdates = 0, livesUpdates = 0;
    std::vector<std::pair<Game::BoosterType, int>> boosterUpdates;
    // The counters listen from before the press, so an update sent by merely opening the window
    // would be counted as well. The exact counts below therefore cover press and take together.
    Engine::ConnectionSet listening;
    listening.Add(Lobby().Resolve<MovesChestUpdateSignal>()->Subscribe([&] { ++chestUpdates; }));
    listening.Add(Lobby().Resolve<HardCurrencyUpdateSignal>()->Subscribe([&](int) { ++coinUpdates; }));
    listening.Add(Lobby().Resolve<PlayerHealthUpdateSignal>()->Subscribe([&](float) { ++livesUpdates; }));
    listening.Add(Lobby().Resolve<PlayerBoostersUpdateSignal>()->Subscribe(
        [&](Game::BoosterType type, int stock) { boosterUpdates.emplace_back(type, stock); }));

    Press();
    ASSERT_EQ(pushed, std::vector<std::string>{"RewardWindow"});
    auto options = std::dynamic_pointer_cast<Purchasing::RewardWindowOptions>(lastOptions);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->HardCurrency, 75) << "chest 2 pays the second reward";
    // The lives time is in seconds: 30 minutes are 30 * 60 = 1800.
    EXPECT_EQ(options->InfinityLives, 1800);
    EXPECT_EQ(options->BoostersTypes, std::vector<Game::BoosterType>{Game::BoosterType::Bomb});
    EXPECT_EQ(options->Message, "Your reward for the Travel Luggage opening!");
    EXPECT_TRUE(options->WithBonusesAnimation);
    EXPECT_EQ(options->GiftSkin, "default");
    EXPECT_TRUE(options->Fixed);
    EXPECT_EQ(player->OpenedMovesChests, 1) << "nothing is opened before the take";

    // Stocks and row counts are noted after the press and before the take. The checks below use
    // differences, so they don't depend on what the profile starts with.
    const int coins = player->HardCurrency(), bombs = player->GetBoostersAmount(Game::BoosterType::Bomb);
    const int savesBefore = saveCount;
    const std::size_t rows = Transactions(*Tallybird()).size(), twsRows = Transactions(*Tws()).size();
    Submit();
    EXPECT_EQ(player->OpenedMovesChests, 2);
    EXPECT_EQ(player->HardCurrency() - coins, 75);
    EXPECT_EQ(player->GetBoostersAmount(Game::BoosterType::Bomb) - bombs, 1);
    // Only a lower bound, since no value from before the take is subtracted here.
    EXPECT_GE(player->InfinityLivesTime(), 1800);
    EXPECT_EQ(coinUpdates, 1);
    EXPECT_EQ(livesUpdates, 1);
    ASSERT_EQ(boosterUpdates.size(), 1u);
    // The signal carries the new stock, not the amount granted.
    EXPECT_EQ(boosterUpdates[0].second, bombs + 1);
    EXPECT_EQ(chestUpdates, 1);
    EXPECT_EQ(saveCount - savesBefore, 1);
    const auto reports = Transactions(*Tallybird());
    ASSERT_EQ(reports.size() - rows, 3u) << "coins, lives and the bomb";
    // Each part is a run of neighbouring keys, so the match also fixes their order within a row.
    // The order of the three rows is left open.
    for (const char* part : {R"("debit":1,"type":20,"amount":75,"ref":12,"ref_id":2)",
                             R"("debit":1,"type":90,"amount":1800,"ref":12,"ref_id":2)",
                             R"("debit":1,"type":4,"amount":1,"ref":12,"ref_id":2)"}) {
        bool found = false;
        // Starts at the old size, so only rows added by this take can match. The assert above has
        // found three of them, so reports.back() exists.
        for (std::size_t i = rows; i < reports.size(); ++i) found = found || reports[i].find(part) != std::string::npos;
        EXPECT_TRUE(found) << part << "\n" << reports.back();
    }
    EXPECT_EQ(Transactions(*Tws()).size(), twsRows) << "a chest sends no TWS event";
    EXPECT_EQ(Count(), "7/30");

    // The same window's submit again (or a stale one) finds no filled chest: nothing more is paid.
    Submit();
    EXPECT_EQ(player->OpenedMovesChests, 2);
    EXPECT_EQ(player->HardCurrency() - coins, 75);
    EXPECT_EQ(Transactions(*Tallybird()).size() - rows, 3u);
}

// Both filled chests are opened, so none is ready. 7 of 30 moves are collected, and the window
// names the missing 30 - 7 = 23.
TEST_F(MovesChest, WithoutAReadyChestAPressSaysHowManyMovesAreMissing) {
    Enter(67, 2);
    EXPECT_EQ(Count(), "7/30");
    Press();
    ASSERT_EQ(pushed, std::vector<std::string>{"MovesChestInfoWindow"});
    Run(1);
    Engine::Node* window = app->GetRuntime().Scenes().Find("/UI/WindowsManager/MovesChestInfoWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Find("Content/Chest/Moves/Count")->GetComponent<UI::Label>()->Text(), "23");
    EXPECT_EQ(window->Find("Content/Info")->GetComponent<UI::Label>()->Text(),
              "Collect <style=gold>23 more</style> moves to open it!");
    // A tap anywhere closes it.
    ASSERT_TRUE(app->Events().Click("/UI/WindowsManager/MovesChestInfoWindow"));
    Run(1);
    EXPECT_EQ(app->GetRuntime().Scenes().Find("/UI/WindowsManager/MovesChestInfoWindow"), nullptr);
    EXPECT_EQ(player->OpenedMovesChests, 2);
}

TEST_F(MovesChest, APressWhileTheLobbyAnimatesIsDropped) {
    Enter(67, 1);
    Lobby().Resolve<ViewState>()->Animate();
    Press();
    EXPECT_TRUE(pushed.empty());
    Lobby().Resolve<ViewState>()->Release();
    // The single entry checked below also shows that the first press was not kept and replayed on
    // release.
    Press();
    EXPECT_EQ(pushed, std::vector<std::string>{"RewardWindow"});
}

TEST_F(MovesChest, ChestsAtAMultipleOneAfterTheOtherAndAroundTheCycle) {
    struct Case {
        const char* what;
        int moves, opened;
        std::vector<std::string> boosters;  // of the first reward; empty: as delivered
        const char* before;
        int coins;
        std::vector<int> boosterStocks;  // what each booster update says, relative to the stock before the take
        const char* after;
    };
    // The reward follows the number opened, around a cycle of three: 1 opened pays the second
    // reward, 3 opened gives 3 % 3 = 0 and so the first again. 90 moves fill 3 chests, so one take
    // leaves 2 opened and the label still Full; 60 fill only 2, and 60 % 30 = 0 shows as 0/30.
    const Case cases[] = {
        {"60 exactly, 1 opened: ready with no progress", 60, 1, {}, "Full", 75, {1}, "0/30"},
        {"two ready: the first take leaves the next one ready", 90, 1, {}, "Full", 75, {1}, "Full"},
        {"chest 4 pays the first reward again", 120, 3, {}, "Full", 50, {1}, "0/30"},
        {"two bombs: both granted, then one update per bomb", 30, 0, {"Bomb", "Bomb"}, "Full", 50, {2, 2}, "0/30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ends the lobby of the case before; on the first pass nothing has been started yet.
        // pushed is a member and carries over, so it is cleared for each case.
        Stop();
        pushed.clear();
        Enter(c.moves, c.opened, [&](ApplicationSettings& settings) {
            // Only the first reward is changed, which is the one a player with 0 opened chests
            // takes.
            if (!c.boosters.empty()) settings.MovesChestReward[0].Boosters = c.boosters;
        });
        EXPECT_EQ(Count(), c.before);
        Press();
        ASSERT_EQ(pushed, std::vector<std::string>{"RewardWindow"});
        const int coins = player->HardCurrency();
        // The booster comes from the options just pushed, so the same steps serve jokers and
        // bombs. front() needs a reward with at least one booster, which holds for each case here.
        const Game::BoosterType type =
            std::dynamic_pointer_cast<Purchasing::RewardWindowOptions>(lastOptions)->BoostersTypes.front();
        const int stock = player->GetBoostersAmount(type);
        std::vector<int> stocks;
        auto listening = Lobby().Resolve<PlayerBoostersUpdateSignal>()->Subscribe(
            [&](Game::BoosterType, int value) { stocks.push_back(value - stock); });
        const std::size_t rows = Transactions(*Tallybird()).size();
        Submit();
        EXPECT_EQ(player->HardCurrency() - coins, c.coins);
        EXPECT_EQ(stocks, c.boosterStocks);
        EXPECT_EQ(player->OpenedMovesChests, c.opened + 1);
        // One report for the coins and one per booster entry (the first two rewards have no lives here).
        const std::size_t lives = c.coins == 75 ? 1 : 0;
        EXPECT_EQ(Transactions(*Tallybird()).size() - rows, 1 + lives + c.boosterStocks.size());
        EXPECT_EQ(Count(), c.after);
        // The lambda refers to stocks and stock, which end with this pass of the loop, so it must
        // not stay connected into the next one.
        listening.Disconnect();
    }
}

// The settings check refuses a MovesPerChest of 0 at start; the panel's rule stands without it as well.
TEST(MovesChestRule, NoChestToFillAndNegativeTotalsDivideByNothing) {
    using Rule = Meta::MovesChestPanelViewMediator;
    struct Case {
        int moves, opened, perChest;
        int progress;
        bool ready;
    };
    // Ready compares filled chests with opened ones and doesn't look at progress: 60 moves with 1
    // opened have progress 0, yet 2 filled against 1 opened is ready. For -7 moves the plain C++
    // remainder would be -7, but the rule gives 0. A chest size of 0 or below gives 0 and not
    // ready.
    for (const Case& c : {Case{67, 1, 30, 7, true}, Case{67, 2, 30, 7, false}, Case{60, 1, 30, 0, true},
                          Case{-7, 0, 30, 0, false}, Case{67, 0, 0, 0, false}, Case{67, 0, -5, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.moves << " moves, " << c.opened << " opened, " << c.perChest);
        EXPECT_EQ(Rule::Progress(c.moves, c.perChest), c.progress);
        EXPECT_EQ(Rule::ChestReady(c.moves, c.opened, c.perChest), c.ready);
    }
}

}  // namespace
}  // namespace Tidewell
