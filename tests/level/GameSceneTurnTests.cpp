// The board's turn as the game scene binds it: a move from input to rest on a board put into the level, the
// main iteration's folding of requests, and the pause.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/BoardSignals.h"
#include "board/GameSignals.h"
#include "board/Queries/Generator.h"
#include "board/Tasks/FreeFloorTilesTask.h"
#include "core/Windows/WindowSignals.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "platform/engine/Time.h"
#include "tests/board/TextBoard.h"
#include "tests/level/GameSceneFixture.h"
#include "tests/support/BoardViews.h"

namespace Tidewell::Testing {
namespace {

class GameSceneTurn : public GameSceneFixture {
protected:
    // The level started with a goal still open, so its first iterations do not end it.
    void StartWithGoal() {
        // A level of its own: the run-wide start counts of level 3 are another test's.
        Enter(OptionsFor(MakeLevel(4)));
        GameRecord().Tasks.push_back(std::make_shared<Game::FreeFloorTilesTask>(5));
        Run(0.6);
        ASSERT_TRUE(GameRecord().Started);
        ASSERT_FALSE(GameRecord().Finished);
        _iterations = Scene().Resolve<Game::MainIterationSignal>()->Subscribe([this] { ++iterations; });
    }
    // One frame, then the views' answers.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            app->GetRuntime().RunFrames(1);
            views.Answer();
        }
    }

    Game::Testing::BoardViews views;
    int iterations = 0;

private:
    Engine::Connection _iterations;
};

TEST_F(GameSceneTurn, AMoveRunsFromInputToRestThroughTheScenesBindings) {
    StartWithGoal();
    auto& game = GameRecord();
    // The shipped scene holds no field view, so the level's start show never ends: its animation and the
    // board's lock stay. They are given back here as the show's end would.
    game.Release(true);
    while (game.UILockedNow()) game.ReleaseUI();
    Game::Testing::TextBoard board({"* * .", ". . .", "r b g"});
    game.Field = board.Field;
    game.Moves = 5;
    Scene().Resolve<Game::Generator>()->ForceColor(Game::ElementColor::Red);
    views.Listen(Scene());
    int finishes = 0;
    Engine::Connection finished = Scene().Resolve<Game::MoveFinishSignal>()->Subscribe([&] { ++finishes; });

    Fire<Game::ToggleSlotSignal>(Render::Vector2Int{0, 2}, Game::SlotInteractionType::PointerDown);
    Fire<Game::ToggleSlotSignal>(Render::Vector2Int{0, 2}, Game::SlotInteractionType::PointerUp);
    EXPECT_EQ(game.Moves, 4);
    EXPECT_EQ(game.MadeMoves, 1);
    Fire<Game::MoveMadeContinueSignal>();
    const int before = iterations;
    Frames(200);
    EXPECT_EQ(Game::Testing::Draw(*game.Field), (std::vector<std::string>{". . .", "r . .", "r b g"}));
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(game.ElementEmitted);
    EXPECT_FALSE(game.UILockedNow());
    EXPECT_TRUE(game.FieldAtRest());
    EXPECT_EQ(views.hypeMessages, 1);
    EXPECT_EQ(iterations - before, 1) << "the praise's request";
    views.StopListening();
}

TEST_F(GameSceneTurn, PressingAnEmitterAndReleasingElsewhereIsCountedAsAMissedClick) {
    StartWithGoal();
    auto& game = GameRecord();
    game.Release(true);
    while (game.UILockedNow()) game.ReleaseUI();
    Game::Testing::TextBoard board({"* * .", ". . .", "r b g"});
    game.Field = board.Field;
    game.Moves = 5;
    const auto analytics = app->Project().GetContainer()->Resolve<TWSAnalytics::TWSAnalyticsEvents>();
    auto rows = [&](const std::string& subtype) {
        int n = 0;
        for (const auto& row : analytics->QueuedRows())
            if (row.SerializedDictionary.find("\"" + subtype + "\"") != std::string::npos) ++n;
        return n;
    };
    const int emitterClicks = rows("emitter_click");
    const int missClicks = rows("miss_click");
    Fire<Game::ToggleSlotSignal>(Render::Vector2Int{0, 2}, Game::SlotInteractionType::PointerDown);
    Fire<Game::ToggleSlotSignal>(Render::Vector2Int{1, 2}, Game::SlotInteractionType::PointerUp);
    EXPECT_EQ(rows("emitter_click"), emitterClicks + 1) << "a press on a free emitter of level 4";
    EXPECT_EQ(rows("miss_click"), missClicks + 1);
    EXPECT_FALSE(game.MoveSlot);
    EXPECT_EQ(game.Moves, 5);
}

TEST_F(GameSceneTurn, RequestsInOneFrameGiveOneIterationOnTheNextTick) {
    StartWithGoal();
    Frames(2);
    const int before = iterations;
    Fire<Game::RequestGameIterationSignal>();
    Fire<Game::RequestGameIterationSignal>();
    EXPECT_EQ(iterations, before);
    Frames(1);
    EXPECT_EQ(iterations, before + 1);
    Frames(3);
    EXPECT_EQ(iterations, before + 1);
}

TEST_F(GameSceneTurn, APauseEndsAtTheBattlesSpeedNotAtOne) {
    StartWithGoal();
    GameRecord().SetBattleTimeScale(1.5f);
    Fire<SetPauseStateSignal>(true);
    EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), 0.0);
    Fire<SetPauseStateSignal>(false);
    EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), 1.5);
}

}  // namespace
}  // namespace Tidewell::Testing
