// The booster commands and the garage bonus as the game scene binds them, on a level entered in the real
// scene: arming, disarming, spending and buying, the garage's progress and its draw.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/BoardSignals.h"
#include "board/GameSignals.h"
#include "core/Levels/ILevelDataManager.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Settings/GameSettings.h"
#include "core/Signals/ProjectSignals.h"
#include "game_ui/Boosters/BuyBoosterWindowOptions.h"
#include "game_ui/Boosters/GarageCommands.h"
#include "online/Tallybird/TallybirdEvents.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Files.h"
#include "platform/ui/Label.h"
#include "tests/level/GameSceneFixture.h"

namespace Tidewell::Testing {
namespace {

using Game::BoosterType;

// Turns the signals the commands raise into lines of text in one list, so that a single comparison
// checks what was reported and in which order. Progress values and next-move updates are kept
// apart from it, as they carry no booster type.
class BoosterCommands : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Enter(OptionsFor(MakeLevel(30)));
        ASSERT_TRUE(Loaded("Game"));
        // The signals belong to the scene's container, so the level must be entered before they
        // can be resolved here.
        auto& c = Scene();
        _log.Add(c.Resolve<BoosterLackSignal>()->Subscribe([this](BoosterType t) { Note("lack", t); }));
        _log.Add(c.Resolve<Game::BoosterActivationSignal>()->Subscribe([this](BoosterType t) { Note("armed", t); }));
        _log.Add(
            c.Resolve<Game::BoosterDeactivationSignal>()->Subscribe([this](BoosterType t) { Note("disarmed", t); }));
        _log.Add(c.Resolve<Game::BoosterUsedSignal>()->Subscribe([this](BoosterType t) { Note("used", t); }));
        _log.Add(c.Resolve<PlayerBoostersUpdateSignal>()->Subscribe(
            [this](BoosterType t, int amount) { Note("stock " + std::to_string(amount), t); }));
        _log.Add(c.Resolve<Game::BoosterApplySignal>()->Subscribe([this](BoosterType t, const Game::SlotPtr&,
                                                                         const Game::Action&,
                                                                         const Game::Action&) { Note("apply", t); }));
        _log.Add(c.Resolve<HardCurrencyLackSignal>()->Subscribe([this] { events.push_back("no currency"); }));
        _log.Add(c.Resolve<Game::AccrueBonusProgressSignal>()->Subscribe([this](float p) { progress.push_back(p); }));
        _log.Add(c.Resolve<Game::UpdateNextMoveSignal>()->Subscribe([this] { ++nextMoveUpdates; }));
        // Called last, so that whatever entering the level raised is wiped before the test begins.
        Ready();
    }
    void TearDown() override {
        // The handlers capture `this` and listen to the scene's signals, so they are disconnected
        // before the base class takes the scene down.
        _log.Clear();
        GameSceneFixture::TearDown();
    }

    // A level under way with its field at rest, nothing armed and nothing recorded.
    void Ready() {
        // The loops let go of one hold at a time until none is left, as a single release would not
        // do if several were pending.
        auto& game = GameRecord();
        while (!game.FieldAtRest()) game.Release(false);
        while (game.UILockedNow()) game.ReleaseUI();
        game.Started = true;
        game.Finished = false;
        game.Opened = true;  // the level-start report is not what these tests count
        game.ActiveBooster.reset();
        game.GarageBooster.reset();
        game.BoosterUnlim.reset();
        game.UsedBoosters.clear();
        game.BotEnabled = false;
        // The records are cleared after the state above has been changed, so nothing set off by
        // those changes counts.
        events.clear();
        progress.clear();
        nextMoveUpdates = 0;
        saveCount = 0;
    }
    // Builds lines such as "used Joker"; the stock handler puts the new amount into the first
    // part, giving "stock 2 Joker".
    void Note(const std::string& what, BoosterType type) {
        events.push_back(what + " " + std::string(Json::NameOf(type)));
    }
    // The number of rows in the queue so far. Ready does not empty the queue, so tests take the
    // count before an action and compare the difference.
    int TallybirdRows() {
        return static_cast<int>(
            app->Project().GetContainer()->Resolve<Tallybird::TallybirdEvents>()->QueuedRows().size());
    }
    const Game::GameSettings& Settings() { return *app->Project().GetContainer()->Resolve<Game::GameSettings>(); }
    // Returns a reference into the loaded settings, not a copy. A type without a shop item throws,
    // which fails the test at once and spares the callers a null check.
    const BoostShopItem& ShopItem(BoosterType type) {
        for (const BoostShopItem& item : Settings().BoostShopItems)
            if (item.BoosterType() == type) return item;
        throw std::logic_error("no shop item");
    }

    std::vector<std::string> events;
    std::vector<float> progress;
    int nextMoveUpdates = 0;

private:
    Engine::ConnectionSet _log;
};

TEST_F(BoosterCommands, ArmingFollowsTheLevelsStateTheStockAndTheUnlimitedBooster) {
    // The first row is the one that succeeds, and the next five change one condition of it each.
    // The last two have no stock and differ in the unlimited type: Bomb is armed without stock,
    // while an unlimited Police does not help a Bomb.
    struct Case {
        const char* name;
        bool started, finished, moving;
        std::optional<BoosterType> armed, unlim;
        int stock;
        std::vector<std::string> events;
        std::optional<BoosterType> after;
    } cases[] = {
        {"stocked", true, false, false, {}, {}, 2, {"armed Bomb"}, BoosterType::Bomb},
        {"before the start", false, false, false, {}, {}, 2, {}, {}},
        {"after the finish", true, true, false, {}, {}, 2, {}, {}},
        {"while the field moves", true, false, true, {}, {}, 2, {}, {}},
        {"while another is armed", true, false, false, BoosterType::Joker, {}, 2, {}, BoosterType::Joker},
        {"out of stock", true, false, false, {}, {}, 0, {"lack Bomb"}, {}},
        {"the level's unlimited one", true, false, false, {}, BoosterType::Bomb, 0, {"armed Bomb"}, BoosterType::Bomb},
        {"another unlimited one", true, false, false, {}, BoosterType::Police, 0, {"lack Bomb"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one scene, so the state is reset before the row's own values are set; the
        // other way round, Ready would overwrite them.
        Ready();
        auto& game = GameRecord();
        game.Started = c.started;
        game.Finished = c.finished;
        game.ActiveBooster = c.armed;
        game.BoosterUnlim = c.unlim;
        // The expected lists contain no "stock" line, so setting the amount directly must raise no
        // update signal.
        player->SetBoostersAmount(BoosterType::Bomb, c.stock);
        if (c.moving) game.Animate(false);
        Fire<Game::ActivateBoosterSignal>(BoosterType::Bomb);
        // Ends the hold taken two lines up, so the field moves only while the signal is handled
        // and is at rest for the next row.
        if (c.moving) game.Release(false);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(game.ActiveBooster, c.after);
        EXPECT_EQ(player->GetBoostersAmount(BoosterType::Bomb), c.stock);  // arming takes nothing
    }
}

TEST_F(BoosterCommands, DisarmingReportsTheArmedTypeAndNothingWhenNoneIsArmed) {
    // Nothing is armed after SetUp, so this first call must pass without a report.
    Fire<Game::DeactivateBoosterSignal>();
    EXPECT_TRUE(events.empty());
    GameRecord().ActiveBooster = BoosterType::Police;
    Fire<Game::DeactivateBoosterSignal>();
    EXPECT_EQ(events, (std::vector<std::string>{"disarmed Police"}));
    EXPECT_FALSE(GameRecord().ActiveBooster);
}

TEST_F(BoosterCommands, SpendingTakesOneFromStockSavesAndReportsUnlessUnlimitedOrMissing) {
    // Only the stocked row costs anything: 3 becomes 2, with one save, one analytics row and one
    // entry in UsedBoosters. An unlimited booster is reported as used but its stock stays, be it 0
    // or 3. With nothing armed there is no report at all.
    struct Case {
        const char* name;
        std::optional<BoosterType> armed, unlim;
        int stock;
        std::vector<std::string> events;
        int stockAfter, saves, tallybirdRows;
        std::size_t used;
    } cases[] = {
        {"stocked", BoosterType::Joker, {}, 3, {"used Joker", "stock 2 Joker", "apply Joker"}, 2, 1, 1, 1},
        {"unlimited", BoosterType::Joker, BoosterType::Joker, 0, {"used Joker"}, 0, 0, 0, 0},
        {"unlimited, with stock", BoosterType::Joker, BoosterType::Joker, 3, {"used Joker"}, 3, 0, 0, 0},
        {"stock gone meanwhile", BoosterType::Joker, {}, 0, {"used Joker"}, 0, 0, 0, 0},
        {"nothing armed", {}, {}, 3, {}, 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ready();
        auto& game = GameRecord();
        game.ActiveBooster = c.armed;
        game.BoosterUnlim = c.unlim;
        player->SetBoostersAmount(BoosterType::Joker, c.stock);
        const int rows = TallybirdRows();
        // An empty slot is enough, because the checks look at the booster's bookkeeping and not at
        // the board.
        Fire<Game::ApplyBoosterSignal>(std::make_shared<Game::Slot>());
        EXPECT_EQ(events, c.events);
        // Holds for all rows: the booster is disarmed even when nothing could be taken from the
        // stock.
        EXPECT_FALSE(game.ActiveBooster);
        EXPECT_EQ(player->GetBoostersAmount(BoosterType::Joker), c.stockAfter);
        EXPECT_EQ(saveCount, c.saves);
        EXPECT_EQ(TallybirdRows() - rows, c.tallybirdRows);
        EXPECT_EQ(game.UsedBoosters.size(), c.used);
    }
}

TEST_F(BoosterCommands, BuyingChargesAddsThePackAndArmsItOrAsksForCurrency) {
    // Price and pack size come from the game's settings, so the test survives a change of prices.
    // Both must be above zero, or a purchase would change nothing and "short by one" would mean a
    // negative balance.
    const BoostShopItem& item = ShopItem(BoosterType::Police);
    ASSERT_GT(item.Price, 0);
    ASSERT_GT(item.Amount, 0);
    struct Case {
        const char* name;
        int currency;
        std::optional<BoosterType> armed;
        bool finished;
        std::vector<std::string> events;
        bool bought;
    } cases[] = {
        {"enough currency",
         item.Price,
         {},
         false,
         {"stock " + std::to_string(1 + item.Amount) + " Police", "armed Police"},
         true},
        // The bought one replaces the armed one, with no disarming reported.
        {"another armed",
         item.Price + 5,
         BoosterType::Bomb,
         false,
         {"stock " + std::to_string(1 + item.Amount) + " Police", "armed Police"},
         true},
        {"short by one", item.Price - 1, {}, false, {"no currency"}, false},
        // The level's result is being decided: nothing is sold, nothing charged.
        {"level finished", item.Price, {}, true, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ready();
        auto& game = GameRecord();
        game.ActiveBooster = c.armed;
        game.Finished = c.finished;
        // The other two purses are emptied, so HardCurrency() equals the amount the row sets.
        player->PromoHardCurrency = 0;
        player->MoneyBoxHardCurrency = 0;
        player->RealHardCurrency = c.currency;
        // One booster is already there, so the expected 1 + Amount shows that the pack is added to
        // the stock and does not replace it.
        player->SetBoostersAmount(BoosterType::Police, 1);
        const int rows = TallybirdRows();
        Fire<Game::BuyBoosterSignal>(BoosterType::Police);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(player->HardCurrency(), c.bought ? c.currency - item.Price : c.currency);
        EXPECT_EQ(player->GetBoostersAmount(BoosterType::Police), c.bought ? 1 + item.Amount : 1);
        EXPECT_EQ(game.ActiveBooster, c.bought ? std::optional(BoosterType::Police) : c.armed);
        EXPECT_EQ(saveCount, c.bought ? 1 : 0);
        // A purchase queues two rows, where spending a booster queues one.
        EXPECT_EQ(TallybirdRows() - rows, c.bought ? 2 : 0);
    }
}

TEST_F(BoosterCommands, ArmingWithoutStockOpensTheBuyBoosterWindowForThatBooster) {
    player->SetBoostersAmount(BoosterType::Joker, 0);
    // Entering the level may have opened windows of its own; from here on only the one asked for
    // by the lack of stock should appear.
    windows.clear();
    Fire<Game::ActivateBoosterSignal>(BoosterType::Joker);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].type, "BuyBoosterWindow");
    // The cast gives null when the window was pushed with options of another kind, hence the check
    // before Type is read.
    auto options = std::dynamic_pointer_cast<Game::BuyBoosterWindowOptions>(windows[0].options);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->Type, BoosterType::Joker);
}

class GarageBonus : public BoosterCommands {
protected:
    // Lifts the player to the lowest level that opens a booster, to the garage's own level and to
    // at least 30. With thresholds of 8 and 12 the first maximum gives 12 and the second 30. If no
    // access levels are listed, the starting value of 1000 stands.
    void OpenBoosters() {
        auto settings = app->Project().GetContainer()->Resolve<ApplicationSettings>();
        int lowest = 1000;
        for (const auto& access : settings->BoosterAccessLevels) lowest = std::min(lowest, access.Level);
        player->Level = std::max(lowest, Settings().AccruingBonusAccessLevel);
        player->Level = std::max(player->Level, 30);
    }
    // The bar's values after each move from MadeMoves 0 on, and the moves that granted a booster.
    void Play(int moves, std::vector<float>& bar, std::vector<int>& grants) {
        auto& game = GameRecord();
        for (int made = 0; made < moves; ++made) {
            game.MadeMoves = made;
            // A booster still waiting from an earlier move would block the next grant, so it is
            // cleared before each move.
            game.GarageBooster.reset();
            progress.clear();
            Fire<Game::AccrueBonusSignal>();
            // Fails if a move reports no progress or more than one value. The assertion leaves
            // only this helper; the caller then finds the bar too short and stops.
            ASSERT_EQ(progress.size(), 1u);
            bar.push_back(progress[0]);
            if (game.GarageBooster) grants.push_back(made);
        }
    }
};

TEST_F(GarageBonus, TheBarFillsOverTheMovesAndTheBoosterComesOnTheLastOne) {
    OpenBoosters();
    // The bar reads (move mod n) / (n - 1) and falls back to 0 on the move that grants. For n = 3
    // that is 0, 0.5, 0 with grants on moves 2 and 5; for n = 1 every move grants and the bar
    // stays at 0. Settings of 0 and -3 behave like 10.
    struct Case {
        int boosterMoves;
        std::vector<float> bar;
        std::vector<int> grants;
    } cases[] = {
        {10, {0, 1 / 9.f, 2 / 9.f, 3 / 9.f, 4 / 9.f, 5 / 9.f, 6 / 9.f, 7 / 9.f, 8 / 9.f, 0, 0, 1 / 9.f}, {9}},
        {0, {0, 1 / 9.f, 2 / 9.f, 3 / 9.f, 4 / 9.f, 5 / 9.f, 6 / 9.f, 7 / 9.f, 8 / 9.f, 0, 0, 1 / 9.f}, {9}},
        {-3, {0, 1 / 9.f, 2 / 9.f, 3 / 9.f, 4 / 9.f, 5 / 9.f, 6 / 9.f, 7 / 9.f, 8 / 9.f, 0, 0, 1 / 9.f}, {9}},
        {1, {0, 0, 0}, {0, 1, 2}},
        {3, {0, 0.5f, 0, 0, 0.5f, 0}, {2, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boosterMoves);
        Ready();
        GameRecord().LevelSettings.BoosterMoves = c.boosterMoves;
        GameRecord().LevelSettings.BoosterJoker = 1;
        std::vector<float> bar;
        std::vector<int> grants;
        // The number of moves played follows from the length of the expected bar, so a longer row
        // plays on into the next round.
        Play(static_cast<int>(c.bar.size()), bar, grants);
        ASSERT_EQ(bar.size(), c.bar.size());
        // The fractions are computed in floating point, so they are compared with a small
        // tolerance.
        for (std::size_t i = 0; i < bar.size(); ++i) EXPECT_FLOAT_EQ(bar[i], c.bar[i]) << "move " << i;
        EXPECT_EQ(grants, c.grants);
        // The next move is refreshed once per move, whether or not a booster came.
        EXPECT_EQ(nextMoveUpdates, static_cast<int>(c.bar.size()));
    }
}

TEST_F(GarageBonus, NoProgressWhileBoostersAreClosedOrTheLevelIsTooEarlyOrFinished) {
    // The last column tells two kinds of refusal apart: closed boosters or a too early level still
    // refresh the next move, while a finished level stops before that. Level id 0 marks a
    // generated level and is not treated as too early.
    struct Case {
        const char* name;
        int playerLevel, levelId;
        bool finished;
        bool progresses;
        int nextMoveUpdates;
    } cases[] = {
        {"boosters closed to the player", 0, 30, false, false, 1},
        {"before the garage's first level", 30, 1, false, false, 1},
        {"a generated level", 30, 0, false, true, 1},
        {"the level finished", 30, 30, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ready();
        OpenBoosters();
        // A playerLevel of 0 is the only one applied; in the other rows the player keeps the level
        // that OpenBoosters chose.
        if (c.playerLevel == 0) player->Level = 0;
        GameRecord().LevelData->Id = c.levelId;
        GameRecord().Finished = c.finished;
        GameRecord().MadeMoves = 3;
        Fire<Game::AccrueBonusSignal>();
        EXPECT_EQ(!progress.empty(), c.progresses);
        EXPECT_EQ(nextMoveUpdates, c.nextMoveUpdates);
    }
    // The rows have changed the id of the level the scene is using; this leaves it as it was on
    // entering.
    GameRecord().LevelData->Id = 30;
}

TEST_F(GarageBonus, TheGrantWaitsForAPendingBoosterAndSkipsTheGeneratorBot) {
    OpenBoosters();
    auto& game = GameRecord();
    // The weight lies on Joker, so a grant that wrongly went through would replace Police and be
    // noticed.
    game.LevelSettings.BoosterJoker = 5;
    game.GarageBooster = BoosterType::Police;
    Fire<Game::ActivateAccruedBonusSignal>();
    EXPECT_EQ(game.GarageBooster, BoosterType::Police);
    // With the waiting booster gone, the bot is the only thing left that can hold the grant back.
    game.GarageBooster.reset();
    game.BotEnabled = true;
    game.BotMode = Game::BotMode::Generator;
    Fire<Game::ActivateAccruedBonusSignal>();
    EXPECT_FALSE(game.GarageBooster);
    // The bot stays enabled and only its mode changes, which shows that the Generator mode blocks
    // the grant and not bots as such.
    game.BotMode = Game::BotMode::Single;
    Fire<Game::ActivateAccruedBonusSignal>();
    EXPECT_EQ(game.GarageBooster, BoosterType::Joker);
}

// Totals of 1 or less have no range to draw from: the draw is 1, never an empty range.
TEST_F(GarageBonus, SmallOrEmptyWeightsDrawWithoutARange) {
    OpenBoosters();
    // With 1/0/0 the draw of 1 falls into Joker's share. With 0/0/2 the total is 2, but the draw
    // is still 1 because the upper end is left out; Joker and Bomb have no share, so Police comes.
    // All zeros give Bomb.
    struct Case {
        int joker, bomb, police;
        BoosterType expected;
    } cases[] = {
        {0, 0, 0, BoosterType::Bomb},   {1, 0, 0, BoosterType::Joker},   {0, 1, 0, BoosterType::Bomb},
        {0, 0, 1, BoosterType::Police}, {-2, 0, 0, BoosterType::Police}, {0, 0, 2, BoosterType::Police},
    };
    for (const Case& c : cases) {
        // Names the row by its weights, as in "0/0/2" for Joker, Bomb and Police.
        SCOPED_TRACE(std::to_string(c.joker) + "/" + std::to_string(c.bomb) + "/" + std::to_string(c.police));
        Ready();
        auto& settings = GameRecord().LevelSettings;
        settings.BoosterJoker = c.joker;
        settings.BoosterBomb = c.bomb;
        settings.BoosterPolice = c.police;
        Fire<Game::ActivateAccruedBonusSignal>();
        EXPECT_EQ(GameRecord().GarageBooster, c.expected);
    }
}

class BoosterControlsInTheScene : public GameSceneFixture {
protected:
    // Level `id` of the player's chain, written on the device with a 2 × 2 board, loaded as the start does.
    std::shared_ptr<Game::Level> BoardLevel(int id) {
        // The `fields` entry gives the level its board: two rows of two cells, matching the
        // declared width and height. One wave with one enemy is enough, as the level is entered
        // but not played.
        const std::string text =
            R"({"wawes": [{"enemyCount": 1, "enemies": {"blueShard": 1}, "dely": 60}], "wawesCount": 1,
                "wawesForOneStar": 1, "wawesForTwoStar": 1, "wawesForThreeStar": 1,
                "fields": [{"width": 2, "height": 2, "cells": [[{}, {}], [{}, {}]]}]})";
        // The loader is asked for this id, part 0 and the player's chain below, so the path must
        // be built from the same values: level 911 becomes 911_0.json in the chain's folder.
        const auto folder = data.Path() / "Levels" / player->Chain();
        std::filesystem::create_directories(folder);
        // EXPECT and not ASSERT, because the fatal form can only be used in functions that return
        // void.
        EXPECT_TRUE(Engine::Files::WriteAtomic(folder / (std::to_string(id) + "_0.json"), text));
        auto levels = app->Project().GetContainer()->Resolve<Game::ILevelDataManager>();
        auto task = levels->LoadLevelDataCachedAsync(id, 0, player->Chain(), Game::LevelDataSource::Any);
        // The load finishes while the application runs, so frames are run until it is done. After
        // 600 frames the caller gets a null level and fails on it.
        for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame) app->GetRuntime().RunFrames(1);
        return task.IsCompleted() ? task.Result() : nullptr;
    }
    // Looked up anew on each call, because the test loads the game scene twice. The controls are
    // found even when inactive, so hidden controls can be told from missing ones.
    Engine::Node* Controls() {
        Engine::Node* ui = app->GetRuntime().Scenes().Find("/UI");
        return ui == nullptr ? nullptr : ui->FindChild("BoosterControls");
    }
};

TEST_F(BoosterControlsInTheScene, AWaveBattleHasNoBoosterControlsAndABoardLevelHasThem) {
    Enter(OptionsFor(MakeLevel(5)));
    ASSERT_NE(Controls(), nullptr);
    EXPECT_FALSE(Controls()->ActiveInHierarchy());
    // The first game scene has to be gone before the second is entered, or "/UI" could still lead
    // to the old one.
    app->GetRuntime().Scenes().UnloadScene("Game");
    app->GetRuntime().RunFrames(2);

    // Set before the level is entered, so the controls can show the amount from the start.
    player->SetBoostersAmount(BoosterType::Joker, 4);
    auto level = BoardLevel(911);
    ASSERT_TRUE(level);
    Enter(OptionsFor(level));
    ASSERT_NE(Controls(), nullptr);
    EXPECT_TRUE(Controls()->ActiveInHierarchy());
    // The label shows the stock set above, so the controls are not only visible but filled from
    // the player's data.
    Engine::Node* amount = Controls()->Find("Buttons/Joker/MainButton/AmountHolder/Amount");
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->GetComponent<UI::Label>()->Text(), "4");
}

// Passes the draw in as a number, so the choice is tested without chance and without a scene.
TEST(GarageDraw, PicksByTheCumulativeWeightsWithTheLockedFallbacks) {
    using Pick = Game::ActivateAccruedBonusCommand;
    Game::LevelSettings weights;
    weights.BoosterJoker = 1;
    weights.BoosterBomb = 1;
    weights.BoosterPolice = 1;
    // The shares add up in the order Joker, Bomb, Police: with weights of 1 each, Joker ends at 1
    // and Bomb at 2. A draw of 2 therefore hits Bomb, or Joker when Bomb is locked, and 3 lies
    // past both.
    struct Case {
        int draw;
        bool bombOpen, policeOpen;
        BoosterType expected;
    } cases[] = {
        // Weights 1, 1, 1: the draw is 1 or 2, so Police never comes.
        {1, true, true, BoosterType::Joker},
        {2, true, true, BoosterType::Bomb},
        {2, false, true, BoosterType::Joker},
        // Past the Bomb's share: Police when open, else Bomb.
        {3, true, true, BoosterType::Police},
        {3, true, false, BoosterType::Bomb},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        EXPECT_EQ(Pick::PickBooster(weights, c.draw, c.bombOpen, c.policeOpen), c.expected);
    }
    // Level settings left at their defaults give the same result as the 0/0/0 row of the scene
    // test.
    EXPECT_EQ(Pick::PickBooster(Game::LevelSettings{}, 1, true, true), BoosterType::Bomb);
}

}  // namespace
}  // namespace Tidewell::Testing
