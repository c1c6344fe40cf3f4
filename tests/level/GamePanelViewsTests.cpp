/*
 * Drives the game scene's board panels, popups and start plate through virtual time and checks
 * what a player would see. Each test gets a level, either from MakeLevel, which has waves only, or
 * from BoardLevel, which goes through the level data manager and has a board. It wraps the level
 * in start options and enters the scene, then steps frames or seconds and reads nodes by path,
 * pool counts and signal counts. A test that enters twice unloads the scene and runs two frames in
 * between, so that the path lookups find the new scene's nodes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "board/GameSignals.h"
#include "board_view/Messages/HypeMessageView.h"
#include "board_view/Messages/PointsView.h"
#include "board_view/Messages/PopupMessageView.h"
#include "core/Levels/ILevelDataManager.h"
#include "game_ui/Panels/LevelPanelView.h"
#include "game_ui/Panels/PointBubbleView.h"
#include "game_ui/Panels/ToolbarView.h"
#include "game_ui/StartGamePlateView.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Files.h"
#include "platform/engine/Node.h"
#include "platform/ui/Image.h"
#include "tests/level/GameSceneFixture.h"

namespace Tidewell::Testing {
namespace {

class GamePanelViews : public GameSceneFixture {
protected:
    // Level `id` of the player's chain on the device, with a 3 x 2 board and two goals, loaded as the level
    // start does.
    std::shared_ptr<Game::Level> BoardLevel(int id) {
        // The two entries in "tasks" are what the start plate test counts as two lines, so a goal
        // added or removed here changes that test too.
        const std::string text =
            R"({"wawes": [{"enemyCount": 1, "enemies": {"blueShard": 1}, "dely": 60}], "wawesCount": 1,
                "wawesForOneStar": 1, "wawesForTwoStar": 1, "wawesForThreeStar": 1,
                "generator": [0, 0, 1, 0, 0, 0, 1],
                "fields": [{"width": 3, "height": 2, "cells": [
                    [{"emitter": true}, {"element": {"kind": "chip", "color": "cyan"}}, {"floor": {"kind": "oil"}}],
                    [{"element": {"kind": "chip", "color": "cyan"}}, {"element": {"kind": "chip", "color": "red"}},
                     {}]]}],
                "tasks": [{"type": 6, "data": {"type": 6, "amount": 0}}, {"type": 0, "data": {"type": -1,
                          "amount": 4}}]})";
        // The folder and the file name must match the load below: the same chain, the same id and
        // the same 0. Level 912 is written as "912_0.json".
        const auto folder = data.Path() / "Levels" / player->Chain();
        std::filesystem::create_directories(folder);
        // EXPECT, not ASSERT: a fatal assertion returns without a value, which does not compile in
        // a function that returns the level.
        EXPECT_TRUE(Engine::Files::WriteAtomic(folder / (std::to_string(id) + "_0.json"), text));
        auto levels = app->Project().GetContainer()->Resolve<Game::ILevelDataManager>();
        auto task = levels->LoadLevelDataCachedAsync(id, 0, player->Chain(), Game::LevelDataSource::Any);
        // The load moves on only as frames run. The cap of 600 turns a load that never ends into a
        // null result instead of a hang, so callers assert the level before they use it.
        for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame) app->GetRuntime().RunFrames(1);
        return task.IsCompleted() ? task.Result() : nullptr;
    }
    // Gives null for a path that is not there, and finds inactive nodes too: the tests read
    // ActiveSelf on panels that are hidden.
    Engine::Node* Find(const std::string& path) { return app->GetRuntime().Scenes().Find(path); }
    Engine::Node* Toolbar() { return Find("/UI/BoardPanels/ToolbarView"); }
    Engine::Node* LevelPanel() { return Find("/UI/BoardPanels/LevelPanelView"); }
};

// The board view's popups come from the game scene's own templates, injected.
TEST_F(GamePanelViews, TheSceneMakesTheBoardsPopupsFromItsTemplates) {
    Enter(OptionsFor(MakeLevel(57)));
    auto points = Scene().Resolve<Game::PointsView::Factory>();
    // Kept by reference so that its address can be compared with the next popup's. Nothing here
    // hands it back: the popup leaves the active count by itself within the half second.
    Game::PointsView& popup = points->Create();
    popup.Initialize("25");
    popup.Show(false, false, 0);
    EXPECT_EQ(points->NumActive(), 1U);
    Run(0.5);
    EXPECT_EQ(points->NumActive(), 0U);
    EXPECT_EQ(&points->Create(), &popup) << "the pool gives the same popup again";

    Game::HypeMessageView& hype = Scene().Resolve<Game::HypeMessageView::Factory>()->Create();
    ASSERT_NE(hype.Animation(), nullptr);
    EXPECT_TRUE(hype.Animation()->IsValid()) << "its skeleton read";
    bool praised = false;
    hype.Show(1300, [&] { praised = true; });
    Run(1.5);
    EXPECT_TRUE(praised);

    Game::PopupMessageView& english = Scene().Resolve<Game::PopupMessageView::EnglishNoMovesFactory>()->Create();
    Game::PopupMessageView& russian = Scene().Resolve<Game::PopupMessageView::RussianNoMovesFactory>()->Create();
    EXPECT_NE(english.Sprite(), russian.Sprite());
    // Both popups count into the same variable, so 2 needs an answer from each.
    int ended = 0;
    english.Show([&] { ++ended; });
    russian.Show([&] { ++ended; });
    Run(3);
    EXPECT_EQ(ended, 2);
    // The panels' stream signals are the scene's own.
    EXPECT_NE(Scene().Resolve<Game::EmitLeftoverMoveBubblesSignal>(), nullptr);
    EXPECT_NE(Scene().Resolve<Game::StopLeftoverMoveBubblesSignal>(), nullptr);
}

TEST_F(GamePanelViews, TheToolbarAndLevelPanelShowOnlyOnABoardLevel) {
    Enter(OptionsFor(MakeLevel(58)));
    ASSERT_NE(Toolbar(), nullptr);
    EXPECT_FALSE(Toolbar()->ActiveSelf()) << "a wave level shows no board panels";
    EXPECT_FALSE(LevelPanel()->ActiveSelf());
    // The scene must be gone before the second Enter, or the lookups below could still meet the
    // hidden panels of the wave level.
    app->GetRuntime().Scenes().UnloadScene("Game");
    app->GetRuntime().RunFrames(2);

    auto level = BoardLevel(912);
    ASSERT_TRUE(level);
    Enter(OptionsFor(level));
    app->GetRuntime().RunFrames(2);
    ASSERT_TRUE(Toolbar()->ActiveSelf());
    ASSERT_TRUE(LevelPanel()->ActiveSelf());
    auto* panel = LevelPanel()->GetComponent<Game::LevelPanelView>();
    EXPECT_TRUE(panel->LevelLabel()->GetNode().ActiveSelf());
    // The text comes by way of the options: OptionsFor turns the level's Id 912 into the LevelId
    // "912".
    EXPECT_EQ(panel->LevelLabel()->Text(), "912");

    // The moves panel's signals drive the stream.
    auto bubbles = Scene().Resolve<Game::PointBubbleView::Factory>();
    // Start and stop come with no frame between them, and still one bubble is expected in flight:
    // stopping holds back the following ones, not the first.
    Fire<Game::EmitLeftoverMoveBubblesSignal>();
    Fire<Game::StopLeftoverMoveBubblesSignal>();
    Run(0.05);
    EXPECT_EQ(bubbles->NumActive(), 1U);
    // Searched from the toolbar's node, so this checks the bubble's parent as well as its
    // existence. By 0.35 seconds after the signals it has to be back in its pool.
    auto* bubble = Toolbar()->GetComponentInChildren<Game::PointBubbleView>();
    ASSERT_NE(bubble, nullptr) << "flying under the toolbar";
    Run(0.3);
    EXPECT_EQ(bubbles->NumActive(), 0U);
}

TEST_F(GamePanelViews, TheLevelPanelShowsTheLevelsIdItsNumberOrTheIcon) {
    struct Case {
        std::optional<std::string> id;
        std::string shown;  // empty: the icon
    };
    auto level = BoardLevel(913);
    ASSERT_TRUE(level);
    // With no LevelId the panel falls back to the level's own number, 913. A LevelId that is set
    // but empty gives the icon, and any other text is shown as it stands.
    for (const Case& each : std::vector<Case>{{std::nullopt, "913"}, {std::string(), ""}, {"raccoon_4", "raccoon_4"}}) {
        auto options = OptionsFor(level);
        // OptionsFor has already filled in "913". Without this line the first case would show the
        // right text without ever reaching the fallback.
        options->LevelId = each.id;
        Enter(options);
        app->GetRuntime().RunFrames(2);
        auto* panel = LevelPanel()->GetComponent<Game::LevelPanelView>();
        // Label and icon exclude each other, so both are checked in each case; the text counts
        // only while the label is shown.
        EXPECT_EQ(panel->LevelLabel()->GetNode().ActiveSelf(), !each.shown.empty()) << each.shown;
        EXPECT_EQ(panel->BlitzIcon()->GetNode().ActiveSelf(), each.shown.empty());
        if (!each.shown.empty()) {
            EXPECT_EQ(panel->LevelLabel()->Text(), each.shown);
        }
        app->GetRuntime().Scenes().UnloadScene("Game");
        app->GetRuntime().RunFrames(2);
    }
}

// The level's preparation asks for the plate once the board is shown; the game view shows it over its backdrop
// and answers once it is gone.
TEST_F(GamePanelViews, TheStartPlateIsShownOverTheBackdropAndAnsweredAtItsEnd) {
    auto level = BoardLevel(914);
    ASSERT_TRUE(level);
    Enter(OptionsFor(level));
    int asked = 0, shown = 0;
    Engine::ConnectionSet heard;
    // The signals live in the scene's container, so they can be heard only after Enter. The two
    // frames Enter runs are not counted, which means the request has to come later than those.
    heard.Add(Scene().Resolve<Game::ShowStartGamePlateSignal>()->Subscribe([&] { ++asked; }));
    heard.Add(Scene().Resolve<Game::StartGamePlateShownSignal>()->Subscribe([&] { ++shown; }));
    // Stops at the very frame of the request, because the times below are measured from it.
    for (int frame = 0; frame < 600 && asked == 0; ++frame) app->GetRuntime().RunFrames(1);
    ASSERT_EQ(asked, 1) << "the preparation asks for the plate";
    // The request is heard before the plate is looked up; this frame gives the game view time to
    // put it up.
    app->GetRuntime().RunFrames(1);
    Engine::Node* plate = Find("/UI/GameView/StartGamePlateView");
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->GetComponent<Game::StartGamePlateView>()->Lines().size(), 2U) << "one line per goal";
    Engine::Node* backOut = Find("/UI/GameView/BackOut");
    EXPECT_TRUE(backOut->ActiveSelf());
    // The two runs bracket the plate's end: no answer 2.4 seconds in, exactly one by 2.6. A change
    // to the plate's timing has to move both numbers.
    Run(2.4);
    EXPECT_EQ(shown, 0);
    Run(0.2);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Find("/UI/GameView/StartGamePlateView"), nullptr);
    // The backdrop outlives the plate and fades after the answer. It is switched off, not
    // destroyed, so the pointer taken earlier can still be read.
    Run(0.6);
    EXPECT_FALSE(backOut->ActiveSelf()) << "faded out";
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace Tidewell::Testing
