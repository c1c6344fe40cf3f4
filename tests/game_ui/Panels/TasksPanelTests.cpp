// The goals panel on the window scene: entries counting down as goals are collected, collections by flight
// and in place, the collect-all routine, the star bar, and the goal entries' factory.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BoardPanelsFixture.h"
#include "board/Elements/Pieces/Artifact.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Slot.h"
#include "board/Tasks/CollectArtifactTask.h"
#include "board/Tasks/CollectChipsTask.h"
#include "board/Tasks/CollectOilTask.h"
#include "board/Tasks/CollectVolcanoesTask.h"
#include "board/Tasks/SpreadFloorTilesTask.h"
#include "board_view/BoardViewArt.h"
#include "game_ui/Panels/Tasks/TaskFlyViews.h"
#include "game_ui/Panels/Tasks/TaskViewFactory.h"
#include "game_ui/Panels/TasksPanelViewMediator.h"
#include "level/Scene/BoardPanelsInstaller.h"
#include "platform/engine/Resources.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace Tidewell::Testing {
namespace {

// The helpers look entries up by the goal object itself, so a test keeps the shared pointers it
// put into `game->Tasks` and passes the same ones in its signals. The list has to be filled before
// Show().
class TasksPanelTest : public BoardPanelsFixture {
protected:
    Game::BaseTaskView& Entry(const std::shared_ptr<Game::ITask>& task) {
        Game::BaseTaskView* entry = TasksPanel().EntryOf(task);
        EXPECT_NE(entry, nullptr);
        return *entry;
    }
    // The label holds what is still to collect, not what has been collected: a goal of 3 with one
    // piece taken reads "2".
    std::string Amount(const std::shared_ptr<Game::ITask>& task) {
        return Entry(task).GetNode().Find("Amount")->GetComponent<UI::Label>()->Text();
    }
    bool Checked(const std::shared_ptr<Game::ITask>& task) { return Entry(task).GetNode().Find("Check")->ActiveSelf(); }
    bool Lit(int star) {
        return Find(std::string(Tasks) + "/Bar/Star" + std::to_string(star))
            ->GetComponent<Game::TasksPanelStarView>()
            ->Filled();
    }
    float Fill() { return Find(std::string(Tasks) + "/Bar/Fill")->GetComponent<UI::Image>()->FillAmount(); }
    // Zero points are sent on purpose: the panel takes the new total from the record, so
    // `game->Score` has to be written first.
    void Score(int score) {
        game->Score = score;
        Fire<Game::PointsAccruedSignal>(0, nullptr, std::nullopt);
    }
    static Game::SlotPtr Cell(int x, int y) {
        auto slot = std::make_shared<Game::Slot>();
        slot->Position = {x, y};
        return slot;
    }

    std::shared_ptr<Game::CollectChipsTask> chips =
        std::make_shared<Game::CollectChipsTask>(3, Game::ElementColor::Red);
    std::shared_ptr<Game::CollectOilTask> oil = std::make_shared<Game::CollectOilTask>(2);
    std::shared_ptr<Game::CollectArtifactTask> artifacts = std::make_shared<Game::CollectArtifactTask>(2);
};

TEST_F(TasksPanelTest, EntriesCountDownAndTickOffTheirGoals) {
    game->Tasks = {chips, oil, artifacts};
    Show();
    ASSERT_EQ(Find(std::string(Tasks) + "/Tasks")->Children().size(), 3U);
    EXPECT_EQ(Amount(chips), "3");
    EXPECT_EQ(Amount(oil), "2");
    EXPECT_EQ(Entry(chips).GetNode().Find("Icon")->GetComponent<UI::Image>()->Sprite()->Name(), "task_red");
    chips->Increase();
    Fire<Game::TaskUpdateSignal>(chips);
    EXPECT_EQ(Amount(chips), "2");
    EXPECT_FALSE(Checked(chips));
    chips->Complete();
    Fire<Game::TaskUpdateSignal>(chips);
    EXPECT_TRUE(Checked(chips));
    // Completion swaps the two nodes: the check mark comes on and the amount goes off.
    EXPECT_FALSE(Entry(chips).GetNode().Find("Amount")->ActiveSelf());
    // A goal of another level is no entry's.
    Fire<Game::TaskUpdateSignal>(std::make_shared<Game::CollectOilTask>(1));
    // The signal's goal is of the same kind as `oil` but is another object. A lookup by kind would
    // have changed this entry to "1".
    EXPECT_EQ(Amount(oil), "2");
}

TEST_F(TasksPanelTest, AFlyingChipHoldsTheFallUntilItLandsAndSounds) {
    game->Tasks = {chips};
    Show();
    int done = 0;
    auto chip = std::make_shared<Game::Chip>(Game::ElementDirection::Down, Game::ElementColor::Red, false, false);
    Fire<Game::TaskCollectSignal>(chips, chip, Cell(2, 3), [&] { ++done; });
    // The collection raises MoveTasks as soon as it starts, and the landing lowers it again. That
    // count is what holds the fall back.
    EXPECT_EQ(game->MoveTasks, 1);
    // The flight ends between 0.7 s and 0.9 s. Neither the callback nor the fall may come before
    // that.
    Run(0.7);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(falls, 0);
    Run(0.2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(game->MoveTasks, 0);
    EXPECT_EQ(falls, 1);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(Entry(chips).Bumps(), 1);
    // The list is compared by index, so the order counts too: the chip's own sound comes before
    // the common collecting sound.
    ASSERT_EQ(audio->played.size(), 2U);
    EXPECT_EQ(audio->played[0], Game::TasksPanelView::CollectChipSoundId);
    EXPECT_EQ(audio->played[1], Game::TasksPanelView::CollectSoundId);
    // A landed piece has to be back in its pool, or each collected chip would leave a view behind.
    EXPECT_EQ(Scene().Resolve<Game::TaskChipView::Factory>()->NumActive(), 0U);
}

TEST_F(TasksPanelTest, TreasuresLandingTogetherSoundOnceAndPlacesGoalsCompleteAtOnce) {
    game->Tasks = {artifacts, oil};
    Show();
    int done = 0;
    auto artifact = std::make_shared<Game::Artifact>(Game::ElementDirection::Down);
    // Both signals go out in the same frame, so the two flights land together. One artifact object
    // can serve for both, since each signal is a collection of its own with its own cell.
    Fire<Game::TaskCollectSignal>(artifacts, artifact, Cell(0, 0), [&] { ++done; });
    Fire<Game::TaskCollectSignal>(artifacts, artifact, Cell(1, 0), [&] { ++done; });
    Run(1.0);
    EXPECT_EQ(done, 2);
    // Only the treasure sound is merged for simultaneous landings; the common collecting sound
    // still plays once per piece, hence 2 below.
    EXPECT_EQ(audio->Count("treasure_collected"), 1);
    EXPECT_EQ(audio->Count(Game::TasksPanelView::CollectSoundId), 2);
    EXPECT_EQ(audio->Count(Game::TasksPanelView::CollectChipSoundId), 0);
    // An oil goal's piece completes within the signal, with no sound and no fall.
    const std::size_t sounds = audio->played.size();
    Fire<Game::TaskCollectSignal>(oil, nullptr, Cell(0, 0), [&] { ++done; });
    EXPECT_EQ(done, 3);
    // These are still the two falls of the treasures, one for each landing. The oil piece adds to
    // `collected` and to `done` only.
    EXPECT_EQ(falls, 2);
    EXPECT_EQ(collected, 3);
    EXPECT_EQ(audio->played.size(), sounds);
}

TEST_F(TasksPanelTest, CollectingAllCellsOfAGoalCompletesOncePerCell) {
    // As a won level's finish sends it: the spread tiles still to count, the fall held for each.
    auto spread = std::make_shared<Game::SpreadFloorTilesTask>(5);
    game->Tasks = {spread};
    Show();
    int done = 0;
    // The sender has to raise this count beforehand: the collect-all routine does not add to it,
    // but each landing takes one off, 3 down to 0. Left at 0, the count would have nothing to give
    // back.
    game->MoveTasks = 3;
    const std::vector<Game::SlotPtr> cells{Cell(0, 0), Cell(1, 0), Cell(2, 0)};
    // The nodes and the cells are parallel lists of the same length. The nodes are null here, as a
    // spread tile's flight needs only its cell.
    Fire<Game::TaskCollectAllSignal>(spread, std::vector<std::shared_ptr<Game::INode>>(3), cells, [&] { ++done; });
    auto& flights = *Scene().Resolve<Game::TaskSpreadView::Factory>();
    EXPECT_EQ(flights.NumActive(), 0U) << "even the first piece waits for the next frame";
    app->GetRuntime().RunFrames(1);
    EXPECT_EQ(flights.NumActive(), 1U);
    // The pieces start one after another: one in the first frame, and the other two within the
    // next 0.1 s.
    Run(0.1);
    EXPECT_EQ(flights.NumActive(), 3U);
    Run(1.5);
    EXPECT_EQ(done, 3);
    // Each landing fires its own fall, also while other pieces are still flying; there is no
    // single fall at the end.
    EXPECT_EQ(falls, 3);
    EXPECT_EQ(game->MoveTasks, 0);
    EXPECT_EQ(flights.NumActive(), 0U);
}

TEST_F(TasksPanelTest, StarsLightAtTheirScoresInOrderAndTheBarFillsBySegments) {
    game->LevelSettings.Stars1Score = 100;
    game->LevelSettings.Stars2Score = 200;
    game->LevelSettings.Stars3Score = 400;
    Show();
    struct Step {
        int score;
        bool star1, star2, star3;
    };
    // The scores test the borders: exactly 100 lights star 1, 399 leaves star 3 dark and 400
    // lights it. The jump from 100 to 399 passes star 2's score without ever hitting it. The stars
    // are read without running a frame, so they have to light within the signal.
    for (const Step& step : {Step{50, false, false, false}, Step{100, true, false, false}, Step{399, true, true, false},
                             Step{400, true, true, true}, Step{900, true, true, true}}) {
        Score(step.score);
        EXPECT_EQ(Lit(1), step.star1) << step.score;
        EXPECT_EQ(Lit(2), step.star2) << step.score;
        EXPECT_EQ(Lit(3), step.star3) << step.score;
    }
    // The bar is full past the three-star score, and a full bar takes at most a second.
    Run(1.0);
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
}

TEST_F(TasksPanelTest, TheBarPlacesEachSegmentBetweenItsStars) {
    game->LevelSettings.Stars1Score = 100;
    game->LevelSettings.Stars2Score = 200;
    game->LevelSettings.Stars3Score = 400;
    Show();
    // The expected fill is worked out from the stars' places in the layout, with star 3 standing
    // for a full bar. Moving a star in the layout therefore does not break the test.
    const auto x = [this](int star) {
        return Find(std::string(Tasks) + "/Bar/Star" + std::to_string(star))->LocalPosition().x;
    };
    Score(100);
    EXPECT_NEAR(TasksPanel().TargetFill(), x(1) / x(3), 1e-4);
    Score(300);
    // 300 is halfway from 200 to 400, so the fill ends halfway between stars 2 and 3. With stars
    // at x 60, 120 and 200, for instance, that would be (120 + 40) / 200 = 0.8.
    EXPECT_NEAR(TasksPanel().TargetFill(), (x(2) + 0.5f * (x(3) - x(2))) / x(3), 1e-4);
    // TargetFill() changes at once, while the image moves towards it over time and needs up to a
    // second to arrive.
    Run(1.0);
    EXPECT_NEAR(Fill(), TasksPanel().TargetFill(), 1e-4);
}

TEST_F(TasksPanelTest, ALevelWithoutAThreeStarScoreKeepsItsBarEmptyAndItsStarsUnlit) {
    // Zero would make the score's share a division by zero, and a negative value would turn its
    // sign; both count as having no three-star score.
    for (int three : {0, -5}) {
        game = std::make_shared<Game::Game>();
        game->LevelSettings.Stars1Score = 0;
        game->LevelSettings.Stars3Score = three;
        // The scene was built with the earlier record bound, so it is taken down and set up again
        // to bind the new one.
        TearDown();
        SetUp();
        Show();
        Score(500);
        Run(1.0);
        auto& mediator = *Find(Tasks)->GetComponent<Game::TasksPanelViewMediator>();
        EXPECT_FALSE(std::isnan(mediator.Progress()));
        EXPECT_EQ(mediator.Progress(), 0.0f);
        EXPECT_EQ(Fill(), 0.0f) << three;
        // Star 1 asks for 0 points and the score is 500, so a plain comparison would light it.
        // Without a three-star score the stars are left out altogether.
        EXPECT_FALSE(Lit(1) || Lit(2) || Lit(3)) << three;
    }
}

TEST_F(TasksPanelTest, TheFactoryRefusesUnknownGoalsAndMissingTemplates) {
    Show();
    // Adds nothing but a type of its own, so a factory that compared exact types would not
    // recognise it.
    class StrangeTask : public Game::CollectOilTask {
    public:
        using CollectOilTask::CollectOilTask;
    };
    auto& factory = *Scene().Resolve<Game::BaseTaskView::Factory>();
    // A subclass takes its kind's entry.
    EXPECT_EQ(Game::TaskViewFactory::EntryTypeOf(std::make_shared<StrangeTask>(1).get()), "CollectOilTaskView");
    // The inner catch checks the message and throws again. Without the second throw EXPECT_THROW
    // would see no exception and fail.
    EXPECT_THROW(
        {
            try {
                factory.Create(nullptr);
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "Unknown task type");
                throw;
            }
        },
        std::invalid_argument);
    // This factory knows a single template. A volcano goal is a known kind, so the failure is a
    // runtime_error for the missing template and not the invalid_argument of an unknown goal.
    Game::TaskViewFactory partial({"Layouts/Game/Tasks/CollectOilTaskView"}, Scene(), *loader,
                                  *app->GetRuntime().Scenes().GetScene("Lobby"));
    EXPECT_THROW(partial.Create(std::make_shared<Game::CollectVolcanoesTask>(1)), std::runtime_error);
    // Every goal kind has a template in the game scene's list.
    for (const char* name : Game::BoardPanelsInstaller::TaskTemplates()) {
        UI::LayoutResult made = loader->Instantiate(name, *Find("/UI"));
        ASSERT_TRUE(made) << made.Error();
        EXPECT_NE(made.RootComponent<Game::BaseTaskView>(), nullptr) << name;
        // Takes the entry off the canvas again, so the templates do not pile up under /UI during
        // the loop.
        Engine::Destroy(*made.Root());
    }
}

TEST_F(TasksPanelTest, AVolcanoCompletesTwoSecondsAfterItsBumpAndASpreadTileDoesNotHoldTheFall) {
    auto volcano = std::make_shared<Game::CollectVolcanoesTask>(1);
    auto spread = std::make_shared<Game::SpreadFloorTilesTask>(1);
    game->Tasks = {volcano, spread};
    Show();
    int done = 0;
    Fire<Game::TaskCollectSignal>(volcano, nullptr, Cell(0, 0), [&] { ++done; });
    EXPECT_EQ(done, 1) << "a volcano goal completes through the signal at once";
    // Calling the view directly takes the path that bumps the entry and waits. The count of one
    // bump below also shows that the signal before it bumped nothing.
    TasksPanel().CollectTask(volcano, nullptr, Cell(0, 0), [&] { ++done; });
    EXPECT_EQ(Entry(volcano).Bumps(), 1);
    // The two checks enclose the delay: nothing yet at 1.9 s, done by 2.1 s.
    Run(1.9);
    EXPECT_EQ(done, 1);
    Run(0.2);
    EXPECT_EQ(done, 2);
    Fire<Game::TaskCollectAllSignal>(spread, std::vector<std::shared_ptr<Game::INode>>(1),
                                     std::vector<Game::SlotPtr>{Cell(1, 1)}, [&] { ++done; });
    // By now the tile is in flight, since pieces start on the next frame, and MoveTasks is still
    // 0. The collect-all path leaves holding the fall to the sender.
    Run(0.05);
    EXPECT_EQ(game->MoveTasks, 0);
    Run(1.5);
    EXPECT_EQ(done, 3);
    EXPECT_EQ(Entry(spread).Bumps(), 1);
}

TEST_F(TasksPanelTest, FlyingPiecesAreDressedAsThePieceTheyStandFor) {
    game->Tasks = {chips};
    Show();
    auto resources = Scene().Resolve<Engine::Resources>();
    auto& chipViews = *Scene().Resolve<Game::TaskChipView::Factory>();
    // Views are taken straight from the pool, so their look can be checked without a collection or
    // a flight.
    auto& chipView = chipViews.Spawn();
    chipView.Initialize(Game::Chip(Game::ElementDirection::Left, Game::ElementColor::Blue, false, false));
    auto* graphic = chipView.GetNode().GetComponent<Skeleton::SkeletonGraphic>();
    ASSERT_NE(graphic, nullptr);
    // The direction picks the skeleton and the colour picks the skin within it: Left gives
    // ChipLeft, Blue gives "blue".
    EXPECT_EQ(graphic->SkeletonDataAsset(),
              Game::BoardViewArt::LoadSkeleton(resources.get(), "Skeletons/Board/ChipLeft"));
    EXPECT_EQ(graphic->SkinName(), "blue");
    // 7 is outside the colours the view can dress, and it has to refuse it rather than keep the
    // skin of the chip shown before.
    EXPECT_THROW(
        chipView.Initialize(Game::Chip(Game::ElementDirection::Down, static_cast<Game::ElementColor>(7), false, false)),
        std::invalid_argument);
    // This view was never sent flying, so the test returns it by hand. The buoys below return by
    // themselves when their flights end.
    chipViews.Despawn(chipView);
    // Buoys: entry 0 without a colour, entry c + 1 with colour c.
    auto& buoyViews = *Scene().Resolve<Game::TaskBuoyView::Factory>();
    auto& plain = buoyViews.Spawn();
    plain.Emit({0, 0}, {}, std::nullopt);
    EXPECT_EQ(plain.GetNode().GetComponent<UI::Image>()->Sprite()->Name(), "task_buoy");
    auto& red = buoyViews.Spawn();
    red.Emit({0, 0}, {}, Game::ElementColor::Red);
    EXPECT_EQ(red.GetNode().GetComponent<UI::Image>()->Sprite()->Name(), "buoy_red");
    Run(1.0);
    EXPECT_EQ(buoyViews.NumActive(), 0U);
}

}  // namespace
}  // namespace Tidewell::Testing
