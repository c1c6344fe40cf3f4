// A board level with a three-step tutorial file, played in the real game scene off screen: each step is
// shown before its move with its cells lit, and only its cells answer; pictures of each step are kept
// (screenshots/board-tutorial/).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "board/Slot.h"
#include "board_view/Field/FieldView.h"
#include "core/Levels/ILevelDataManager.h"
#include "core/Tutorials/TutorialFile.h"
#include "platform/engine/Files.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventHandlers.h"
#include "tests/level/GameSceneFixture.h"
#include "tests/support/Shots.h"
#include "tutorials/Overlay/GameTutorialView.h"

namespace Tidewell::Testing {
namespace {

namespace fs = std::filesystem;

constexpr int ShippedBoardLevel = 1000;
// A copy of the shipped board level in the device chain, with a tutorial file beside it.
constexpr int TutorialLevel = 1003;
constexpr const char* Confirm = "/UI/TutorialView/Container/SpeechView/Plate/ConfirmButton";

class BoardLevelTutorial : public GameSceneFixture {
protected:
    BoardLevelTutorial() { target = Render::RenderTarget::Offscreen; }

    std::shared_ptr<Game::Level> Load(int id) {
        auto levels = app->Project().GetContainer()->Resolve<Game::ILevelDataManager>();
        auto task = levels->LoadLevelDataCachedAsync(id, 0, player->Chain(), Game::LevelDataSource::Any);
        for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame) Frame();
        return task.IsCompleted() ? task.Result() : nullptr;
    }
    void Frame(int count = 1) { app->GetRuntime().RunFrames(count); }

    // The board's free emitters, left to right, as the shipped level lays them out.
    std::vector<Render::Vector2Int> Emitters() {
        std::vector<Render::Vector2Int> cells;
        for (const auto& slot : *GameRecord().Field)
            if (slot != nullptr && slot->Emitter && !slot->Ghost && slot->Element == nullptr)
                cells.push_back(slot->Position);
        std::sort(cells.begin(), cells.end(), [](auto a, auto b) { return a.x < b.x; });
        return cells;
    }

    void WriteLevel(const std::vector<Game::TutorialData>& records) {
        const fs::path folder = data.Path() / "Levels" / player->Chain();
        fs::create_directories(folder);
        std::ifstream shipped(fs::path(TIDEWELL_ASSETS_DIR) / "Levels" / "main" / "1000_0.json");
        std::stringstream text;
        text << shipped.rdbuf();
        const std::string id = std::to_string(TutorialLevel);
        ASSERT_TRUE(Engine::Files::WriteAtomic(folder / (id + "_0.json"), text.str()));
        const auto bytes = Game::TutorialFile::Write(records);
        ASSERT_TRUE(Engine::Files::WriteAtomic(folder / (id + "_0.tutorial.json.gzx"),
                                               std::string(bytes.begin(), bytes.end())));
    }

    Tutorials::GameTutorialView* View() {
        Engine::Node* node = app->GetRuntime().Scenes().GetScene(Game::GameScene::Name)->Find("/UI/TutorialView");
        return node != nullptr ? node->GetComponent<Tutorials::GameTutorialView>() : nullptr;
    }
    Game::FieldView* Field() {
        Engine::Node* board = app->GetRuntime().Scenes().GetScene(Game::GameScene::Name)->FindRoot("Board");
        return board != nullptr ? board->GetComponentInChildren<Game::FieldView>() : nullptr;
    }

    // A press and release on a cell, as a finger on the board would make them.
    void Tap(Render::Vector2Int cell) {
        Game::FieldView* field = Field();
        ASSERT_NE(field, nullptr);
        const Render::Vector2 world = field->GridToWorldPosition(cell);
        UI::PointerEventData press;
        press.position = Render::Camera::Main()->WorldToScreen({world.x, world.y, 0});
        field->OnPointerDown(press);
        Frame(3);
        UI::PointerEventData release = press;
        field->OnPointerUp(release);
        Frame(10);
    }

    // Runs until the step of the coming move shows and has faded in.
    bool WaitForStep() {
        for (int frame = 0; frame < 2000; ++frame) {
            if (GameRecord().TutorialGameShowed) {
                Frame(30);
                return true;
            }
            Frame();
        }
        return false;
    }

    void Shot(const std::string& name) {
        const fs::path file = ShotsFolder("board-tutorial") / (name + ".png");
        ASSERT_TRUE(app->SaveScreenshot(file)) << file;
    }
};

Game::TutorialData Record(int move, const std::string& speech, Game::ExitConditionType exit) {
    Game::TutorialData record;
    record.Move = move;
    record.Options = Game::GameTutorialOptions{};
    record.Options->Blackout = true;
    record.Options->ExitCondition = exit;
    record.Options->Narrator = NarratorData{speech, {0.1f, 0.1f}, "", ""};
    return record;
}

TEST_F(BoardLevelTutorial, ThreeStepsPlayMoveByMoveAndOnlyTheirCellsAnswer) {
    // Where the shipped board's emitters lie, from the board itself.
    auto shipped = Load(ShippedBoardLevel);
    ASSERT_TRUE(shipped);
    Enter(OptionsFor(shipped));
    ASSERT_NE(Field(), nullptr);
    const std::vector<Render::Vector2Int> emitters = Emitters();
    ASSERT_GE(emitters.size(), 6u);
    app->GetRuntime().Scenes().UnloadScene(Game::GameScene::Name);
    Frame(2);

    const Render::Vector2Int first = emitters[1], second = emitters[5], wrong = emitters[3];
    std::vector<Game::TutorialData> records{
        Record(1, "Launch a boat from the lit emitter!", Game::ExitConditionType::Move),
        Record(2, "Now this one: the arrow shows it.", Game::ExitConditionType::Move),
        Record(3, "Well done! Play on as you like.", Game::ExitConditionType::Confirm)};
    records[0].Options->ActiveSlots = std::vector{first};
    records[0].Options->LightedSlots = std::vector{first};
    records[0].Options->SlotPointer = first;
    records[1].Options->ActiveSlots = std::vector{second};
    records[1].Options->LightedSlots = std::vector{second, Render::Vector2Int{second.x, second.y - 1}};
    records[1].Options->SlotPointerExtended =
        std::vector<Game::GameTutorialOptions::SlotPointerData>{{second, PointerOrientation::Bottom}};
    records[2].Options->Narrator->ConfirmText = "Next";
    records[2].Options->LightedSlots = std::vector{emitters.front(), emitters.back()};
    WriteLevel(records);

    auto level = Load(TutorialLevel);
    ASSERT_TRUE(level);
    ASSERT_EQ(level->Tutorials.size(), 3u) << "the sidecar file read with the level";
    Enter(OptionsFor(level));
    Tutorials::GameTutorialView* view = View();
    ASSERT_NE(view, nullptr);
    Game::Game& game = GameRecord();

    // Step 1: its cell lit, one arrow at its left, the board held to that cell.
    ASSERT_TRUE(WaitForStep());
    EXPECT_EQ(game.MadeMoves, 0);
    EXPECT_EQ(view->FieldLight().Slots(), std::optional(std::vector{first}));
    EXPECT_EQ(view->FieldLight().Corners().size(), 4u);
    EXPECT_TRUE(view->PassGameFieldInteraction()) << "the step waits on a move on the board";
    Shot("step-1");
    Tap(wrong);
    EXPECT_EQ(game.MadeMoves, 0) << "a wrong cell is refused while the step waits";
    EXPECT_TRUE(game.TutorialGameShowed);
    Tap(first);
    EXPECT_EQ(game.MadeMoves, 1);
    EXPECT_FALSE(game.TutorialGameShowed) << "the move ends its step";

    // Step 2, once the board has come to rest after the first move.
    ASSERT_TRUE(WaitForStep());
    EXPECT_EQ(game.MadeMoves, 1);
    EXPECT_EQ(view->FieldLight().Corners().size(), 8u);
    Shot("step-2");
    Tap(first);
    EXPECT_EQ(game.MadeMoves, 1) << "step 1's cell no longer answers";
    Tap(second);
    EXPECT_EQ(game.MadeMoves, 2);

    // Step 3 ends on its confirm button; every cell answers afterwards.
    ASSERT_TRUE(WaitForStep());
    EXPECT_FALSE(view->PassGameFieldInteraction());
    Shot("step-3");
    ASSERT_TRUE(app->Events().Click(Confirm));
    Frame(30);
    EXPECT_FALSE(game.TutorialGameShowed);
    EXPECT_FALSE(view->Locked());
    Tap(wrong);
    EXPECT_EQ(game.MadeMoves, 3) << "no record holds the fourth move";
    Shot("after");
}

}  // namespace
}  // namespace Tidewell::Testing
