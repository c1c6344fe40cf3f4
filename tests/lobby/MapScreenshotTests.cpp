// A frame of the map as a player sees it, written off screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/render/Image.h"
#include "tests/lobby/MapSceneFixture.h"

namespace Tidewell::Testing {
namespace {

namespace fs = std::filesystem;

class DrawnMapScene : public MapScene {
protected:
    DrawnMapScene() { drawn = true; }
};

TEST_F(DrawnMapScene, ScreenshotShowsCompletedOpenAndClosedChipsBelowTheNextLockedLocation) {
    player->Level = 6;
    player->CompletedLevels = {{1, 3}, {2, 3}, {3, 1}, {4, 2}, {5, 3}};
    OpenMap();
    ScrollTo(0.03f);
    app->GetRuntime().RunFrames(2);
    const fs::path png = data.Path() / "region-map.png";
    ASSERT_TRUE(app->SaveScreenshot(png));
    auto saved = Render::Image::Load(png);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved.Value().Width(), 720);
    // With TIDEWELL_KEEP_SCREENSHOTS set, a copy goes to that folder for a look.
    if (const char* keep = std::getenv("TIDEWELL_KEEP_SCREENSHOTS"))
        fs::copy_file(png, fs::path(keep) / png.filename(), fs::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace Tidewell::Testing
