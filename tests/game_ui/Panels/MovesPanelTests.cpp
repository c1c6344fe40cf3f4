// The moves panel on the window scene: the count and its warning, the launch's bubbles holding the launch,
// the preview of the next piece, and a won level's moves left turned into points.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoardPanelsFixture.h"
#include "board_view/Messages/PointsView.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Settings/GameSettings.h"
#include "game_ui/Panels/BubbleView.h"
#include "platform/engine/Time.h"

namespace Tidewell::Testing {
namespace {

class MovesPanelTest : public BoardPanelsFixture {
protected:
    std::string Label() { return Text(std::string(Moves) + "/Moves"); }
    Game::BubbleView::Factory& Bubbles() { return *Scene().Resolve<Game::BubbleView::Factory>(); }
    // The launch point the bubbles start from, on the canvas (no camera here: the board's space is the canvas's).
    Render::Vector2 EmitPoint() {
        Engine::Node& panel = *Find(Moves);
        const Engine::Vector3 element = Find(std::string(Moves) + "/Element")->LocalPosition();
        const Engine::Vector3 world = panel.TransformPoint(element - Engine::Vector3{45, 200, 0});
        return {world.x, world.y};
    }
};

TEST_F(MovesPanelTest, TheCountFollowsTheMovesAndWarnsFromFiveDownToOne) {
    game->Moves = 8;
    Show();
    EXPECT_EQ(Label(), "8");
    EXPECT_FALSE(MovesPanel().WarningRunning());
    struct Step {
        int moves;
        bool warning;
    };
    for (const Step& step :
         {Step{6, false}, Step{5, true}, Step{3, true}, Step{1, true}, Step{0, false}, Step{4, true}, Step{9, false}}) {
        Fire<Game::MovesUpdateSignal>(step.moves);
        Run(0.1);
        EXPECT_EQ(Label(), std::to_string(step.moves));
        EXPECT_EQ(MovesPanel().WarningRunning(), step.warning) << step.moves;
    }
    EXPECT_EQ(audio->Count(Game::MovesPanelView::UpdateSoundId), 7);
    // A stopped warning leaves the label white once its last cycle has run out.
    Run(1.2);
    EXPECT_EQ(Find(std::string(Moves) + "/Moves")->GetComponent<UI::Label>()->GetColor(), Render::Color::White());
}

TEST_F(MovesPanelTest, APanelStartingWithFewMovesWarnsAtOnceAndTheFinishStopsIt) {
    game->Moves = 0;
    Show();
    EXPECT_TRUE(MovesPanel().WarningRunning());
    // Mid-cycle the label is tinted towards red.
    Run(0.15);
    const Render::Color tint = Find(std::string(Moves) + "/Moves")->GetComponent<UI::Label>()->GetColor();
    EXPECT_LT(tint.g, 0.9f);
    Fire<Game::GameFinishingSignal>(true, [] {});
    EXPECT_FALSE(MovesPanel().WarningRunning());
}

TEST_F(MovesPanelTest, WithoutAnimationsALaunchGoesOnWithinItsOwnSignal) {
    game->Moves = 10;
    game->HasAnimations = false;
    Show();
    Fire<Game::MoveMadeStartSignal>(EmitPoint());
    EXPECT_EQ(continues, 1);
    EXPECT_EQ(Bubbles().NumActive(), 0U);
}

TEST_F(MovesPanelTest, TheLastBubbleLetsTheLaunchGoOnAndEveryBubbleGoesBackToItsPool) {
    game->Moves = 10;
    Show();
    struct Case {
        float distance;
        int bubbles;
    };
    // Board distances; the canvas stands for the board here.
    for (const Case& c : {Case{0, 2}, Case{0.69f, 2}, Case{1.0f, 3}, Case{2.2f, 7}, Case{500, 7}}) {
        const int before = continues;
        const Render::Vector2 from = EmitPoint();
        Fire<Game::MoveMadeStartSignal>(Render::Vector2{from.x + c.distance, from.y});
        EXPECT_EQ(MovesPanel().BubbleCount(), c.bubbles) << c.distance;
        EXPECT_EQ(continues, before) << "the first bubble is not the last";
        // Six waits of at most 0.01 s, and the frame they end on.
        Run(0.06 + 1.0 / 60);
        EXPECT_EQ(continues, before + 1) << c.distance;
        Run(0.5);
        EXPECT_EQ(Bubbles().NumActive(), 0U);
        EXPECT_EQ(continues, before + 1);
    }
    // Each bubble is back at scale 1, waiting.
    EXPECT_GE(Bubbles().NumInactive(), 7U);
}

TEST_F(MovesPanelTest, ThePreviewShowsTheWaitingBoosterFirstAndDisarmingSkipsTheStartBooster) {
    game->Moves = 10;
    game->StartBooster = Tidewell::Game::BoosterType::Police;
    game->GarageBooster = Tidewell::Game::BoosterType::Bomb;
    Show();
    Fire<Game::UpdateNextMoveSignal>();
    Run(0.3);
    EXPECT_EQ(SpriteName(std::string(Moves) + "/Element"), "next_police");
    EXPECT_FALSE(MovesPanel().PreviewColor());
    EXPECT_EQ(audio->Count(Game::MovesPanelView::BoosterSoundId), 1);
    // Arming a booster previews it; disarming shows the waiting garage booster, not the start booster.
    Fire<Game::BoosterActivationSignal>(Tidewell::Game::BoosterType::Joker);
    EXPECT_EQ(SpriteName(std::string(Moves) + "/Element"), "next_joker");
    Fire<Game::BoosterDeactivationSignal>(Tidewell::Game::BoosterType::Joker);
    EXPECT_EQ(SpriteName(std::string(Moves) + "/Element"), "next_bomb");
    // A previewed booster sends cyan bubbles.
    Fire<Game::MoveMadeStartSignal>(EmitPoint());
    Engine::Node* bubble = nullptr;
    for (Engine::Node* child : Find(Moves)->Children())
        if (child->GetComponent<Game::BubbleView>() != nullptr && child->ActiveSelf()) bubble = child;
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->GetComponent<UI::Image>()->Sprite()->Name(), "bubble_cyan");
    Run(0.5);
    // A forced colour is previewed as an element.
    Fire<Game::ForceColorSignal>(2);
    Run(0.3);
    EXPECT_EQ(SpriteName(std::string(Moves) + "/Element"), "next_red");
    EXPECT_EQ(MovesPanel().PreviewColor(), Game::ElementColor::Red);
    EXPECT_FLOAT_EQ(Find(std::string(Moves) + "/Element")->GetComponent<UI::Image>()->Alpha(), 1.0f);
}

TEST_F(MovesPanelTest, ThreeMovesLeftBecomeThreeAccrualsAndTheResultFollows) {
    game->Moves = 3;
    Show();
    const int perMove = Scene().Resolve<ApplicationSettings>()->PointsForRemainingMoves;
    const double start = Now();
    Fire<Game::AccureMovesScoreSignal>();
    auto& points = *Scene().Resolve<Game::PointsView::Factory>();
    const std::string movePoints = std::to_string(Scene().Resolve<Game::GameSettings>()->Points.Move);
    std::vector<std::string> shown{Label()};
    std::size_t popups = 0;
    for (int frame = 0; frame < 120 && scoreAccrued == 0; ++frame) {
        app->GetRuntime().RunFrames(1);
        if (Label() != shown.back()) shown.push_back(Label());
        popups = std::max(popups, points.NumActive());
        for (Engine::Node* child : Find(Moves)->Children()) {
            if (auto* popup = child->GetComponent<Game::PointsView>(); popup != nullptr && child->ActiveSelf()) {
                EXPECT_EQ(popup->Text(), movePoints);
            }
        }
    }
    EXPECT_GE(popups, 1U);
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_EQ(accrued, 3);
    EXPECT_EQ(accruedPoints, 3 * perMove);
    EXPECT_EQ(emitBubbles, 3);
    EXPECT_EQ(stopBubbles, 3);
    EXPECT_EQ(audio->Count(Game::MovesPanelView::MovesScoreSoundId), 4);
    EXPECT_EQ(scoreAccrued, 1);
    EXPECT_NEAR(scoreAccruedAt - start, 0.825, 1.0 / 60);
    Run(0.5);
    EXPECT_EQ(points.NumActive(), 0U) << "every popup went back to its pool";
}

TEST_F(MovesPanelTest, NoMovesLeftGiveTheResultAtOnce) {
    game->Moves = 0;
    Show();
    Fire<Game::AccureMovesScoreSignal>();
    EXPECT_EQ(scoreAccrued, 1);
    EXPECT_EQ(accrued, 0);
    EXPECT_EQ(audio->Count(Game::MovesPanelView::MovesScoreSoundId), 0);
}

}  // namespace
}  // namespace Tidewell::Testing
