/*
 * Drives the game scene from entry to result and checks what a level leaves in the profile, the
 * game record, the analytics queues, the windows and the saves. A test enters the scene with
 * options, or uses Start to have the level under way, then fires signals by hand and runs frames.
 * Game time matters: a level starts half a second after the scene appears, and a result window
 * stops the clock. The fixture's counters run on through a test, so checks compare differences or
 * reset them first.
 */
#include <gtest/gtest.h>

#include "board/BoardSignals.h"
#include "board/GameTutorialShowSignal.h"
#include "commerce/Store/GameStoreWindowOptions.h"
#include "core/Audio/AudioSignals.h"
#include "core/Player/BookItem.h"
#include "core/Player/PreferencesPlayerRepository.h"
#include "core/Settings/GameSettings.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Windows/LostConnectionWindow.h"
#include "game_ui/CompleteLevelWindowOptions.h"
#include "game_ui/LoseLevelWindow.h"
#include "game_ui/LoseLevelWindowOptions.h"
#include "level/Commands/GenerateRandomLevelDataCommand.h"
#include "level/Commands/LevelResultGate.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "online/Tallybird/TallybirdEvents.h"
#include "platform/engine/Files.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/json/Json.h"
#include "tests/level/GameSceneFixture.h"

namespace Tidewell::Testing {
namespace {

// Lives refill on the wall clock (one in 30 minutes): a slow run may see a few seconds of it.
constexpr float LivesSlack = 0.01f;

using Game::LevelType;

// The quotes are part of the search, so "level_start" does not match inside a longer name such as
// "level_started". A row counts once, however often the type occurs in it.
int CountRows(const std::vector<Analytics::EventDataRow>& rows, const std::string& type) {
    int n = 0;
    for (const auto& row : rows)
        if (row.SerializedDictionary.find("\"" + type + "\"") != std::string::npos) ++n;
    return n;
}

// The queues may already hold rows when a test begins, so the tests take a count before the action
// and compare it with the one after.
class GameScene : public GameSceneFixture {
protected:
    int TwsRows(const std::string& type) {
        return CountRows(app->Project().GetContainer()->Resolve<TWSAnalytics::TWSAnalyticsEvents>()->QueuedRows(),
                         type);
    }
    int TallybirdRows(const std::string& type) {
        return CountRows(app->Project().GetContainer()->Resolve<Tallybird::TallybirdEvents>()->QueuedRows(), type);
    }
    const Game::GameSettings& Settings() { return *app->Project().GetContainer()->Resolve<Game::GameSettings>(); }
};

TEST_F(GameScene, TheContainerBuildsWithItsSignalsAndFillsTheRecordWithBattleCopies) {
    auto level = MakeLevel(3);
    // The profile's 77 differs from the level's 120, so the checks below can tell that the
    // battle's health comes from the level.
    player->Stats.Health.Value = 77;
    Enter(OptionsFor(level));
    ASSERT_TRUE(Loaded("Game"));
    auto& c = Scene();
    // A sample of every kind: the scene's own, the board's, the step signals, the project's per-scene ones.
    EXPECT_TRUE(c.TryResolve<Game::WaweStartedSignal>());
    EXPECT_TRUE(c.TryResolve<Game::RemoveMarkSignal>());
    EXPECT_TRUE(c.TryResolve<Game::RemoveElementSignal>());
    EXPECT_TRUE(c.TryResolve<Game::GameTutorialShowSignal>());
    EXPECT_TRUE(c.TryResolve<Game::SwitchToEditorSignal>());
    EXPECT_TRUE(c.TryResolve<SetPauseStateSignal>());
    EXPECT_TRUE(c.TryResolve<Game::LevelResultGate>());

    Game::Game& game = GameRecord();
    EXPECT_EQ(game.LevelData, level);
    EXPECT_EQ(game.LevelId, "3");
    EXPECT_EQ(game.PlayerPrevLevel, player->Level);
    EXPECT_FALSE(game.Started);
    // Copies: the battle may change them, the level and the profile keep theirs.
    EXPECT_EQ(game.BattlePlayerStats.Health.Value, 120);
    // Writing to the battle's copies and then reading the sources shows that no memory is shared
    // between them.
    game.BattlePlayerStats.Health.Value = 1;
    game.BattleFireBookStats.Arson.Value = 1;
    EXPECT_EQ(level->BasePlayerStats.Health.Value, 120);
    EXPECT_EQ(level->BaseFireBookStats.Arson.Value, 4);
    EXPECT_EQ(player->Stats.Health.Value, 77);
    ASSERT_TRUE(game.EquipPlayerStats);
    // The equipment's stats are the exception: the record points at the level's own object, so a
    // change through it would change the level.
    EXPECT_EQ(game.EquipPlayerStats.get(), &level->EquipPlayerStats);
}

// The runs of 0.4 s and 0.2 s straddle the half second: nothing has started after the first, and
// the level has started once after the second.
TEST_F(GameScene, TheLevelStartsHalfASecondOfGameTimeAfterTheSceneAppearsAndTakesOneLife) {
    const float lives = player->Health();
    const int tws = TwsRows("level_start"), tallybird = TallybirdRows("game_start");
    Enter(OptionsFor(MakeLevel(3)));
    Run(0.4);
    EXPECT_EQ(startCount, 0);
    EXPECT_FALSE(GameRecord().Started);
    const int savesBefore = saveCount;
    Run(0.2);
    EXPECT_EQ(startCount, 1);
    Game::Game& game = GameRecord();
    EXPECT_TRUE(game.Started);
    EXPECT_TRUE(game.Opened);
    EXPECT_TRUE(game.PlayerLifeTaken);
    EXPECT_FALSE(game.Prepared);  // no field view answers the show
    EXPECT_TRUE(game.UILockedNow());
    // Lives come back at one in 30 minutes, so the slack of 0.01 life allows for 18 s of real
    // time.
    EXPECT_NEAR(player->Health(), lives - 1, LivesSlack);
    EXPECT_EQ(player->LogLoss, 3);
    EXPECT_EQ(saveCount - savesBefore, 2);  // the early level's start, the life
    EXPECT_EQ(TwsRows("level_start"), tws + 1);
    EXPECT_EQ(TallybirdRows("game_start"), tallybird + 1);
    EXPECT_EQ(Game::Game::LevelStartStats[Game::Game::LevelStatsKey(3, 1700000000, 2)], 1);
    // A level without goals asks for its finish at the first main iteration.
    EXPECT_TRUE(game.Finished);
    // Two more seconds would reveal a start that repeats or a second life being taken.
    Run(2);
    EXPECT_EQ(startCount, 1);
    EXPECT_NEAR(player->Health(), lives - 1, LivesSlack);
}

// Leaving at 0.3 s and running on for 2 s takes the clock well past the moment the level would
// have started, so a start left pending by the closed scene would show up in startCount and in the
// lives.
TEST_F(GameScene, LeavingWithinTheHalfSecondNeverStartsTheLevel) {
    const float lives = player->Health();
    Enter(OptionsFor(MakeLevel(3)));
    Run(0.3);
    Fire<Game::SwitchToLobbySignal>(LobbySceneOptions{});
    Run(2);
    EXPECT_FALSE(Loaded("Game"));
    EXPECT_TRUE(Loaded("Lobby"));
    EXPECT_EQ(startCount, 0);
    EXPECT_NEAR(player->Health(), lives, LivesSlack);
}

// Main chain levels count as early up to 30, and 31 is the first that does not. A day level costs
// no life but is still reported, and an endless one costs a life without a report.
TEST_F(GameScene, EachLevelTypeStartsAsItShould) {
    struct Case {
        LevelType type;
        int id;
        bool lifeTaken;
        bool earlyLevelSaved;
    } cases[] = {{LevelType::MainChain, 30, true, true},
                 {LevelType::MainChain, 31, true, false},
                 {LevelType::DayLevel, 5, false, true},
                 {LevelType::Endless, -1, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const float lives = player->Health();
        const int tws = TwsRows("level_start");
        // Set back to 0 so that a level that leaves LogLoss alone can be told from one that writes
        // its id into it.
        player->LogLoss = 0;
        Start(OptionsFor(MakeLevel(c.id), c.type));
        EXPECT_EQ(GameRecord().PlayerLifeTaken, c.lifeTaken);
        EXPECT_NEAR(player->Health(), c.lifeTaken ? lives - 1 : lives, LivesSlack);
        EXPECT_EQ(TwsRows("level_start") - tws, c.earlyLevelSaved ? 1 : 0);
        EXPECT_EQ(player->LogLoss, c.earlyLevelSaved ? c.id : 0);
        app->GetRuntime().Scenes().UnloadScene("Game");
        app->GetRuntime().RunFrames(2);
        // Three of the cases take a life, so the lives are refilled before the next one starts.
        player->SetHealth(5);
    }
}

TEST_F(GameScene, ASceneEnteredWithoutOptionsPlaysTheDefaultLevelWithAllThreeBooks) {
    Enter(nullptr);
    Game::Game& game = GameRecord();
    ASSERT_TRUE(game.LevelData);
    const Game::Level& level = *game.LevelData;
    EXPECT_EQ(level.Id, -1);
    ASSERT_EQ(level.Data.Wawes.size(), 2u);
    EXPECT_EQ(level.Data.Wawes[1].Dely, 20);
    EXPECT_EQ(level.Data.Wawes[0].EnemyCount, 20);
    EXPECT_EQ(level.BasePlayerStats.AttackDamage.Name, "Damage");
    EXPECT_EQ(level.BasePlayerStats.Health.Value, 100);
    // 1.1 has no exact binary form, so this comparison allows for rounding, unlike those of whole
    // numbers around it.
    EXPECT_FLOAT_EQ(level.BasePlayerStats.AttackRange.UpgradeModifler, 1.1f);
    EXPECT_EQ(level.BaseFireBookStats.FireShieldTickPerSecond, 3);
    EXPECT_EQ(level.BaseAirBookStats.AttackSpeedModifler.Value, 1);
    // The earth book is there too, so the battle's copy of it is a real book.
    EXPECT_EQ(game.BattleEarthBookStats.Type, MagicSchool::Earth);
    // Compared with a freshly made book, so the test follows the defaults if they change.
    EXPECT_EQ(game.BattleEarthBookStats.Thorns.Value, Tidewell::EarthBookStats().Thorns.Value);
    EXPECT_EQ(game.LevelType, LevelType::MainChain);
}

// One row per level type: what a hand-fired result records.
TEST_F(GameScene, TheResultIsRoutedByTheLevelType) {
    // The signal is fired for each type, but the type decides whether the result is recorded. An
    // endless level can be lost and not won, and a day level records neither here. A result that
    // is not recorded opens no window and leaves the counters alone.
    struct Case {
        LevelType type;
        bool completes;
        bool loses;
    } cases[] = {{LevelType::MainChain, true, true},
                 {LevelType::Raccoon, true, true},
                 {LevelType::Treasure, true, true},
                 {LevelType::Endless, false, true},
                 {LevelType::DayLevel, false, false}};
    for (const Case& c : cases) {
        for (bool win : {true, false}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + (win ? " win" : " lose"));
            completedCount = loseCount = 0;
            windows.clear();
            const int offerLosses = player->LoseBeforeBuyOffer;
            // Recorded wins raise player->Level, so the level is made from its current value,
            // which keeps a row from turning into a replay.
            Start(OptionsFor(MakeLevel(player->Level), c.type));
            if (win) Fire<Game::CompleteLevelSignal>();
            else Fire<Game::LoseLevelSignal>();
            const bool recorded = win ? c.completes : c.loses;
            EXPECT_EQ(completedCount, win && recorded ? 1 : 0);
            EXPECT_EQ(loseCount, !win && recorded ? 1 : 0);
            EXPECT_EQ(player->LoseBeforeBuyOffer - offerLosses, !win && recorded ? 1 : 0);
            EXPECT_EQ(windows.size(), recorded ? 1u : 0u);
            app->GetRuntime().Scenes().UnloadScene("Game");
            app->GetRuntime().RunFrames(2);
            // A result window can stop game time, and the next level needs half a second of it to
            // start.
            Engine::Time::SetTimeScale(1);
            player->SetHealth(5);
        }
    }
}

// The win gives back the life taken at the start and pays the level reward plus one star reward
// for each of the two stars. Profile, result record and window options must agree on the same sum,
// and the whole win is stored with a single save.
TEST_F(GameScene, AWinAdvancesTheChainPaysAndOpensThePausedCompletionWindow) {
    player->Level = 3;
    const int currency = player->HardCurrency();
    const int wins = Game::Game::LevelWinStats[Game::Game::LevelStatsKey(3, 1700000000, 2)];
    Start(OptionsFor(MakeLevel(3)));
    Game::Game& game = GameRecord();
    const float lives = player->Health();
    game.CurrentWaweNumber = 2;  // two of three waves: two stars
    game.Moves = 4;
    const int savesBefore = saveCount;
    Fire<Game::CompleteLevelSignal>();

    EXPECT_EQ(player->Level, 4);
    EXPECT_NEAR(player->Health(), lives + 1, LivesSlack);
    const int paid = Settings().LevelReward + 2 * Settings().StarReward;
    EXPECT_EQ(player->HardCurrency(), currency + paid);
    EXPECT_EQ(player->CompletedLevels[3], 2);
    EXPECT_EQ(Game::Game::LevelWinStats[Game::Game::LevelStatsKey(3, 1700000000, 2)], wins + 1);
    EXPECT_EQ(saveCount - savesBefore, 1);
    ASSERT_TRUE(game.LevelResult);
    EXPECT_EQ(game.LevelResult->Total, paid);
    EXPECT_EQ(game.LevelResult->Stars, 2);
    EXPECT_EQ(game.LevelResult->Moves, 4);
    // Level 4 reached: the fire book comes with the win, and into the profile.
    ASSERT_FALSE(game.LevelResult->Items.empty());
    EXPECT_EQ(game.LevelResult->Items.back()->ItemFullName, "book_fire");
    ASSERT_FALSE(player->BookItemsCollection.empty());
    EXPECT_EQ(player->BookItemsCollection.back().BookType, MagicSchool::Fire);

    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].type, "CompleteLevelWindow");
    auto* options = dynamic_cast<Game::CompleteLevelWindowOptions*>(windows[0].options.get());
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->LevelId, "3");
    EXPECT_EQ(options->Coins, paid);
    EXPECT_EQ(options->Stars, 2);
    EXPECT_TRUE(options->WithPause);
    // The pause arrives with the opening of the window, so some frames have to run before the time
    // scale is read.
    Run(0.5);
    EXPECT_EQ(Engine::Time::TimeScale(), 0);  // the window paused the game
}

// A disk that is full for a while: every write fails until the test lets them through again.
class FullDisk {
public:
    // The hook runs once the temporary file is written and before it is renamed over the real one.
    // Removing it there makes the rename fail, so the write fails and the old file stays as it
    // was.
    FullDisk() {
        Engine::Files::SetBeforeRenameHook([this](const std::filesystem::path& temporary) {
            if (_full) std::filesystem::remove(temporary);
        });
    }
    // The hook holds `this`, so it must be gone before the object is. For the same reason the
    // class cannot be copied.
    ~FullDisk() { Engine::Files::SetBeforeRenameHook({}); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    void Free() { _full = false; }

private:
    bool _full = true;
};

TEST_F(GameScene, AWinWhoseSaveFailedIsWrittenWithTheNextChangeOrAtTheQuit) {
    // Opens the preferences afresh from disk, so it sees what was really written and not the
    // profile in memory. It returns -1 if the text does not parse or has no level.
    const auto storedLevel = [this] {
        Json::Value profile;
        const auto text = Engine::PreferenceStore(data / "prefs.json").GetString(PreferencesPlayerRepository::StateKey);
        const Json::Value* level = Json::Read(text, profile) ? profile.Find("Level") : nullptr;
        return level != nullptr ? level->AsInt() : -1;
    };
    for (const bool atTheQuit : {false, true}) {
        SCOPED_TRACE(atTheQuit ? "at the quit" : "with the next change");
        player->Level = 3;
        Start(OptionsFor(MakeLevel(3)));
        GameRecord().CurrentWaweNumber = 3;
        // Read after Start, because starting a level saves the profile too.
        const auto before = storedLevel();
        {
            FullDisk disk;
            Engine::LogCapture log(Engine::LogLevel::Error);
            Fire<Game::CompleteLevelSignal>();
            // The win counts in memory although its save failed. The profile and the disk now
            // differ, and the rest of the test is about closing that gap.
            EXPECT_EQ(player->Level, 4);
            EXPECT_TRUE(log.Contains("Unable to save user state"));
            Run(1);
            EXPECT_EQ(storedLevel(), before);
            // The disk takes writes again from here, while the hook stays in place until the block
            // ends.
            disk.Free();
            Run(1);
            if (atTheQuit) {
                Quit();
            } else {
                // This signal has nothing to do with the level, yet the write it causes must bring
                // the pending win along.
                Fire<Audio::ToggleMusicStateSignal>();  // the menu's music switch, a setting of its own
                app->GetRuntime().RunFrames(1);
            }
        }
        EXPECT_EQ(storedLevel(), 4);
        // A new start of the app gives the second pass its own run, which it needs because the
        // first may have changed settings and the second ends in a quit.
        Restart();
    }
}

// The player is at level 9, so level 3 is a replay. It pays the level reward without stars, and
// the 3 stars on record outlast the 1 earned now, while the result still reports that 1.
TEST_F(GameScene, AReplayPaysNoStarsAndNeverLowersThem) {
    player->Level = 9;
    player->CompletedLevels[3] = 3;
    const int currency = player->HardCurrency();
    Start(OptionsFor(MakeLevel(3)));
    EXPECT_TRUE(GameRecord().Replay);
    GameRecord().CurrentWaweNumber = 1;
    Fire<Game::CompleteLevelSignal>();
    EXPECT_EQ(player->Level, 9);
    EXPECT_EQ(player->HardCurrency(), currency + Settings().LevelReward);
    EXPECT_EQ(player->CompletedLevels[3], 3);
    EXPECT_EQ(GameRecord().LevelResult->Stars, 1);
}

TEST_F(GameScene, TheFirstResultIsTheOnlyOne) {
    player->Level = 5;
    Start(OptionsFor(MakeLevel(5)));
    GameRecord().CurrentWaweNumber = 3;
    Fire<Game::CompleteLevelSignal>();
    // Taken after the win, so that what the later signals add can be told from what the win itself
    // saved and paid.
    const int savesAfterWin = saveCount;
    const int currency = player->HardCurrency();
    // A hero killed after the win, the menu exit, the developer panel.
    Fire<Game::LoseLevelSignal>();
    Fire<Game::CompleteLevelSignal>();
    Fire<Game::CompleteLevelSignal>();
    EXPECT_EQ(player->Level, 6);
    EXPECT_EQ(player->HardCurrency(), currency);
    EXPECT_EQ(saveCount, savesAfterWin);
    EXPECT_EQ(completedCount, 1);
    EXPECT_EQ(loseCount, 0);
    EXPECT_EQ(windows.size(), 1u);
    // The gate is what keeps the first result: once it has reported, the loss and the two further
    // wins change nothing.
    EXPECT_TRUE(Scene().Resolve<Game::LevelResultGate>()->Reported());
}

TEST_F(GameScene, ALevelWithoutWavesIsNeverWon) {
    player->Level = 5;
    Start(OptionsFor(MakeLevel(5, 0)));
    Fire<Game::CompleteLevelSignal>();  // the menu's exit: 0 waves reach a one-star threshold of 0
    EXPECT_EQ(player->Level, 5);
    EXPECT_EQ(completedCount, 0);
    EXPECT_TRUE(windows.empty());
    // It can still be lost.
    Fire<Game::LoseLevelSignal>();
    // The refused win has not used up the one result that a level may report, so this loss still
    // counts.
    EXPECT_EQ(loseCount, 1);
}

TEST_F(GameScene, ALossOpensThePausedLoseWindowAndItsConfirmationGoesBackToTheLobby) {
    player->Level = 6;
    Start(OptionsFor(MakeLevel(6), LevelType::Raccoon));
    GameRecord().SumCurrencyReward = 12.9f;
    const int tallybird = TallybirdRows("game_fail"), tws = TwsRows("level_lose");
    Fire<Game::LoseLevelSignal>();
    EXPECT_EQ(TallybirdRows("game_fail"), tallybird + 1);
    EXPECT_EQ(TwsRows("level_lose"), tws + 1);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].type, "LoseLevelWindow");
    auto* options = dynamic_cast<Game::LoseLevelWindowOptions*>(windows[0].options.get());
    ASSERT_NE(options, nullptr);
    // The fraction is cut off and not rounded: 12.9 becomes 12, and the lobby gets the same 12.
    EXPECT_EQ(options->Reward, 12);
    EXPECT_TRUE(options->WithPause);

    Run(0.5);
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    // The confirm button closes the window, which ends the pause, and confirms.
    Fire<PopWindowSignal>(WindowType<Game::LoseLevelWindow>());
    // The order follows the button: the window closes first and lifts the pause, then the
    // confirmation sends the player to the lobby.
    Fire<Game::LevelLoseConfirmSignal>();
    ASSERT_EQ(lobbyOptions.size(), 1u);
    EXPECT_FALSE(lobbyOptions[0].LevelUp);
    EXPECT_FALSE(lobbyOptions[0].Win);
    EXPECT_EQ(lobbyOptions[0].LevelType, LevelType::Raccoon);
    EXPECT_EQ(lobbyOptions[0].SoftCurrencyReward, 12);
    Run(2);
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    ASSERT_TRUE(Loaded("Lobby"));
    // The options reach the lobby through its container, so they are looked up there as well as in
    // the signal.
    auto bound = ContainerOf(*app, "Lobby").TryResolve<LobbySceneOptions>();
    ASSERT_TRUE(bound);
    EXPECT_EQ(bound->SoftCurrencyReward, 12);
}

// An id that no level has makes the fetch fail. The failure is reported once and no switch
// follows.
TEST_F(GameScene, ALevelThatCannotBeLoadedStartsNothingAndShowsTheLostConnectionWindow) {
    Start(OptionsFor(MakeLevel(3)));
    int errors = 0, fetched = 0, switches = 0;
    auto& c = Scene();
    auto e = c.Resolve<Game::LevelFetchingErrorSignal>()->Subscribe([&](const Game::PrefetchOptions&) { ++errors; });
    auto f = c.Resolve<Game::LevelFetchedSignal>()->Subscribe(
        [&](const Game::PrefetchOptions&, const std::shared_ptr<Game::Level>&) { ++fetched; });
    auto s = c.Resolve<Game::SwitchToGameSignal>()->Subscribe([&](const Game::StartGameOptions&) { ++switches; });
    Game::PrefetchOptions request;
    request.Id = 987654;
    Fire<Game::PrefetchLevelDataSignal>(request);
    Run(1);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(fetched, 0);
    EXPECT_EQ(switches, 0);
    ASSERT_FALSE(windows.empty());
    EXPECT_EQ(windows.back().type, "LostConnectionWindow");
}

// A fetched level takes over the player's own stats, here the armour of 42, on its way into the
// scene. The switch follows without another signal, and the pattern played is noted in the profile
// under the level's id.
TEST_F(GameScene, AFetchedLevelCarriesThePlayersStatsAndIsEnteredAtOnce) {
    player->Stats.Armor.Value = 42;
    Start(OptionsFor(MakeLevel(3)));
    Game::PrefetchOptions request;
    request.Id = 2;
    Fire<Game::PrefetchLevelDataSignal>(request);
    Run(3);
    ASSERT_TRUE(Loaded("Game"));
    Game::Game& game = GameRecord();
    ASSERT_TRUE(game.LevelData);
    EXPECT_EQ(game.LevelData->Id, 2);
    EXPECT_EQ(game.LevelId, "2");
    EXPECT_EQ(game.LevelData->BasePlayerStats.Armor.Value, 42);
    EXPECT_TRUE(player->PlayedPatterns.contains(2));
}

TEST_F(GameScene, NoLifeMeansNoFetch) {
    Start(OptionsFor(MakeLevel(3)));
    player->SetInfinityLivesTime(0);
    // 0.99 lies just under the one life that a level costs, so a part of a life is not enough.
    player->SetHealth(0.99f);
    int lacks = 0, errors = 0;
    auto l = Scene().Resolve<PlayerHealthLackSignal>()->Subscribe([&] { ++lacks; });
    auto e =
        Scene().Resolve<Game::LevelFetchingErrorSignal>()->Subscribe([&](const Game::PrefetchOptions&) { ++errors; });
    Game::PrefetchOptions request;
    // The same id as in the test of the failed load, where it gives one error. No error here means
    // that the fetch was not even tried.
    request.Id = 987654;
    Fire<Game::PrefetchLevelDataSignal>(request);
    Run(1);
    EXPECT_EQ(lacks, 1);
    EXPECT_EQ(errors, 0);
    ASSERT_FALSE(windows.empty());
    EXPECT_EQ(windows.back().type, "HealthStoreWindow");
}

TEST_F(GameScene, TooFewCoinsOpenTheStoreForTheLevel) {
    Start(OptionsFor(MakeLevel(3)));
    Fire<HardCurrencyLackSignal>();
    Run(1);
    ASSERT_FALSE(windows.empty());
    EXPECT_EQ(windows.back().type, "GameStoreWindow");
    auto* options = dynamic_cast<Purchasing::GameStoreWindowOptions*>(windows.back().options.get());
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(options->WithSuccessAnimation);
    EXPECT_TRUE(options->DisableAddButton);
    EXPECT_TRUE(options->EnableCloseButton);
}

}  // namespace
}  // namespace Tidewell::Testing
