// A board level in the game scene: the level as it ships in the device chain, opened as the level start opens
// it, with the board's part of the scene placed for it and the battle's world put away; a level without a
// board keeps the scene as it always was.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/Elements/Pieces/Chip.h"
#include "board/GameSignals.h"
#include "board/Obstacles/IChipMarkViews.h"
#include "board/Turn/BoardLayout.h"
#include "core/Levels/ILevelDataManager.h"
#include "level/Scene/PlaceFieldViewCommand.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "tests/level/GameSceneFixture.h"

namespace Tidewell::Testing {
namespace {

// The board level of the shipped chain.
constexpr int BoardLevel = 1000;

class BoardLevelScene : public GameSceneFixture {
protected:
    std::shared_ptr<Game::Level> Load(int id) {
        auto levels = app->Project().GetContainer()->Resolve<Game::ILevelDataManager>();
        auto task = levels->LoadLevelDataCachedAsync(id, 0, player->Chain(), Game::LevelDataSource::Any);
        for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame) app->GetRuntime().RunFrames(1);
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompleted() ? task.Result() : nullptr;
    }
    Engine::Scene& GameScene() { return *app->GetRuntime().Scenes().GetScene(Game::GameScene::Name); }
    Engine::Node* Board() { return GameScene().FindRoot("Board"); }
    Engine::Node* Battle() { return GameScene().FindRoot("Battle"); }
    Engine::Node* Find(const std::string& path) { return app->GetRuntime().Scenes().Find(path); }
    // The interface's parts that belong to one kind of level.
    void ExpectInterfaceOf(bool board) {
        EXPECT_EQ(Find("/UI/BoosterControls")->ActiveSelf(), board);
        for (const char* battle : {"/UI/InfoPanelView", "/UI/ProgressPlateView", "/UI/EssentionBar",
                                   "/UI/TimeScalePlateView", "/UI/DownPanelView"})
            EXPECT_EQ(Find(battle)->ActiveSelf(), !board) << battle;
        // The moves panel stands under the battle's panels, or in their place under the toolbar.
        const float top =
            Find("/UI/BoardPanels/MovesPanelView")->GetComponent<UI::RectTransform>()->AnchoredPosition().y;
        EXPECT_EQ(top, board ? -160.0F : -340.0F);
    }
};

TEST_F(BoardLevelScene, TheShippedBoardLevelGetsTheBoardInPlaceOfTheBattle) {
    auto level = Load(BoardLevel);
    ASSERT_TRUE(level);
    Enter(OptionsFor(level));
    ASSERT_TRUE(Loaded("Game"));
    ASSERT_TRUE(Game::PlaceFieldViewCommand::HasPlayingCells(*GameRecord().Field));
    EXPECT_EQ(GameRecord().Field->Size(), (Render::Vector2Int{11, 11})) << "nine by nine inside the ghost ring";
    ASSERT_NE(Board(), nullptr);
    EXPECT_TRUE(Board()->ActiveInHierarchy());
    ASSERT_NE(Battle(), nullptr);
    EXPECT_FALSE(Battle()->ActiveInHierarchy());
    ASSERT_NE(Render::Camera::Main(), nullptr);
    EXPECT_EQ(&Render::Camera::Main()->GetNode(), Board()->Find("Camera"));
    app->GetRuntime().RunFrames(1);
    ExpectInterfaceOf(true);
    // The level's allowance is the moves it is played with: at the start nothing is out of moves.
    EXPECT_EQ(GameRecord().Moves, 30);
    Run(10);
    EXPECT_TRUE(GameRecord().Prepared);
    EXPECT_EQ(GameRecord().Moves, 30);
    EXPECT_EQ(GameRecord().UILockCount(), 0) << "no out-of-moves offer holds the board";
}

TEST_F(BoardLevelScene, ALevelWithoutABoardKeepsTheBattleAndPlacesNoBoard) {
    auto level = Load(1);
    ASSERT_TRUE(level);
    Start(OptionsFor(level));
    ASSERT_TRUE(Loaded("Game"));
    EXPECT_EQ(Board(), nullptr);
    ASSERT_NE(Battle(), nullptr);
    EXPECT_TRUE(Battle()->ActiveInHierarchy());
    EXPECT_EQ(&Render::Camera::Main()->GetNode(), Battle()->Find("Camera"));
    ExpectInterfaceOf(false);
    // The booster controls answer nothing on a battle level: arming shows no hint.
    player->SetBoostersAmount(Game::BoosterType::Joker, 1);
    Scene().Resolve<Game::ActivateBoosterSignal>()->Fire(Game::BoosterType::Joker);
    app->GetRuntime().RunFrames(1);
    EXPECT_FALSE(Find("/UI/BoosterControls/Hint/Container")->ActiveInHierarchy());
    EXPECT_FALSE(GameRecord().Prepared) << "the show waits for a field view the scene does not hold";
    // The rules' services of the field view stand back: a cell's grid position is its centre, no chip has a view.
    EXPECT_EQ(Scene().Resolve<Game::IBoardLayout>()->GridToWorldPosition({2, 3}), (Render::Vector2{2, 3}));
    EXPECT_EQ(Scene().Resolve<Game::IChipMarkViews>()->GetChipView(
                  std::make_shared<Game::Chip>(Game::ElementDirection::Down, false, false)),
              nullptr);
}

}  // namespace
}  // namespace Tidewell::Testing
