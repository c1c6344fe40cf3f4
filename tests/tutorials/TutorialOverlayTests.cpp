#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/Image.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/tutorials/TutorialFixture.h"

namespace Tidewell {
namespace {

namespace fs = std::filesystem;
using Testing::TutorialFixture;

TutorialOptions HighlightStep() {
    TutorialOptions step;
    step.Blackout = true;
    step.Narrator = NarratorData{"Tap Play to start your first voyage!", {0.5f, 0.55f}, "OK", ""};
    step.ElementPointer = ElementPointerData{PointerOrientation::Top, "PlayButton"};
    step.PulledElements = std::vector<PulledElementData>{{"PlayButton", true}, {"HealthPanel", false}};
    return step;
}

class TutorialOverlay : public TutorialFixture {};

// Locked, only the lifted interactive element answers; a lifted element that is not interactive and the
// rest of the interface land on the backdrop. After the hide and release the lobby answers again.
TEST_F(TutorialOverlay, OnlyTheHighlightedTargetAnswersAClick) {
    EnterTagged();
    int playClicks = 0, backdropClicks = 0;
    Engine::Connection play =
        Find(PlayButton)->GetComponent<UI::Button>()->OnClick().AddListener([&] { ++playClicks; });
    Engine::Connection backdrop = View().BackdropClicked.Add([&] { ++backdropClicks; });

    View().LockUI();
    View().ShowTutorial(HighlightStep());
    Run(0.3);
    auto* canvas = Find(PlayButton)->GetComponent<UI::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), Find(Overlay)->GetComponent<UI::Canvas>()->SortingOrder() + 1);

    EXPECT_TRUE(Under(HitAt(PlayButton), PlayButton));
    EXPECT_TRUE(Under(HitAt(HealthPanel), Backdrop)) << "a lifted element that is not interactive takes no click";
    EXPECT_TRUE(Under(HitAt(std::string(Buttons) + "/WorldMapButton"), Backdrop));

    const auto before = Current();
    Click(std::string(Buttons) + "/WorldMapButton");
    Click(HealthPanel);
    Run(1.0);
    EXPECT_EQ(Current(), before) << "a click elsewhere does nothing";
    EXPECT_EQ(backdropClicks, 2);
    EXPECT_EQ(playClicks, 0);
    Click(PlayButton);
    EXPECT_EQ(playClicks, 1);
    EXPECT_EQ(backdropClicks, 2);

    View().HideTutorial();
    EXPECT_FALSE(Find(PlayButton)->GetComponent<UI::Canvas>()->OverrideSorting()) << "given back at once";
    View().ReleaseUI();
    Run(0.3);
    EXPECT_EQ(Find(PlayButton)->GetComponent<UI::Canvas>(), nullptr);
    EXPECT_EQ(Find(PlayButton)->GetComponent<UI::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(Find(HealthPanel)->GetComponent<UI::GraphicRaycaster>(), nullptr);
    EXPECT_FALSE(Active(std::string(Overlay) + "/Container")) << "faded out and put away";
    // The play button's own click may have opened its window: only the overlay's part is looked at here.
    EXPECT_FALSE(Under(HitAt(std::string(Buttons) + "/WorldMapButton"), Overlay)) << "the lobby answers again";
}

// An element with a canvas and a raycaster of its own gets its sorting back and keeps both raycasters
// until the hide, then only its own.
TEST_F(TutorialOverlay, AnElementWithItsOwnCanvasGetsItsSortingBack) {
    EnterTagged();
    Engine::Node& panel = *Find(HealthPanel);
    auto& own = panel.AddComponent<UI::Canvas>();
    own.SetOverrideSorting(false);
    own.SetSortingOrder(7);
    panel.AddComponent<UI::GraphicRaycaster>();
    TutorialOptions step;
    step.PulledElements = std::vector<PulledElementData>{{"HealthPanel", true}, {"NoSuchElement", false}};
    View().ShowTutorial(step);
    EXPECT_TRUE(own.OverrideSorting());
    EXPECT_EQ(panel.GetComponents<UI::GraphicRaycaster>().size(), 2u);
    EXPECT_EQ(View().PulledElements().size(), 1u) << "a tag that names nothing is skipped";
    EXPECT_TRUE(View().MissingTarget().empty()) << "only an interactive element is a target";
    View().HideTutorial();
    Frames(1);
    EXPECT_EQ(panel.GetComponent<UI::Canvas>(), &own);
    EXPECT_FALSE(own.OverrideSorting());
    EXPECT_EQ(own.SortingOrder(), 7);
    EXPECT_EQ(panel.GetComponents<UI::GraphicRaycaster>().size(), 2u) << "an element that had one keeps both";
}

// One element lifted by two steps in one frame (hidden, then shown again before the frame ends), and named
// twice in one step: it stays lifted, takes clicks as the last step says, and the last hide leaves nothing.
TEST_F(TutorialOverlay, AnElementLiftedAgainInTheFrameOfItsHideStaysLifted) {
    EnterTagged();
    Engine::Node& panel = *Find(HealthPanel);
    TutorialOptions shown;
    shown.PulledElements = std::vector<PulledElementData>{{"HealthPanel", false}};
    TutorialOptions clicked;
    clicked.PulledElements = std::vector<PulledElementData>{{"HealthPanel", false}, {"HealthPanel", true}};
    View().LockUI();
    View().ShowTutorial(shown);
    Frames(1);
    View().HideTutorial();
    View().ShowTutorial(clicked);
    Frames(2);
    EXPECT_EQ(View().PulledElements().size(), 1u) << "lifted once";
    const auto canvases = panel.GetComponents<UI::Canvas>();
    ASSERT_EQ(canvases.size(), 1u);
    EXPECT_TRUE(canvases.front()->Enabled());
    EXPECT_TRUE(canvases.front()->OverrideSorting()) << "still above the dim after the frame's end";
    EXPECT_TRUE(Under(HitAt(HealthPanel), HealthPanel)) << "interactive, as the second entry asks";

    View().HideTutorial();
    View().ReleaseUI();
    Frames(1);
    EXPECT_EQ(panel.GetComponent<UI::Canvas>(), nullptr);
    EXPECT_EQ(panel.GetComponent<UI::GraphicRaycaster>(), nullptr);
}

// The hand stands on the named side of its element, turned and flipped to point at it, and bounces;
// the bubble stands at its viewport point; no confirm text, no confirm button.
TEST_F(TutorialOverlay, TheHandAndThePlateStandWhereTheStepSays) {
    EnterTagged();
    struct Case {
        PointerOrientation orientation;
        float rotation, scaleY;
        int side;  // 0 top, 1 right, 2 bottom, 3 left
    };
    const Case cases[] = {{PointerOrientation::Top, 270, -1, 0},
                          {PointerOrientation::Right, 180, -1, 1},
                          {PointerOrientation::Bottom, 90, 1, 2},
                          {PointerOrientation::Left, 0, 1, 3}};
    auto* element = Find(PlayButton)->GetComponent<UI::RectTransform>();
    const auto corners = element->WorldCorners();  // bottom-left, top-left, top-right, bottom-right
    const Engine::Vector3 anchors[] = {
        {(corners[1].x + corners[2].x) / 2, corners[1].y, 0},
        {corners[2].x, (corners[2].y + corners[3].y) / 2, 0},
        {(corners[0].x + corners[3].x) / 2, corners[0].y, 0},
        {corners[0].x, (corners[0].y + corners[1].y) / 2, 0},
    };
    Engine::Node& hand = *Find(std::string(Overlay) + "/Container/ElementPointer");
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.orientation));
        TutorialOptions step;
        step.ElementPointer = ElementPointerData{c.orientation, "PlayButton"};
        step.Narrator = NarratorData{"Look here", {0.5f, 0.75f}, "", ""};
        View().ShowTutorial(step);
        EXPECT_TRUE(hand.ActiveSelf());
        const Engine::Vector3 at = hand.WorldPosition();
        EXPECT_NEAR(at.x, anchors[c.side].x, 0.5);
        EXPECT_NEAR(at.y, anchors[c.side].y, 0.5);
        EXPECT_NEAR(std::fmod(hand.WorldRotation() + 360, 360), c.rotation, 0.01);
        EXPECT_FLOAT_EQ(hand.LocalScale().y, c.scaleY);
        Run(0.5);
        const Engine::Vector3 moved = hand.WorldPosition();
        EXPECT_NEAR(std::abs(moved.x - at.x) + std::abs(moved.y - at.y), 15, 2) << "bounced away from the element";

        auto bubble = app->Events().ScreenPointOf(std::string(Overlay) + "/Container/SpeechView");
        ASSERT_TRUE(bubble);
        const Render::Vector2 screen = UI::Canvas::ScreenSize();
        EXPECT_NEAR(bubble->x, screen.x * 0.5f, 2);
        EXPECT_NEAR(bubble->y, screen.y * 0.25f, 2) << "viewport y counts up from the bottom";
        EXPECT_FALSE(Active(std::string(Overlay) + "/Container/SpeechView/Plate/ConfirmButton"));
        View().HideTutorial();
        Run(0.3);
    }

    TutorialOptions bare;
    bare.Narrator = NarratorData{"Hidden", {0, 0}, "OK", ""};
    View().ShowTutorial(bare);
    EXPECT_FALSE(Active(std::string(Overlay) + "/Container/SpeechView")) << "a bubble at (0, 0) is no bubble";
    EXPECT_FALSE(hand.ActiveSelf()) << "no pointer in the step hides the last one";
}

// The overlay over the real lobby as a player sees it: dim, the play button lifted with the hand above it,
// and the narrator's plate.
TEST_F(TutorialOverlay, PictureOfTheOverlayOnTheLobby) {
    target = Render::RenderTarget::Offscreen;
    EnterTagged();
    const char* kept = std::getenv("TIDEWELL_TUTORIAL_PNGS");
    const fs::path folder = kept != nullptr && *kept != '\0' ? fs::path(kept) : data.Path() / "pictures";
    fs::create_directories(folder);

    ASSERT_TRUE(app->SaveScreenshot(folder / "lobby-before-tutorial.png"));
    auto plain = Render::Image::Load(folder / "lobby-before-tutorial.png");
    ASSERT_TRUE(plain);
    View().LockUI();
    View().ShowTutorial(HighlightStep());
    Run(0.25);
    const fs::path png = folder / "tutorial-overlay-lobby.png";
    ASSERT_TRUE(app->SaveScreenshot(png));
    auto frame = Render::Image::Load(png);
    ASSERT_TRUE(frame);
    const Render::Image& image = frame.Value();
    const auto play = app->Events().ScreenPointOf(PlayButton);
    ASSERT_TRUE(play);
    const Render::Color32 lifted = image.PixelAt(static_cast<int>(play->x) - 150, static_cast<int>(play->y) + 50);
    EXPECT_GT(lifted.g, 130) << "the play button is drawn above the dim, undimmed";
    // A map cell away from the plate and the lifted elements: half as bright under the dim.
    const auto cell = app->Events().ScreenPointOf(std::string(Buttons) + "/WorldMapButton");
    ASSERT_TRUE(cell);
    const auto brightness = [](Render::Color32 c) { return c.r + c.g + c.b; };
    const int x = static_cast<int>(cell->x), y = static_cast<int>(cell->y);
    EXPECT_LT(brightness(image.PixelAt(x, y)), brightness(plain.Value().PixelAt(x, y)) * 0.7) << "the rest is dimmed";

    TutorialOptions narrator;
    narrator.Blackout = true;
    narrator.Narrator =
        NarratorData{"Lives refill over time. When you run out, wait or refill them here.", {0.5f, 0.6f}, "Got it", ""};
    narrator.ElementPointer = ElementPointerData{PointerOrientation::Bottom, "HealthPanel"};
    narrator.PulledElements = std::vector<PulledElementData>{{"HealthPanel", false}};
    View().HideTutorial();
    Run(0.3);
    View().ShowTutorial(narrator);
    Run(0.6);
    ASSERT_TRUE(app->SaveScreenshot(folder / "tutorial-overlay-lives.png"));
}

}  // namespace
}  // namespace Tidewell
