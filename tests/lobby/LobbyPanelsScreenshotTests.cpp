/*
 * Draws the lobby with two panels, saves the frame as a PNG and loads it again, then checks screen
 * positions from the event system against the size of the saved picture. The fixture's fields are
 * set in the constructor because gtest runs it before SetUp.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LobbyPanelsFixture.h"
#include "platform/render/Image.h"
#include "platform/ui/EventSystem.h"

namespace Tidewell {
namespace {

namespace fs = std::filesystem;

class LobbyPanelsPicture : public Testing::LobbyPanelsFixture {
protected:
    LobbyPanelsPicture() {
        drawn = true;
        panels = {"Layouts/Lobby/HealthPanelView", "Layouts/Lobby/PlayButtonView"};
        player->HealthValue = 3.7f;
    }
};

// 3.7 lives of 5 after the first tick, and the play button; kept as screenshots/lobby-panels.png beside
// the build's assets for a look.
TEST_F(LobbyPanelsPicture, TheLivesGaugeTopLeftAndThePlayButtonBottomCentre) {
    app->GetRuntime().RunFor(1.0);
    const fs::path folder = fs::path(TIDEWELL_ASSETS_DIR).parent_path() / "screenshots";
    fs::create_directories(folder);
    const fs::path png = folder / "lobby-panels.png";
    ASSERT_TRUE(app->SaveScreenshot(png));
    auto saved = Render::Image::Load(png);
    ASSERT_TRUE(saved);
    const Render::Image& frame = saved.Value();
    auto gauge = UI::EventSystem::Current()->ScreenPointOf("/UI/HealthPanelView");
    auto play = UI::EventSystem::Current()->ScreenPointOf("/UI/PlayButtonView");
    // Both lookups must succeed before the points are dereferenced, so a missing panel ends the
    // test here.
    ASSERT_TRUE(gauge && play);
    EXPECT_LT(gauge->x, frame.Width() / 2.0f);
    EXPECT_LT(gauge->y, frame.Height() / 4.0f) << "top of the screen";
    EXPECT_NEAR(play->x, frame.Width() / 2.0f, 2);
    EXPECT_GT(play->y, frame.Height() * 3 / 4.0f) << "bottom of the screen";
    // The button's green at its centre.
    const Render::Color32 centre = frame.PixelAt(static_cast<int>(play->x) - 100, static_cast<int>(play->y));
    // The sample lies 100 pixels left of the button's centre point, and green has to beat both
    // other channels instead of matching an exact shade.
    EXPECT_GT(centre.g, centre.r);
    EXPECT_GT(centre.g, centre.b);
}

}  // namespace
}  // namespace Tidewell
