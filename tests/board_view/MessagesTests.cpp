/*
 * Runs the three kinds of message shown over the board against a simulated clock: pooled score
 * popups, the praise after a strong move, and notices that destroy themselves. The Messages
 * fixture instantiates each from its layout, supplies what it needs before activation, and steps
 * frames while the tests watch alpha, scale, position, sounds and completions. Timing is checked
 * from both sides: shortly before the expected end nothing may have finished, and shortly after it
 * everything must have. Most tests then keep running for a while where a second completion or a
 * second return to the pool would show up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "board_view/Messages/HypeMessageView.h"
#include "board_view/Messages/PointsView.h"
#include "board_view/Messages/PopupMessageView.h"
#include "core/RoutineRunner/RoutineRunner.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Canvas.h"
#include "tests/board_view/PieceViewFixture.h"
#include "tests/support/Shots.h"

namespace Tidewell::Game::Testing {
namespace {

// The factory's callback uses the interface, field and audio of PieceViews. They are base members
// and so exist before `points` is built. The callback captures this, so the factory must not
// outlive the fixture.
class Messages : public PieceViews {
public:
    Messages()
        : points([this]() -> PointsView& {
              UI::InstantiateOptions options;
              // Runs before the new view is activated, so its audio player is already in place
              // when activation starts.
              options.beforeActivate = [this](Engine::Node& root) {
                  root.GetComponent<PointsView>()->SetAudioPlayer(audio);
              };
              UI::LayoutResult made = ui.Loader().Instantiate("Layouts/Board/PointsView", *field, options);
              EXPECT_TRUE(made.Ok()) << made.Error();
              return *made.RootComponent<PointsView>();
          }) {
        // The praise for a move is looked up in these limits, so the names expected further down
        // depend on them.
        settings->HypePoints = {300, 500, 800, 1200};  // as Config/Game ships them
    }

    // Praises are not pooled; each call builds a new view and hands it its dependencies before
    // activation.
    HypeMessageView& MakeHype() {
        UI::InstantiateOptions options;
        options.beforeActivate = [this](Engine::Node& root) {
            root.GetComponent<HypeMessageView>()->SetDependencies(audio, settings, resources);
        };
        UI::LayoutResult made = ui.Loader().Instantiate("Layouts/Board/HypeMessageView", *field, options);
        EXPECT_TRUE(made.Ok()) << made.Error();
        return *made.RootComponent<HypeMessageView>();
    }

    // The layout name is a parameter because a notice exists in more than one layout;
    // NoMovesPopupRu is used below.
    PopupMessageView& MakePopup(const std::string& layout = "NoMovesPopup") {
        UI::LayoutResult made = ui.Loader().Instantiate("Layouts/Board/" + layout, *field);
        EXPECT_TRUE(made.Ok()) << made.Error();
        return *made.RootComponent<PopupMessageView>();
    }

    // Runs until `done` holds, at most `limit` seconds; the seconds it took.
    template <class F>
    double Until(F&& done, double limit = 10) {
        // Measured in engine time and in whole frames, so a result can exceed the true moment by
        // up to a frame. Callers allow for that in their tolerances.
        const double start = Engine::Time::TimeSinceStart();
        while (!done() && Engine::Time::TimeSinceStart() - start < limit) Step();
        return Engine::Time::TimeSinceStart() - start;
    }

    // Checks that the picture could be written, not what it shows.
    void Shot(const std::string& name) {
        EXPECT_TRUE(ui.SavePng(Tidewell::Testing::ShotsFolder("panels") / name).Ok());
    }

    PointsView::Factory points;
};

// The delay postpones the showing but not the sound, and a big score that is not high ignores it.
// From the first visible frame the popup lives 0.45 seconds: with a delay of 0.3 it ends at 0.75.
// A small score that is not high stays at 0.85 scale and rises 0.1 where the others rise 1.2.
TEST_F(Messages, ABoardPopupRisesFadesInAndGoesBackToItsPoolOnceAtItsEnd) {
    struct Case {
        bool high;
        bool big;
        float delay;
        double start;  // when it starts to show
        float scale;
        float rise;
        const char* sound;
    };
    const std::vector<Case> cases{
        {true, false, 0.3F, 0.3, 1, 1.2F, PointsView::ShowSmallSoundId},
        {true, true, 0.2F, 0.2, 1, 1.2F, PointsView::ShowBigSoundId},
        {false, true, 0.3F, 0, 1, 1.2F, PointsView::ShowBigSoundId},  // a big score shows at once
        {false, false, 0.2F, 0.2, 0.85F, 0.1F, PointsView::ShowSmallSoundId},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << "high " << each.high << " big " << each.big);
        audio->played.clear();
        PointsView& popup = points.Create();
        // The pool hands the same view out again, and it still stands where its last rise ended,
        // so the position must be set on every use.
        popup.GetNode().SetLocalPosition({1, 2, 0});
        popup.Initialize("120", ElementColor::Red);
        popup.Show(each.high, each.big, each.delay);
        EXPECT_EQ(audio->played, std::vector<std::string>{each.sound}) << "at the call, not after the delay";
        EXPECT_FLOAT_EQ(popup.FontSize(), PointsView::FontSizeField);
        ASSERT_NE(popup.WorldText(), nullptr);
        EXPECT_TRUE(popup.WorldText()->Enabled()) << "on the board it draws in the world";
        EXPECT_EQ(popup.WorldText()->Markup(), "120");

        const double took = Until([&] { return popup.Alpha() > 0; });
        EXPECT_NEAR(took, each.start, 0.015);
        const double end = each.start + 0.45;
        // Stops 0.03 seconds before the end; the 0.06 further down then carries the run just past
        // it.
        ui.RunFor(end - took - 0.03);
        EXPECT_EQ(points.NumActive(), 1U) << "still rising";
        EXPECT_NEAR(popup.GetNode().LocalScale().x, each.scale, 1e-4);
        ui.RunFor(0.06);
        EXPECT_EQ(points.NumActive(), 0U);
        EXPECT_EQ(points.NumInactive(), 1U);
        EXPECT_FALSE(popup.GetNode().ActiveSelf());
        EXPECT_NEAR(popup.GetNode().LocalPosition().y, 2 + each.rise, 1e-4);
        // Alpha is back at 1 once the popup has been returned, so the next user does not inherit a
        // faded text.
        EXPECT_FLOAT_EQ(popup.Alpha(), 1);
        // One more second, in which a leftover animation could return the popup again.
        ui.RunFor(1);
        EXPECT_EQ(points.NumInactive(), 1U) << "returned once";
    }
}

// One view is initialized three times, so a colour must not linger from the previous use. The
// colours are copied before each new Initialize, which keeps the comparisons valid.
TEST_F(Messages, APopupTakesTheColourOfItsPointsAndWhiteWithoutOne) {
    PointsView& popup = points.Create();
    popup.Initialize("40");
    const Render::Color white = popup.TextColor();
    EXPECT_EQ(white, Render::Color::White());
    popup.Initialize("40", ElementColor::Blue);
    const Render::Color blue = popup.TextColor();
    popup.Initialize("40", ElementColor::Orange);
    EXPECT_NE(blue, white);
    EXPECT_NE(popup.TextColor(), blue);
    EXPECT_EQ(popup.WorldText()->SortingLayerName(), PointsView::SortingLayer);
}

TEST_F(Messages, AMovePopupUnderTheInterfaceRisesForAThirdAndVanishes) {
    PointsView& popup = points.Create();
    // Reparented before ShowMove, since the place under a canvas decides which of the two labels
    // is enabled.
    popup.GetNode().SetParent(&ui.Root(), false);
    popup.GetNode().SetLocalPosition({0, -135, 0});
    popup.Initialize("10");
    popup.ShowMove(0.3F);
    EXPECT_EQ(audio->Count(PointsView::ShowMoveSoundId), 1);
    EXPECT_FLOAT_EQ(popup.FontSize(), PointsView::FontSizeMoves);
    EXPECT_FALSE(popup.WorldText()->Enabled()) << "an interface label under a canvas";
    EXPECT_TRUE(popup.CanvasText()->Enabled());
    EXPECT_FLOAT_EQ(popup.CanvasText()->FontSize(), PointsView::FontSizeMoves);
    ui.RunFor(0.05);
    EXPECT_NEAR(popup.GetNode().LocalScale().x, 1.5F, 1e-4);
    // 0.05 + 0.06 = 0.11 seconds, just past a third of 0.3, so the rise from −135 to −120 is
    // complete.
    ui.RunFor(0.06);
    EXPECT_NEAR(popup.GetNode().LocalPosition().y, -120, 1e-3) << "15 up by a third of the time";
    const double gone = Until([&] { return points.NumActive() == 0; });
    // Until starts counting at 0.11, hence the sum. The popup is gone by about 0.135 seconds, well
    // before the 0.3 it was given.
    EXPECT_NEAR(0.11 + gone, 0.135, 0.015);
    EXPECT_NEAR(popup.GetNode().LocalScale().x, 0, 1e-4);
}

// Each limit belongs to the praise it opens: 1200 is already "wow" while 1199 is still "squoosh".
// Below 500 the answer is "wow" again, which is also the fallback.
TEST_F(Messages, ThePraiseIsChosenByTheMovesPoints) {
    const std::vector<int> hype{300, 500, 800, 1200};
    struct Case {
        int points;
        const char* name;
    };
    for (const Case& each : std::vector<Case>{{2000, "wow"},
                                              {1200, "wow"},
                                              {1199, "squoosh"},
                                              {800, "squoosh"},
                                              {799, "cool"},
                                              {500, "cool"},
                                              {499, "wow"},
                                              {301, "wow"}}) {
        EXPECT_EQ(HypeMessageView::GetAnimationName(hype, each.points), each.name) << each.points;
    }
    // Missing limits are no error: an empty or too short list falls back to "wow".
    EXPECT_EQ(HypeMessageView::GetAnimationName({}, 900), "wow");
    EXPECT_EQ(HypeMessageView::GetAnimationName({300}, 900), "wow");
    EXPECT_EQ(HypeMessageView::GetAnimationName({300, 500, 800, 1200, 1500}, 1600), "wow") << "never past the names";
}

// 900 lies between the limits 800 and 1200, which selects "squoosh" and its sound. Completion
// comes at the animation's end, yet the view remains active, so removing it is left to its owner.
TEST_F(Messages, APraisePlaysItsAnimationAndSoundThenCallsBackOnceAndStays) {
    HypeMessageView& hype = MakeHype();
    hype.SetLayer(2000);
    EXPECT_EQ(hype.Layer(), 2000);
    int completions = 0;
    hype.Show(900, [&] { ++completions; });
    Step();
    ASSERT_NE(hype.Animation(), nullptr);
    EXPECT_EQ(hype.Animation()->AnimationName(), "squoosh");
    EXPECT_EQ(audio->Count("squoosh_sound"), 1);
    const double took = Until([&] { return completions > 0; });
    EXPECT_NEAR(took, 1.2, 0.03) << "the animation's length";
    ui.RunFor(1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(hype.GetNode().ActiveSelf()) << "the praise stays until disposed";

    // A second showing starts afresh.
    hype.Show(1300, nullptr);
    Step();
    EXPECT_EQ(hype.Animation()->AnimationName(), "wow");
}

// The style has to be set before Show, and it alone decides how long the popup lasts here, from
// 2.4 to 4.5 seconds.
TEST_F(Messages, EachPopupStyleEndsByDestroyingItselfAndCallsBackOnce) {
    struct Case {
        PopupMessageViewAnimation animation;
        double lasts;
    };
    for (const Case& each : std::vector<Case>{{PopupMessageViewAnimation::StepUp, 2.4},
                                              {PopupMessageViewAnimation::SlideUp, 2.5},
                                              {PopupMessageViewAnimation::StepSlideUp, 2.6},
                                              {PopupMessageViewAnimation::StepUpRotate, 4.5}}) {
        SCOPED_TRACE(static_cast<int>(each.animation));
        PopupMessageView& popup = MakePopup();
        // Turns false once the popup is destroyed. After that the plain reference must not be
        // used, so the remaining checks touch just this and the counter.
        Engine::Ref<PopupMessageView> alive(&popup);
        popup.SetAnimation(each.animation);
        EXPECT_FLOAT_EQ(popup.Timeout(), PopupMessageView::DefaultTimeout);
        int completions = 0;
        popup.Show([&] { ++completions; });
        ui.RunFor(each.lasts - 0.03);
        EXPECT_EQ(completions, 0);
        ui.RunFor(0.06);
        EXPECT_EQ(completions, 1);
        // The completion comes before the object is gone; one more frame lets the destruction take
        // effect.
        Step();
        EXPECT_FALSE(alive) << "gone from the scene";
        ui.RunFor(1);
        EXPECT_EQ(completions, 1);
    }
}

// Both parameters are references kept in the coroutine's frame, so what they refer to has to live
// until it resumes. The flag is set after the wait and not at the start of the showing.
Engine::Routine AwaitPopup(PopupMessageView& popup, bool& ended) {
    co_await popup.Show();
    ended = true;
}

TEST_F(Messages, APopupsWaitEndsWithItAndAnUnknownStyleIsRefused) {
    PopupMessageView& popup = MakePopup("NoMovesPopupRu");
    ASSERT_NE(popup.Sprite(), nullptr);
    bool ended = false;
    // The runner sits on the field and not on the popup, which destroys itself at the moment the
    // routine is to continue.
    field->AddComponent<RoutineRunner::RoutineRunnerBehaviour>().StartRoutine(AwaitPopup(popup, ended));
    ui.RunFor(2.3);
    EXPECT_FALSE(ended);
    ui.RunFor(0.2);
    EXPECT_TRUE(ended);

    PopupMessageView& wrong = MakePopup();
    // Stored without complaint; the value past the four styles is refused by Show.
    wrong.SetAnimation(static_cast<PopupMessageViewAnimation>(4));
    EXPECT_THROW(wrong.Show(nullptr), std::invalid_argument);
}

// The values double from 10, so 160, 320 and 640 exceed 100 and are shown big, while 10 to 80 are
// small.
TEST_F(Messages, PictureOfScorePopupsAPraiseAndTheNoMovesNotice) {
    const std::vector<std::pair<std::optional<ElementColor>, Engine::Vector3>> shown{
        {std::nullopt, {-3.12F, 1.6F, 0}},        {ElementColor::Red, {-1.56F, 1.6F, 0}},
        {ElementColor::Blue, {0, 1.6F, 0}},       {ElementColor::Green, {1.56F, 1.6F, 0}},
        {ElementColor::Yellow, {3.12F, 1.6F, 0}}, {ElementColor::Purple, {-0.78F, 0.4F, 0}},
        {ElementColor::Orange, {0.78F, 0.4F, 0}}};
    int value = 10;
    for (const auto& [color, at] : shown) {
        PointsView& popup = points.Create();
        popup.GetNode().SetLocalPosition(at);
        popup.Initialize("+" + std::to_string(value), color);
        popup.Show(false, value > 100, 0);
        value *= 2;
    }
    HypeMessageView& hype = MakeHype();
    hype.GetNode().SetLocalPosition({0, -1.5F, 0});
    hype.SetLayer(2000);
    hype.Show(1300, nullptr);
    PopupMessageView& popup = MakePopup();
    popup.GetNode().SetLocalPosition({0, -3, 0});
    popup.SetLayer(2000);
    popup.Show(nullptr);
    // Long enough for everything to be visible, and still inside the 0.45 seconds that a score
    // popup lives.
    ui.RunFor(0.4);
    Shot("board-messages.png");
}

}  // namespace
}  // namespace Tidewell::Game::Testing
