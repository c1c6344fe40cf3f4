// A board level played in a real window under a virtual X display, with the X server's mouse: from the lobby's
// launch window to the level's result, with a booster bought and used and the out-of-moves offer taken once
// and turned down once. Each step's frame is kept for a look (the tests' shots folder, "board-window").
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "board/Game.h"
#include "board_view/Field/FieldView.h"
#include "core/Game/BoosterType.h"
#include "platform/engine/Files.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "tests/app/WindowRoadFixture.h"

namespace Tidewell {
namespace {

namespace fs = std::filesystem;

const std::string Windows = "/UI/WindowsManager/";
// The player's level: every booster is open by it; its chip is on the map's first location.
constexpr int PlayerLevel = 14;
const std::string LevelChip =
    "/UI/MovesPanelView/RegionMap/LocationsScroll/Viewport/Content/Location0/Level" + std::to_string(PlayerLevel);
const std::string LaunchStart = Windows + "LaunchLevelWindow/Body/StartButton";
const std::string BombButton = "/UI/BoosterControls/Buttons/Bomb/MainButton";
const std::string BuyBooster = Windows + "BuyBoosterWindow/Content/BuyButton";
const std::string BuyMoves = Windows + "EndMovesWindow/Content/Buttons/BuyButton";
const std::string RejectMoves = Windows + "EndMovesWindow/Content/Buttons/RejectButton";
const std::string LoseSubmit = Windows + "LoseLevelWindow/Content/Buttons/SubmitButton";

// The shipped board level with two moves and a goal out of reach, for the player's level in the device's chain.
std::string TwoMoveLevel() {
    std::ifstream in(fs::path(TIDEWELL_ASSETS_DIR) / "Levels" / "main" / "1000_0.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string level = text.str();
    for (const auto& [from, to] : {std::pair<std::string, std::string>{R"("moves":30)", R"("moves":2)"},
                                   {R"("amount":12})", R"("amount":400})"}}) {
        const auto at = level.find(from);
        if (at == std::string::npos) return {};
        level.replace(at, from.size(), to);
    }
    return level;
}

class BoardLevelWindow : public Testing::WindowRoadFixture {
protected:
    // A click of the X server's mouse at the element's centre, then two frames for the events to come through.
    bool Click(const std::string& path) {
        const std::optional<Render::Vector2> point = road->PointOf(path);
        if (!point) {
            ADD_FAILURE() << "no " << path;
            return false;
        }
        return ClickAt(*point);
    }
    bool ClickAt(Render::Vector2 point) {
        if (!mouse->Press(point, Picture)) return false;
        road->Runtime().Step();
        if (!mouse->Release(point, Picture)) return false;
        road->Runtime().Step();
        road->Runtime().Step();
        return true;
    }

    Game::Game& Level() { return *road->SceneContainer("Game")->Resolve<Game::Game>(); }
    Game::FieldView* Field() {
        Engine::Scene* scene = road->Runtime().Scenes().GetScene("Game");
        Engine::Node* board = scene != nullptr ? scene->FindRoot("Board") : nullptr;
        return board != nullptr ? board->GetComponentInChildren<Game::FieldView>() : nullptr;
    }
    // Until the board takes a touch: shown, started, still, unlocked.
    bool RunUntilBoardReady() {
        return road->RunUntil(
            [this] {
                const Game::Game& game = Level();
                return game.Prepared && game.Started && game.FieldAtRest() && !game.UILockedNow() &&
                       !game.ElementEmitted && road->ActiveWindow() == nullptr;
            },
            Testing::RoadFixture::SceneSeconds);
    }
    // The screen point of a free emitter of the board.
    std::optional<Render::Vector2> FreeEmitter() {
        Game::FieldView* field = Field();
        if (field == nullptr) return std::nullopt;
        for (const auto& slot : *Level().Field)
            if (slot != nullptr && slot->Emitter && slot->Element == nullptr) {
                return ScreenOf(slot->Position);
            }
        return std::nullopt;
    }
    Render::Vector2 ScreenOf(Render::Vector2Int cell) {
        const Render::Vector2 world = Field()->GridToWorldPosition(cell);
        return Render::Camera::Main()->WorldToScreen({world.x, world.y, 0});
    }
    // One launch from a free emitter, to rest.
    void Launch() {
        ASSERT_TRUE(RunUntilBoardReady());
        const auto emitter = FreeEmitter();
        ASSERT_TRUE(emitter) << "no free emitter";
        const int moves = Level().Moves;
        ASSERT_TRUE(ClickAt(*emitter));
        ASSERT_TRUE(road->RunUntil([&] { return Level().Moves < moves; }, 5)) << "the tap launched nothing";
    }
    void Shot(const std::string& name) { WindowRoadFixture::Shot("board-window", name); }
};

TEST_F(BoardLevelWindow, ALevelFromTheLaunchWindowToItsResultWithTheMouse) {
    const std::string level = TwoMoveLevel();
    ASSERT_FALSE(level.empty()) << "the shipped board level changed its moves or goal";
    const fs::path chain = root / "data" / "Levels" / "main";
    fs::create_directories(chain);
    ASSERT_TRUE(Engine::Files::WriteAtomic(chain / (std::to_string(PlayerLevel) + "_0.json"), level));

    // Offline, a player of that level comes to the lobby's map.
    ASSERT_NO_FATAL_FAILURE(StartInTheWindow());
    road->Profile().Level = PlayerLevel;
    ASSERT_TRUE(road->RunUntilAppeared("Lobby", SceneSeconds));
    ASSERT_TRUE(WindowOnTheDisplay());
    road->Profile().AccrueHardCurrency(1000);
    road->Profile().SetBoostersAmount(Game::BoosterType::Bomb, 0);
    const int coins = road->Profile().HardCurrency();
    road->Run(1);
    Shot("1-lobby");

    // The level's chip opens the launch window; its start opens the board.
    ASSERT_TRUE(Click(LevelChip));
    ASSERT_TRUE(road->RunUntilWindow("LaunchLevelWindow", SceneSeconds));
    Shot("2-launch-window");
    ASSERT_TRUE(Click(LaunchStart));
    ASSERT_TRUE(road->RunUntilAppeared("Game", SceneSeconds));
    ASSERT_TRUE(RunUntilBoardReady());
    Shot("3-board");
    EXPECT_EQ(Level().Moves, 2);

    // No bomb: its button offers one for coins; bought, the button arms it and the next launch is the bomb.
    ASSERT_TRUE(Click(BombButton));
    ASSERT_TRUE(road->RunUntilWindow("BuyBoosterWindow", SceneSeconds));
    Shot("4-buy-booster-window");
    ASSERT_TRUE(Click(BuyBooster));
    ASSERT_TRUE(road->RunUntil([&] { return road->ActiveWindow() == nullptr; }, SceneSeconds));
    EXPECT_EQ(road->Profile().GetBoostersAmount(Game::BoosterType::Bomb), 3) << "the shop's pack";
    EXPECT_LT(road->Profile().HardCurrency(), coins);
    // Bought, it is armed at once: the overlay dims the board and passes presses on to it.
    ASSERT_TRUE(road->RunUntil([&] { return Level().ActiveBooster == Game::BoosterType::Bomb; }, 2)) << "armed";
    road->Run(0.5);
    Shot("5-bomb-armed");
    // Launched from an emitter through the overlay, the bomb is the move's piece.
    ASSERT_NO_FATAL_FAILURE(Launch());
    road->Run(0.3);
    Shot("6-bomb-launched");
    ASSERT_TRUE(road->RunUntil([&] { return !Level().ActiveBooster; }, 5)) << "spent by the launch";
    EXPECT_EQ(road->Profile().GetBoostersAmount(Game::BoosterType::Bomb), 2) << "one spent";

    // The last move runs the level out of moves: the offer is taken once...
    while (Level().Moves > 0) ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_TRUE(road->RunUntilWindow("EndMovesWindow", SceneSeconds));
    Shot("7-out-of-moves");
    const int before = road->Profile().HardCurrency();
    ASSERT_TRUE(Click(BuyMoves));
    ASSERT_TRUE(road->RunUntil([&] { return Level().Moves > 0; }, SceneSeconds));
    EXPECT_EQ(Level().Moves, 5);
    EXPECT_LT(road->Profile().HardCurrency(), before);
    while (Level().Moves > 0) ASSERT_NO_FATAL_FAILURE(Launch());

    // ...and turned down the second time: the level is lost.
    ASSERT_TRUE(road->RunUntilWindow("EndMovesWindow", SceneSeconds));
    Shot("8-out-of-moves-again");
    ASSERT_TRUE(Click(RejectMoves));
    ASSERT_TRUE(road->RunUntilWindow("LoseLevelWindow", SceneSeconds));
    Shot("9-lost");
    ASSERT_TRUE(Click(LoseSubmit));
    ASSERT_TRUE(road->RunUntilAppeared("Lobby", SceneSeconds));
    road->Run(1);
    Shot("10-lobby-again");
}

}  // namespace
}  // namespace Tidewell
