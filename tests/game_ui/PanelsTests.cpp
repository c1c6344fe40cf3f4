/*
 * Tests small interface views one at a time, without the game scene or its container. The Panels
 * fixture builds a UI harness, a camera and a level record. Make() instantiates a layout and lets
 * the test hand over dependencies before activation, and Step() and Until() then advance the clock
 * frame by frame. Because time is simulated, the tests can assert durations to within a few
 * frames, and the pooled views are checked through their factories' active counts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/Elements/Base/ElementColor.h"
#include "board/Game.h"
#include "board/Tasks/CollectChipsTask.h"
#include "board/Tasks/CollectOilTask.h"
#include "core/Audio/AudioPlayer.h"
#include "game_ui/Panels/FlyingIconView.h"
#include "game_ui/Panels/LevelPanelView.h"
#include "game_ui/Panels/PointBubbleView.h"
#include "game_ui/Panels/StartGamePlateTaskView.h"
#include "game_ui/Panels/ToolbarBackgroundSwitcher.h"
#include "game_ui/Panels/ToolbarView.h"
#include "game_ui/StartGamePlateView.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/inject/ProjectContext.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Input.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/EventSystem.h"
#include "tests/support/BoardScene.h"
#include "tests/support/RecordedAudio.h"
#include "tests/support/Shots.h"
#include "tests/support/UiHarness.h"

namespace Tidewell::Game::Testing {
namespace {

using Tidewell::Testing::RecordedAudio;

// The game scene's interface on virtual time at 100 frames a second, with a world camera of 100 pixels a unit
// behind it, the real audio player on a silent device with every effect recorded, and the level's record.
class Panels : public ::testing::Test {
public:
    // The board clock is chosen before any node is made, so everything created afterwards runs on
    // 100 frames a second. The nodes go into the persistent scene, where the audio player, camera
    // and world node are found by the rest of the fixture.
    Panels() {
        Tidewell::Testing::UseBoardClock();
        Engine::Node& project = ui.GetRuntime().Scenes().PersistentScene().CreateNode("Project");
        audio = std::make_shared<RecordedAudio>(Tidewell::Testing::SilentAudioPlayer(project));
        Engine::Node& cameraNode = ui.GetRuntime().Scenes().PersistentScene().CreateNode("Main Camera");
        cameraNode.SetTag(std::string(Render::Camera::MainTag));
        auto& camera = cameraNode.AddComponent<Render::Camera>();
        // Half of the visible height in units: 2 x 6.4 units at 100 pixels a unit give a screen
        // 1280 pixels high.
        camera.SetOrthographicSize(6.4F);
        camera.SetBackgroundColor(Render::Color{0.16F, 0.42F, 0.62F, 1});
        world = &ui.GetRuntime().Scenes().PersistentScene().CreateNode("World");
    }

    void Step(int frames = 1) { ui.Step(frames); }
    double Now() const { return Engine::Time::TimeSinceStart(); }
    // Returns the simulated seconds that passed until `done` held, or about `limit` if it never
    // did. Running out of time is no failure in itself, so callers check the result or the
    // condition again. The answer comes in whole frames of 0.01 s, which is why the tolerances are
    // at least that wide.
    template <class F>
    double Until(F&& done, double limit = 10) {
        const double start = Now();
        while (!done() && Now() - start < limit) Step();
        return Now() - start;
    }

    // `before` gets the root while it is still inactive, which is the moment to set dependencies
    // that the view uses on waking. A layout without the wanted view throws, because there is no
    // object to return a reference to.
    template <class T>
    T& Make(const std::string& layout, Engine::Node& parent, std::function<void(Engine::Node&)> before = {}) {
        UI::InstantiateOptions options;
        options.beforeActivate = std::move(before);
        UI::LayoutResult made = ui.Loader().Instantiate(layout, parent, options);
        EXPECT_TRUE(made.Ok()) << made.Error();
        T* view = made.template RootComponent<T>();
        if (view == nullptr) throw std::runtime_error("no view in " + layout);
        return *view;
    }

    StartGamePlateView& MakePlate() {
        auto& plate =
            Make<StartGamePlateView>("Layouts/Game/StartGamePlateView", ui.Root(), [this](Engine::Node& root) {
                root.GetComponent<StartGamePlateView>()->SetDependencies(game, audio, Inject::Unowned(ui.Loader()));
            });
        return plate;
    }

    void Shot(const std::string& name) {
        EXPECT_TRUE(ui.SavePng(Tidewell::Testing::ShotsFolder("panels") / name).Ok());
    }

    // Declared first because the members below are built on its runtime or loader. Destruction
    // runs in reverse, so the harness also outlives them.
    UI::UiHarness ui{TIDEWELL_CONFIG_DIR};
    Tween::TweenManager tweens{ui.GetRuntime()};
    std::shared_ptr<RecordedAudio> audio;
    std::shared_ptr<Engine::Resources> resources = std::make_shared<Engine::Resources>(TIDEWELL_CONFIG_DIR);
    std::shared_ptr<Game> game = std::make_shared<Game>();
    // Owned by the persistent scene; the flying icons are placed under it.
    Engine::Node* world = nullptr;
};

class Toolbar : public Panels {
public:
    // The pool only keeps a recipe for bubbles and makes them under the UI root when one is asked
    // for. The toolbar receives the pool and the resources in its hook before activation.
    Toolbar()
        : bubbles(std::make_shared<PointBubbleView::Factory>([this]() -> PointBubbleView& {
              return Make<PointBubbleView>("Layouts/Game/PointBubbleView", ui.Root());
          })),
          toolbar(Make<ToolbarView>("Layouts/Game/ToolbarView", ui.Root(), [this](Engine::Node& root) {
              root.GetComponent<ToolbarView>()->SetDependencies(bubbles, resources);
          })) {}

    // Has to stay above `toolbar`: members are initialised in declaration order, and the toolbar's
    // hook passes this pointer on.
    std::shared_ptr<PointBubbleView::Factory> bubbles;
    ToolbarView& toolbar;
};

TEST_F(Toolbar, AnEmitAlwaysYieldsABubbleAfterItsWaitEvenWhenStoppedAtOnce) {
    ASSERT_NE(toolbar.OutWave(), nullptr);
    toolbar.AccureMovesScore();
    // The stop comes in the same frame as the start, before the first wait has ended. It ends the
    // stream after bubble 0 but does not take that bubble back.
    toolbar.StopAccuringMovesScore();
    EXPECT_EQ(bubbles->NumActive(), 0U);
    const double took = Until([&] { return bubbles->NumActive() > 0; });
    // One frame of 0.01 s and a little for rounding.
    EXPECT_NEAR(took, ToolbarView::BubbleDelay, 0.011);
    EXPECT_EQ(toolbar.OutWave()->AnimationName(), ToolbarView::WaveAnimationName) << "bubble 0 starts the out-wave";
    PointBubbleView* bubble = &bubbles->Create();  // a second one out of the pool, to see where the first went
    bubbles->Despawn(*bubble);
    // Long enough for several waits, so a stream that ignored the stop would have sent more
    // bubbles by now.
    ui.RunFor(0.1);
    EXPECT_EQ(bubbles->NumActive(), 1U) << "only bubble 0: the stop came before the second wait";
    const double landed = Until([&] { return bubbles->NumActive() == 0; });
    // The 0.1 s already run and the rest of the wait together make up the flight. BubbleDelay
    // stands on both sides, so only BubbleDuration is measured, to within three frames.
    EXPECT_NEAR(0.1 + landed + ToolbarView::BubbleDelay, ToolbarView::BubbleDelay + ToolbarView::BubbleDuration, 0.03);
    EXPECT_EQ(toolbar.InWave()->AnimationName(), "") << "no bubble 1, no in-wave";
}

TEST_F(Toolbar, TwoEmitsRunSideBySideEachWithItsOwnCountAndBubbleOneLandsTheInWave) {
    // The second call must not restart or join the first. With one shared stream only a single
    // bubble would appear after the first wait.
    toolbar.AccureMovesScore();
    toolbar.AccureMovesScore();
    Until([&] { return bubbles->NumActive() >= 2; });
    EXPECT_EQ(bubbles->NumActive(), 2U) << "two bubbles number 0 at once";
    // Both streams go on: bubble 1 of each comes one wait later; the in-wave plays when one of them lands.
    Step(3);
    // Three frames are 0.03 s, enough for one more wait: two streams with two bubbles each, none
    // landed yet.
    EXPECT_EQ(bubbles->NumActive(), 4U);
    toolbar.StopAccuringMovesScore();
    // Until() gives up silently after a second, so the animation's name is checked once more
    // below.
    Until([&] { return toolbar.InWave()->AnimationName() == ToolbarView::WaveAnimationName; }, 1);
    EXPECT_EQ(toolbar.InWave()->AnimationName(), ToolbarView::WaveAnimationName);
    Until([&] { return bubbles->NumActive() == 0; }, 1);
    EXPECT_EQ(bubbles->NumActive(), 0U) << "every bubble back in the pool";
    // Creating takes a used bubble out of the pool, which shows whether its flight left the scale
    // changed.
    PointBubbleView& again = bubbles->Create();
    EXPECT_FLOAT_EQ(again.GetNode().LocalScale().x, 1) << "a returned bubble is reset";
    bubbles->Despawn(again);
}

TEST_F(Toolbar, PictureOfTheStreamInFlight) {
    toolbar.AccureMovesScore();
    ui.RunFor(0.16);
    EXPECT_GE(bubbles->NumActive(), 4U);
    Shot("toolbar-bubbles.png");
    toolbar.StopAccuringMovesScore();
}

TEST_F(Toolbar, ABubblesCurveLeavesDownAndBackAndArrivesFromBelowTheTarget) {
    // The depth of 5 in both ends is dropped, so the results lie at z = 0. The second point is 250
    // to the left of the start and 50 below it; the third is 75 below the target.
    const auto points = ToolbarView::Waypoints({-250, 1000, 5}, {250, 1000, 5}, 0.25F, -0.25F, 1, 100);
    EXPECT_EQ(points[0], (Engine::Vector3{275, 975, 0}));
    EXPECT_EQ(points[1], (Engine::Vector3{-500, 950, 0}));
    EXPECT_EQ(points[2], (Engine::Vector3{325, 925, 0}));
}

TEST_F(Panels, TheToolbarBackgroundIsRoundedOnlyForACutOutAndTheLevelPanelShowsANumberOrTheIcon) {
    auto* switcher = Make<ToolbarView>("Layouts/Game/ToolbarView", ui.Root()).GetComponent<ToolbarBackgroundSwitcher>();
    ASSERT_NE(switcher, nullptr);
    EXPECT_EQ(switcher->SpriteFor(0), "toolbar_bg");
    EXPECT_EQ(switcher->SpriteFor(44), "toolbar_bg_rounded");

    auto& panel = Make<LevelPanelView>("Layouts/Game/LevelPanelView", ui.Root());
    panel.Initialize("");
    EXPECT_FALSE(panel.LevelLabel()->GetNode().ActiveSelf());
    EXPECT_TRUE(panel.BlitzIcon()->GetNode().ActiveSelf());
    // The same panel is set a second time, so showing a number also has to undo the icon state
    // from before.
    panel.Initialize("12");
    EXPECT_TRUE(panel.LevelLabel()->GetNode().ActiveSelf());
    EXPECT_FALSE(panel.BlitzIcon()->GetNode().ActiveSelf());
    EXPECT_EQ(panel.LevelLabel()->Text(), "12");
}

TEST_F(Panels, ThePlateListsEveryGoalTheFirstOnTheTemplateLineAndPlaysItsSound) {
    game->Tasks = {std::make_shared<CollectChipsTask>(25, ElementColor::Red), std::make_shared<CollectOilTask>(12),
                   std::make_shared<CollectChipsTask>(8, ElementColor::Cyan)};
    StartGamePlateView& plate = MakePlate();
    // Fetched before Initialize() adds lines, so it is surely the layout's own template line and
    // can be compared with the first goal's line below.
    StartGamePlateTaskView* first = plate.GetNode().GetComponentInChildren<StartGamePlateTaskView>();
    plate.Initialize(game->Tasks);
    ASSERT_EQ(plate.Lines().size(), 3U);
    EXPECT_EQ(plate.Lines()[0], first);
    // Further lines are placed beside the template, under the same parent, so they join its
    // arrangement.
    EXPECT_EQ(plate.Lines()[1]->GetNode().Parent(), first->GetNode().Parent());
    EXPECT_EQ(plate.Lines()[0]->Label()->Text(), "25");
    EXPECT_EQ(plate.Lines()[1]->Label()->Text(), "12");
    EXPECT_EQ(plate.Lines()[2]->Label()->Text(), "8");
    EXPECT_EQ(plate.Lines()[1]->Icon()->Sprite()->Name(), "task_oil");
    EXPECT_EQ(plate.Lines()[2]->Icon()->Sprite()->Name(), "task_cyan");
    // The sound belongs to Initialize(); this plate is never shown. The recorder keeps counting
    // across plates, so the second one brings it to 2.
    EXPECT_EQ(audio->Count(StartGamePlateView::ShowSoundId), 1);

    game->Tasks.clear();
    StartGamePlateView& empty = MakePlate();
    empty.Initialize(game->Tasks);
    EXPECT_TRUE(empty.Lines().empty());
    EXPECT_EQ(empty.GetNode().GetComponentInChildren<StartGamePlateTaskView>()->Label()->Text(), "")
        << "the template line as the layout left it";
    EXPECT_EQ(audio->Count(StartGamePlateView::ShowSoundId), 2);
}

TEST_F(Panels, APlateSlidesInStaysASecondOrUntilAPressAndSlidesOutBeforeCallingBack) {
    struct Case {
        bool press;
        double lasts;
    };
    // Sliding in takes about 1 s, staying 1 s and sliding out 0.5 s, which makes 2.5 s. A press
    // right at the arrival removes the stay and leaves 1.5 s.
    for (const Case& each : std::vector<Case>{{false, 2.5}, {true, 1.5}}) {
        SCOPED_TRACE(each.press);
        game->Tasks = {std::make_shared<CollectChipsTask>(25, ElementColor::Red)};
        StartGamePlateView& plate = MakePlate();
        // Turns false when the plate is destroyed. The plain reference must not be used after that
        // point.
        Engine::Ref<StartGamePlateView> alive(&plate);
        plate.Initialize(game->Tasks);
        int calls = 0;
        const double start = Now();
        plate.Show([&] { ++calls; });
        Step();
        // 640 is half the screen's height, measured from its centre, and the plate starts 120
        // above that edge. The tolerance of 1 allows for the first frame's movement.
        EXPECT_NEAR(plate.GetNode().LocalPosition().y, 640 + 120, 1) << "above the screen";
        if (each.press) {
            ui.RunFor(0.98);
            // Waits for the frame in which the plate reaches the centre, so the press falls at the
            // very start of the stay. An earlier press would test the slide instead.
            Until([&] { return std::abs(plate.GetNode().LocalPosition().y) < 1e-3F; }, 0.1);
            ui.GetGraphics().GetInput().InjectPointerDown({360, 640});
        }
        Until([&] { return calls > 0; }, 4);
        EXPECT_NEAR(Now() - start, each.lasts, 0.03);
        Step();
        EXPECT_FALSE(alive) << "destroyed before its end";
        // Another second after the end shows that the callback does not come twice.
        ui.RunFor(1);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(Panels, APausedGameHoldsThePlateOnScreen) {
    StartGamePlateView& plate = MakePlate();
    plate.Initialize(game->Tasks);
    bool shown = false;
    plate.Show([&] { shown = true; });
    // 1.2 s is within the stay, which lasts from about 1 s to 2 s, so the pause meets a plate
    // standing still on screen.
    ui.RunFor(1.2);
    Engine::Time::SetTimeScale(0);
    ui.RunFor(5);
    EXPECT_FALSE(shown);
    // The time scale is global, so it has to go back to 1 for the tests that follow. The time
    // before and after the pause adds up to 1.2 + 1.4 = 2.6 s, just over the plate's 2.5 s.
    Engine::Time::SetTimeScale(1);
    ui.RunFor(1.4);
    EXPECT_TRUE(shown);
}

class FlyingIcons : public Panels {
public:
    // The recipe reads `world` when an icon is made; the base constructor has set it by then.
    FlyingIconView::Factory icons{
        [this]() -> FlyingIconView& { return Make<FlyingIconView>("Layouts/Game/FlyingIconView", *world); }};
};

TEST_F(FlyingIcons, AnIconCountsFromItsScoreAndEachEmitReturnsItToThePoolAtItsEnd) {
    // With one icon made in advance, each later Create() in this test hands out the same object
    // again. The resets are therefore checked on a view that was really used.
    icons.Prewarm(1);
    EXPECT_EQ(icons.NumInactive(), 1U);
    FlyingIconView& icon = icons.Create();
    icon.Initialize({1, 2}, 5, FlyingIconView::IconType::Cherry);
    EXPECT_EQ(icon.ScoreText(), "+5");
    icon.IncrementScore();
    EXPECT_EQ(icon.ScoreText(), "+6");
    EXPECT_EQ(icon.Renderer()->SortingOrder(), FlyingIconView::IconOrder);
    EXPECT_EQ(icon.Label()->SortingOrder(), FlyingIconView::ScoreOrder);
    ASSERT_NE(icon.Renderer()->GetSprite(), nullptr);
    EXPECT_EQ(icon.Renderer()->GetSprite()->Name(), "cherry");

    icon.EmitSimpleAnimation();
    EXPECT_NEAR(Until([&] { return icons.NumActive() == 0; }), 1.4, 0.02);
    // The reference is still good after the return, as the pool keeps the view instead of
    // destroying it.
    EXPECT_EQ(icon.GetNode().LocalPosition(), (Engine::Vector3{0, 0, 0})) << "reset on its return";
    EXPECT_FLOAT_EQ(icon.GetNode().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(icon.Renderer()->Alpha(), 1);

    FlyingIconView& scoring = icons.Create();
    EXPECT_EQ(&scoring, &icon);
    scoring.Initialize({0, 0}, 0, FlyingIconView::IconType::BlueBerry);
    scoring.EmitScoringAnimation(40);
    // The waits below add up: 2.8 + 1 + 96.3 = 100.1 s, when the icon is still out, and 0.2 s more
    // passes 100.2 s, when it returns. It has been invisible for most of that time, yet its
    // running tween keeps it active.
    ui.RunFor(2.8);
    EXPECT_EQ(scoring.ScoreText(), "40") << "the plain number once counted";
    ui.RunFor(1);
    EXPECT_FLOAT_EQ(scoring.Renderer()->Alpha(), 0) << "faded";
    EXPECT_EQ(icons.NumActive(), 1U) << "the bob's repeats hold it out of the pool";
    ui.RunFor(96.3);
    EXPECT_EQ(icons.NumActive(), 1U) << "until 100.2 s";
    ui.RunFor(0.2);
    EXPECT_EQ(icons.NumActive(), 0U);

    FlyingIconView& held = icons.Create();
    held.Initialize({0, 0}, 3, FlyingIconView::IconType::FireworkEvent);
    held.EmitLongScoringAnimation();
    // The icon is lifted by 0.8 units within the call, before any frame has run.
    EXPECT_NEAR(held.GetNode().LocalPosition().y, 0.8F, 1e-5);
    ui.RunFor(5);
    EXPECT_EQ(icons.NumActive(), 1U) << "held until finished";
    // The long form has no end of its own. Whoever starts it has to call this, after which the
    // icon needs 0.4 s to leave and return to the pool.
    held.FinishLongScoringAnimation();
    EXPECT_NEAR(Until([&] { return icons.NumActive() == 0; }), 0.4, 0.02);
}

TEST_F(Panels, PictureOfTheToolbarLevelPanelAndStartPlate) {
    auto& toolbar = Make<ToolbarView>("Layouts/Game/ToolbarView", ui.Root());
    (void)toolbar;
    auto& panel = Make<LevelPanelView>("Layouts/Game/LevelPanelView", ui.Root());
    panel.Initialize("12");
    game->Tasks = {std::make_shared<CollectChipsTask>(25, ElementColor::Red), std::make_shared<CollectOilTask>(12),
                   std::make_shared<CollectChipsTask>(8, ElementColor::Cyan)};
    StartGamePlateView& plate = MakePlate();
    plate.Initialize(game->Tasks);
    // A plate may be shown without a callback; its end then simply calls nothing.
    plate.Show(nullptr);
    // Within the stay, so the plate is caught at rest in the middle of the picture.
    ui.RunFor(1.3);
    Shot("toolbar-level-panel-start-plate.png");

    auto& blitz = Make<LevelPanelView>("Layouts/Game/LevelPanelView", ui.Root());
    blitz.Initialize("");
    // Both level panels come from the same layout and would cover each other, so the one with the
    // number is hidden.
    panel.GetNode().SetActive(false);
    // Takes the total to 4.3 s, well past the plate's 2.5 s, so the second picture has no plate in
    // it.
    ui.RunFor(3);
    Shot("toolbar-level-panel-blitz.png");
}

}  // namespace
}  // namespace Tidewell::Game::Testing
