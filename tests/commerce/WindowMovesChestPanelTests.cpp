// The moves-chest bar of windows: its bar, labels and full state, and a chest icon flying into it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "commerce/Fly/FlyingCaseMovesView.h"
#include "commerce/Panels/WindowMovesChestPanelView.h"
#include "platform/render/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "tests/commerce/RewardSceneFixture.h"

namespace Tidewell::Testing {
namespace {

namespace fs = std::filesystem;
using Purchasing::WindowMovesChestPanelView;

// The tests look at the panel through its node tree, by path, and so check what the layout shows
// and not the view's own fields. Every path passed to Part must exist in the layout, since the
// result of Find is dereferenced directly.
class WindowMovesChestPanel : public RewardScene {
protected:
    // A panel placed at (x, y) from the screen's centre, injected as a window's part is.
    WindowMovesChestPanelView& Make(float x, float y) {
        UI::LayoutResult made = loader->Instantiate("Layouts/Store/WindowMovesChestPanelView", UiRoot());
        EXPECT_TRUE(made) << made.Error();
        // Injected before the first frame runs, so the panel already has its dependencies when the
        // runtime steps it.
        Inject::InjectNode(Scene(), *made.Root());
        made.Root()->GetComponent<UI::RectTransform>()->SetAnchoredPosition({x, y});
        app->GetRuntime().RunFrames(1);
        return *made.Root()->GetComponent<WindowMovesChestPanelView>();
    }
    static Engine::Node& Part(WindowMovesChestPanelView& panel, const char* path) {
        return *panel.GetNode().Find(path);
    }
    static float Bar(WindowMovesChestPanelView& panel) {
        return Part(panel, "Bar").GetComponent<UI::Slider>()->Value();
    }
    static std::string Count(WindowMovesChestPanelView& panel) {
        return Part(panel, "Count").GetComponent<UI::Label>()->Text();
    }
    static bool Shown(WindowMovesChestPanelView& panel, const char* path) {
        return Part(panel, path).ActiveInHierarchy();
    }
    // Sideways offset of the chest picture from its anchor: 0 at rest, above 0 while the landing
    // nudge is pushing it.
    static float ChestX(WindowMovesChestPanelView& panel) {
        return Part(panel, "Chest/Icon").GetComponent<UI::RectTransform>()->AnchoredPosition().x;
    }
};

TEST_F(WindowMovesChestPanel, TheBarFillsTowardsTheChestAndTurnsGreenWhenFull) {
    WindowMovesChestPanelView& panel = Make(0, 0);
    // 4 of 10 gives 0.4, and it is there without a frame being run: Initialize does not animate.
    panel.Initialize(10, 4);
    EXPECT_FLOAT_EQ(Bar(panel), 0.4f);
    EXPECT_EQ(Count(panel), "4/10");
    EXPECT_TRUE(Shown(panel, "Bar/FillArea/Fill/Yellow"));
    EXPECT_TRUE(Shown(panel, "Count"));
    EXPECT_FALSE(Shown(panel, "Bar/FillArea/Fill/Green"));
    EXPECT_FALSE(Shown(panel, "Reward"));

    // With false as the second argument the bar moves over several frames, so after 0.1 s it lies
    // strictly between 4/10 and 7/10.
    panel.UpdateState(7, false);
    EXPECT_EQ(Count(panel), "7/10") << "the label at once";
    app->GetRuntime().RunFor(0.1);
    EXPECT_GT(Bar(panel), 0.4f);
    EXPECT_LT(Bar(panel), 0.7f) << "the bar on its way";

    // Full in the middle of the move: the move stops and the bar is full at once.
    panel.UpdateState(10, false);
    EXPECT_FLOAT_EQ(Bar(panel), 1.0f);
    // Long enough for a leftover move towards 0.7 to show itself by dragging the bar below 1.
    app->GetRuntime().RunFor(0.3);
    EXPECT_FLOAT_EQ(Bar(panel), 1.0f) << "no tween left to pull it back";
    EXPECT_FALSE(Shown(panel, "Bar/FillArea/Fill/Yellow"));
    EXPECT_FALSE(Shown(panel, "Count"));
    EXPECT_TRUE(Shown(panel, "Bar/FillArea/Fill/Green"));
    EXPECT_TRUE(Shown(panel, "Reward"));
    EXPECT_EQ(Count(panel), "7/10") << "the hidden count keeps its last text";

    // Going back from 10 to 3 must also undo the full state: the count returns and the reward is
    // hidden.
    panel.UpdateState(3, true);
    EXPECT_FLOAT_EQ(Bar(panel), 0.3f) << "forced: at once";
    EXPECT_TRUE(Shown(panel, "Count"));
    EXPECT_FALSE(Shown(panel, "Reward"));

    // A count needed of 0 is full; a negative count reached is an empty bar, never a division by zero.
    panel.Initialize(0, 0);
    EXPECT_TRUE(Shown(panel, "Reward"));
    // -2 is below the needed 0, so this does not count as full; the label prints both numbers
    // unclamped.
    panel.Initialize(0, -2);
    EXPECT_FLOAT_EQ(Bar(panel), 0.0f);
    EXPECT_EQ(Count(panel), "-2/0");
}

TEST_F(WindowMovesChestPanel, AFlyingChestLandsLeftOfTheCentreAndNudgesThePictureAfterTheCallback) {
    WindowMovesChestPanelView& panel = Make(0, -300);
    panel.Initialize(10, 4);
    int landed = 0;
    // Starts at -1, a value the resting picture does not have, so reading 0 later proves that the
    // callback stored it.
    float nudgeAtLanding = -1;
    panel.PlayCollectStarsAnimation(UiRoot().WorldPosition() + Engine::Vector3{0, 400, 0}, [&] {
        ++landed;
        nudgeAtLanding = ChestX(panel);
    });
    // The two waits bracket the landing: not yet at 0.9 s, done by 1.1 s.
    app->GetRuntime().RunFor(0.9);
    EXPECT_EQ(landed, 0);
    ASSERT_NE(panel.GetNode().GetComponentInChildren<Purchasing::FlyingCaseMovesView>(), nullptr)
        << "the icon flies under the panel";
    app->GetRuntime().RunFor(0.2);
    EXPECT_EQ(landed, 1);
    EXPECT_FLOAT_EQ(nudgeAtLanding, 0) << "the nudge starts with the callback";
    EXPECT_GT(ChestX(panel), 0) << "and is still running";
    // Now at 1.6 s. A nudge of 0.4 s begun by 1.1 s is over by 1.5 s, so the picture is back and
    // the flying icon is gone.
    app->GetRuntime().RunFor(0.5);
    EXPECT_NEAR(ChestX(panel), 0, 0.01) << "back and forth, 0.4 s";
    EXPECT_EQ(panel.GetNode().GetComponentInChildren<Purchasing::FlyingCaseMovesView>(), nullptr);
    EXPECT_EQ(landed, 1);
}

class DrawnWindowMovesChestPanel : public WindowMovesChestPanel {
protected:
    // Googletest constructs the fixture before it calls SetUp, so the flag is already set by then.
    DrawnWindowMovesChestPanel() { drawn = true; }
};

// Filling, nearly full and full, on a window's plate; written to TIDEWELL_KEEP_SCREENSHOTS when set.
TEST_F(DrawnWindowMovesChestPanel, ThreeStatesOfTheBar) {
    UI::RectTransform& plate = UI::RectTransform::CreateChild(UiRoot(), "Plate");
    plate.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    plate.SetSizeDelta({460, 460});
    plate.GetNode().AddComponent<UI::Image>().SetColor(Render::Color::FromBytes(242, 230, 204));
    // The bars stand at 7/30, about 0.23, then 28/30, about 0.93, and 30/30, which switches to the
    // full look.
    Make(0, 140).Initialize(30, 7);
    Make(0, 0).Initialize(30, 28);
    Make(0, -140).Initialize(30, 30);
    app->GetRuntime().RunFor(0.5);
    TestKit::TempFolder folder{"chest-bar"};
    const fs::path png = folder.Path() / "window-moves-chest-panel.png";
    ASSERT_TRUE(app->SaveScreenshot(png));
    // Loading the file back proves it is a readable picture; its pixels are not compared.
    auto frame = Render::Image::Load(png);
    ASSERT_TRUE(frame);
    if (const char* keep = std::getenv("TIDEWELL_KEEP_SCREENSHOTS")) {
        fs::create_directories(keep);
        // Without overwrite_existing, copy_file would throw on a second run into the same folder.
        fs::copy_file(png, fs::path(keep) / png.filename(), fs::copy_options::overwrite_existing);
    }
}

}  // namespace
}  // namespace Tidewell::Testing
