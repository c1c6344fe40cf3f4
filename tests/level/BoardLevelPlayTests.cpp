// A board level played by the bot in the real game scene, through the field view and the board's views, off
// screen on virtual time: the shipped board level to a win, and a small board of the device chain that
// fills its only emitter to a loss. Pictures at the start, in the middle of a cascade and at the result are
// kept beside the build's assets (screenshots/board-level/) for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardSignals.h"
#include "board/BotMode.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/GameSignals.h"
#include "board/Obstacles/IChipMarkViews.h"
#include "board/Turn/BoardLayout.h"
#include "board_view/Field/FieldView.h"
#include "core/Levels/ILevelDataManager.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Files.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "tests/level/GameSceneFixture.h"
#include "tests/support/Shots.h"

namespace Tidewell::Testing {
namespace {

namespace fs = std::filesystem;

constexpr int ShippedBoardLevel = 1000;
// A level of the device chain that no other test writes.
constexpr int CloggedLevel = 1001;
// Four cells under one emitter and a colour that never matches them: the first launch fills the emitter.
const char* const CloggedText = R"({"wawes":[{"enemyCount":1,"enemies":{"blueShard":1},"dely":600}],"wawesCount":1,
 "wawesForOneStar":1,"wawesForTwoStar":1,"wawesForThreeStar":1,"generator":[0,0,0,1,0,0,0],
 "fields":[{"width":4,"height":3,"cells":[
  [null,{"emitter":true},null,null],
  [{"element":{"kind":"chip","color":"red"}},{"element":{"kind":"chip","color":"blue"}},
   {"element":{"kind":"chip","color":"green"}},{"element":{"kind":"chip","color":"purple"},"floor":{"kind":"oil"}}],
  [null,null,null,null]]}],
 "settings":{"moves":10},"tasks":[{"type":6,"data":{"type":2,"amount":5}}]})";

// Frames into a fall for the picture of it.
constexpr int FallingFrames = 6;
// Frames enough for either level to be decided: the win takes a few hundred.
constexpr int MaxFrames = 6000;

class BoardLevelPlay : public GameSceneFixture {
protected:
    BoardLevelPlay() { target = Render::RenderTarget::Offscreen; }

    std::shared_ptr<Game::Level> Load(int id) {
        auto levels = app->Project().GetContainer()->Resolve<Game::ILevelDataManager>();
        auto task = levels->LoadLevelDataCachedAsync(id, 0, player->Chain(), Game::LevelDataSource::Any);
        for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame) app->GetRuntime().RunFrames(1);
        EXPECT_TRUE(task.IsCompleted());
        auto level = task.IsCompleted() ? task.Result() : nullptr;
        EXPECT_TRUE(level) << "level " << id;
        return level;
    }

    // Enters the level with the bot on (the next level of the chain does not exist, so the scene stays on the
    // result) and hears the show and the start.
    void EnterWithBot(std::shared_ptr<Game::Level> level) {
        auto options = OptionsFor(std::move(level));
        options->BotMode = Game::BotMode::Chain;
        Enter(options);
        auto& c = Scene();
        heard.Add(c.Resolve<Game::FieldShownSignal>()->Subscribe([this] { order.push_back("field shown"); }));
        heard.Add(c.Resolve<Game::GameStartedSignal>()->Subscribe([this] { order.push_back("started"); }));
        heard.Add(c.Resolve<Game::MoveMadeStartSignal>()->Subscribe([this](Render::Vector2) { ++launches; }));
        heard.Add(c.Resolve<Game::MoveMadeContinueSignal>()->Subscribe([this] { ++continues; }));
        heard.Add(c.Resolve<Game::StartGamePlateShownSignal>()->Subscribe([this] { ++plates; }));
    }

    void Frame() { app->GetRuntime().RunFrames(1); }

    bool Decided() const { return completedCount + loseCount > 0; }

    // Plays until the level is decided, with a picture at the first launch and one mid-cascade (pieces
    // some frames into a fall after the `cascadeMove`th launch, when they are between cells).
    void Play(const std::string& name, int cascadeMove) {
        bool started = false, cascade = false;
        int falling = 0;
        for (int frame = 0; frame < MaxFrames && !Decided(); ++frame) {
            if (!started && launches > 0) {
                started = true;
                Shot(name + "-start");
            }
            falling = GameRecord().FallingElements > 0 ? falling + 1 : 0;
            if (!cascade && launches >= cascadeMove && falling == FallingFrames) {
                cascade = true;
                Shot(name + "-cascade");
            }
            Frame();
        }
        ASSERT_TRUE(Decided()) << name << " after " << launches << " launches";
        EXPECT_TRUE(started) << name;
        // The result's window has opened over the board.
        for (int frame = 0; frame < 60; ++frame) Frame();
        Shot(name + "-result");
        EXPECT_EQ(plates, 1) << name << ": the start plate shown once";
        EXPECT_EQ(continues, launches) << name << ": each launch answered once by the moves panel";
    }

    void Shot(const std::string& name) {
        const fs::path file = ShotsFolder("board-level") / (name + ".png");
        ASSERT_TRUE(app->SaveScreenshot(file)) << file;
        pictures.push_back(file);
    }

    Game::FieldView* FieldView() {
        Engine::Node* board = app->GetRuntime().Scenes().GetScene(Game::GameScene::Name)->FindRoot("Board");
        return board != nullptr ? board->GetComponentInChildren<Game::FieldView>() : nullptr;
    }

    // What the start and the show did, in order.
    std::vector<std::string> order;
    std::vector<fs::path> pictures;
    int launches = 0;
    // The start plate's answers, and the moves panel's answers to launches.
    int plates = 0;
    int continues = 0;
    Engine::ConnectionSet heard;

    void TearDown() override {
        heard.Clear();
        GameSceneFixture::TearDown();
    }
};

TEST_F(BoardLevelPlay, TheBotWinsTheShippedBoardLevelThroughTheFieldView) {
    auto level = Load(ShippedBoardLevel);
    ASSERT_TRUE(level);
    EnterWithBot(level);
    ASSERT_TRUE(Loaded("Game"));
    Game::FieldView* view = FieldView();
    ASSERT_NE(view, nullptr);
    // The board's services to the rules are the field view's, and only its mediator shows the praise.
    auto& c = Scene();
    const Render::Vector2Int cell{3, 4};
    EXPECT_EQ(c.Resolve<Game::IBoardLayout>()->GridToWorldPosition(cell), view->GridToWorldPosition(cell));
    EXPECT_EQ(c.Resolve<Game::ShowHypeMessageSignal>()->ListenerCount(), 1u);
    std::shared_ptr<Game::IElement> chip;
    for (const auto& slot : *GameRecord().Field)
        if (slot != nullptr && std::dynamic_pointer_cast<Game::Chip>(slot->Element)) chip = slot->Element;
    ASSERT_NE(chip, nullptr);
    EXPECT_NE(c.Resolve<Game::IChipMarkViews>()->GetChipView(chip), nullptr);
    EXPECT_EQ(c.Resolve<Game::IChipMarkViews>()->GetChipView(chip), view->GetChipView(chip));

    Play("win", 1);
    EXPECT_EQ(completedCount, 1);
    EXPECT_EQ(loseCount, 0);
    EXPECT_EQ(order, (std::vector<std::string>{"field shown", "started"})) << "the show once, then the level";
    EXPECT_TRUE(GameRecord().Prepared);
    EXPECT_GE(launches, 3) << "the goal takes a few launches";
    // The board is drawn where the field view lays it out: a playing cell's centre is not the backdrop.
    auto frame = Render::Image::Load(pictures.front());
    ASSERT_TRUE(frame);
    Render::Camera* camera = Render::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const Render::Vector2 centre = view->GridToWorldPosition({5, 5});
    const Render::Vector2 pixel = camera->WorldToScreen({centre.x, centre.y, 0});
    const Render::Color32 seen = frame.Value().PixelAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    EXPECT_FALSE(seen.r == 0 && seen.g == 0 && seen.b == 0) << "the board's middle is drawn";
}

TEST_F(BoardLevelPlay, TheBotLosesABoardWhoseOnlyEmitterFillsUp) {
    const fs::path folder = data.Path() / "Levels" / player->Chain();
    fs::create_directories(folder);
    ASSERT_TRUE(Engine::Files::WriteAtomic(folder / (std::to_string(CloggedLevel) + "_0.json"), CloggedText));
    auto level = Load(CloggedLevel);
    ASSERT_TRUE(level);
    EnterWithBot(level);
    ASSERT_NE(FieldView(), nullptr);

    Play("loss", 1);
    EXPECT_EQ(loseCount, 1);
    EXPECT_EQ(completedCount, 0);
    EXPECT_EQ(order, (std::vector<std::string>{"field shown", "started"}));
    EXPECT_EQ(launches, 1);
}

}  // namespace
}  // namespace Tidewell::Testing
