// A board whose chips hang over empty cells at the start (as the level editor can make it): a launch onto such a
// chip comes to rest, in the real game scene with the board's views. Disabled while it does not: the launched
// piece is left moving in the cell the hanging chip fell from, and the interface stays locked.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "board/BoardSignals.h"
#include "board/Slot.h"
#include "board_view/Field/FieldView.h"
#include "core/Levels/ILevelDataManager.h"
#include "platform/engine/Files.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "tests/level/GameSceneFixture.h"

namespace Tidewell::Testing {
namespace {

constexpr int HangingLevel = 1005;
// Emitters, an empty row, a chip over an empty cell in each column, a full row, no bottom row.
const char* const HangingText = R"({"wawes":[{"enemyCount":1,"enemies":{"blueShard":1},"dely":600}],"wawesCount":1,
 "wawesForOneStar":1,"wawesForTwoStar":1,"wawesForThreeStar":1,"generator":[1,1,1,1,1,0,0],
 "fields":[{"width":3,"height":6,"cells":[
  [{"emitter":true},{"emitter":true},{"emitter":true}],
  [{},{},{}],
  [{"element":{"kind":"chip","color":"blue"}},{"element":{"kind":"chip","color":"green"}},
   {"element":{"kind":"chip","color":"blue"}}],
  [{},{},{}],
  [{"element":{"kind":"chip","color":"red"}},{"element":{"kind":"chip","color":"yellow"}},
   {"element":{"kind":"chip","color":"red"}}],
  [null,null,null]]}],
 "settings":{"moves":10},"tasks":[{"type":6,"data":{"type":2,"amount":30}}]})";

class HangingChips : public GameSceneFixture {};

TEST_F(HangingChips, DISABLED_ALaunchOntoAChipOverAnEmptyCellComesToRest) {
    const auto folder = data.Path() / "Levels" / player->Chain();
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(Engine::Files::WriteAtomic(folder / (std::to_string(HangingLevel) + "_0.json"), HangingText));
    auto levels = app->Project().GetContainer()->Resolve<Game::ILevelDataManager>();
    auto task = levels->LoadLevelDataCachedAsync(HangingLevel, 0, player->Chain(), Game::LevelDataSource::Any);
    for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame) app->GetRuntime().RunFrames(1);
    ASSERT_TRUE(task.IsCompleted() && task.Result());
    Enter(OptionsFor(task.Result()));
    const auto ready = [this] {
        const Game::Game& game = GameRecord();
        return game.Prepared && game.Started && game.FieldAtRest() && !game.UILockedNow() && !game.ElementEmitted;
    };
    for (int frame = 0; frame < 1200 && !ready(); ++frame) app->GetRuntime().RunFrames(1);
    ASSERT_TRUE(ready());
    Engine::Node* board = app->GetRuntime().Scenes().GetScene(Game::GameScene::Name)->FindRoot("Board");
    auto* field = board->GetComponentInChildren<Game::FieldView>();
    ASSERT_NE(field, nullptr);
    // Each column in turn, while it has room.
    for (int launch = 0; launch < 3; ++launch) {
        std::shared_ptr<Game::Slot> emitter;
        for (const auto& slot : *GameRecord().Field)
            if (slot && slot->Emitter && !slot->Element && slot->Position.x == launch + 1) emitter = slot;
        ASSERT_TRUE(emitter) << launch;
        const int moves = GameRecord().Moves;
        const Render::Vector2 world = field->GridToWorldPosition(emitter->Position);
        app->Graphics().GetInput().InjectClick(Render::Camera::Main()->WorldToScreen({world.x, world.y, 0}));
        for (int frame = 0; frame < 600 && GameRecord().Moves == moves; ++frame) app->GetRuntime().RunFrames(1);
        ASSERT_EQ(GameRecord().Moves, moves - 1) << launch;
        for (int frame = 0; frame < 1800 && !ready() && !GameRecord().Finished; ++frame) app->GetRuntime().RunFrames(1);
        if (GameRecord().Finished) break;
        ASSERT_TRUE(ready()) << "launch " << launch << " never came to rest";
        for (const auto& slot : *GameRecord().Field) {
            if (slot && slot->Element) {
                EXPECT_TRUE(slot->Element->NotBusy()) << slot->Position.x << "," << slot->Position.y;
            }
        }
    }
}

}  // namespace
}  // namespace Tidewell::Testing
