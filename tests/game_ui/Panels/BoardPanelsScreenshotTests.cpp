// The moves and goals panels drawn off screen at 720x1280 in three states of a level, for a look
// (in the tests' shots folder).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BoardPanelsFixture.h"
#include "board/Tasks/CollectBuoysTask.h"
#include "board/Tasks/CollectChipsTask.h"
#include "board/Tasks/CollectOilTask.h"
#include "platform/render/Image.h"
#include "platform/ui/EventSystem.h"
#include "tests/support/Shots.h"

namespace Tidewell::Testing {
namespace {

namespace fs = std::filesystem;

// Gives the three pictures a common level: stars at 1000, 2000 and 3000 points and three goals.
// All of it is set in the constructor because Show() builds the panels from the record.
class BoardPanelsScreenshot : public BoardPanelsFixture {
protected:
    BoardPanelsScreenshot() {
        drawn = true;
        game->LevelSettings.Stars1Score = 1000;
        game->LevelSettings.Stars2Score = 2000;
        game->LevelSettings.Stars3Score = 3000;
        game->Tasks = {chips, oil, buoys};
    }

    fs::path Save(const std::string& name) {
        const fs::path png = ShotsFolder("panels") / name;
        EXPECT_TRUE(app->SaveScreenshot(png));
        return png;
    }
    // The total goes into the record before the signal, which itself carries 0 points, so the bar
    // can only be following `game->Score`.
    void Score(int score) {
        game->Score = score;
        Fire<Game::PointsAccruedSignal>(0, nullptr, std::nullopt);
    }
    // Pixels of the frame in the element's square that pass the test.
    template <class F>
    int Count(const Render::Image& frame, const std::string& path, int half, F&& test) {
        // The square runs from centre - half up to but not including centre + half. A half of 10
        // therefore samples 20 x 20 = 400 pixels.
        auto point = UI::EventSystem::Current()->ScreenPointOf(path);
        EXPECT_TRUE(point) << path;
        const Render::Vector2 c = point.value_or(Render::Vector2{0, 0});
        int count = 0;
        for (int y = static_cast<int>(c.y) - half; y < static_cast<int>(c.y) + half; ++y)
            for (int x = static_cast<int>(c.x) - half; x < static_cast<int>(c.x) + half; ++x)
                if (test(frame.PixelAt(x, y))) ++count;
        return count;
    }
    // Strong red and green with weak blue: (255, 200, 60) passes, while white fails on its blue of
    // 255.
    static bool Gold(Render::Color32 p) { return p.r > 200 && p.g > 160 && p.b < 120; }

    std::shared_ptr<Game::CollectChipsTask> chips =
        std::make_shared<Game::CollectChipsTask>(12, Game::ElementColor::Red);
    std::shared_ptr<Game::CollectOilTask> oil = std::make_shared<Game::CollectOilTask>(5);
    std::shared_ptr<Game::CollectBuoysTask> buoys = std::make_shared<Game::CollectBuoysTask>(8);
};

TEST_F(BoardPanelsScreenshot, TheLevelsStartShowsItsMovesGoalsAndAnEmptyBar) {
    game->Moves = 20;
    Show();
    Fire<Game::ForceColorSignal>(2);
    Run(0.5);
    auto frame = Render::Image::Load(Save("panels-start.png"));
    ASSERT_TRUE(frame);
    EXPECT_EQ(Count(frame.Value(), std::string(Tasks) + "/Bar", 10, Gold), 0) << "the bar is empty";
}

TEST_F(BoardPanelsScreenshot, FewMovesLeftWarnWhileTheBarPassesTheFirstStar) {
    game->Moves = 3;
    Show();
    Fire<Game::ForceColorSignal>(4);
    // Eight of twelve chips are collected, so the entry counts down to 4.
    for (int i = 0; i < 8; ++i) chips->Increase();
    Fire<Game::TaskUpdateSignal>(chips);
    oil->Increase();
    Fire<Game::TaskUpdateSignal>(oil);
    // 1800 is past the first star at 1000 and short of the second at 2000, which puts the bar 0.8
    // of the way along its second segment.
    Score(1800);
    // Mid-warning: the count is tinted red.
    Run(1.15);
    auto frame = Render::Image::Load(Save("panels-low-moves-one-star.png"));
    ASSERT_TRUE(frame);
    // More than 300 of the 400 sampled pixels, which leaves room for edges and shading in the
    // bar's art.
    EXPECT_GT(Count(frame.Value(), std::string(Tasks) + "/Bar/Fill", 10, Gold), 300);
}

TEST_F(BoardPanelsScreenshot, ACompleteGoalAndThreeStarsWithABoosterWaiting) {
    game->Moves = 7;
    game->GarageBooster = Game::BoosterType::Bomb;
    Show();
    // Makes the preview choose its next piece, which is the garage booster set in the record
    // above.
    Fire<Game::UpdateNextMoveSignal>();
    chips->Complete();
    Fire<Game::TaskUpdateSignal>(chips);
    // 3200 is beyond the last star at 3000, so the bar's target is full. The 1.2 s that follow
    // outlast its filling, which takes at most a second.
    Score(3200);
    Run(1.2);
    auto frame = Render::Image::Load(Save("panels-complete-three-stars.png"));
    ASSERT_TRUE(frame);
    EXPECT_GT(Count(frame.Value(), std::string(Tasks) + "/Bar/Fill", 10, Gold), 300) << "the bar is full";
}

}  // namespace
}  // namespace Tidewell::Testing
