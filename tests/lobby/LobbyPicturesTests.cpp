/*
 * Enters the lobby with offscreen rendering, saves a picture before, during and after the switch
 * to the world map, and judges each one by a few sampled pixels. Element paths become screen
 * points through the live event system, so a picture has to be sampled before the lobby moves on
 * to another screen.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/Image.h"
#include "tests/lobby/ScreenPanelFixture.h"

namespace Tidewell {
namespace {

namespace fs = std::filesystem;

class LobbyPictures : public Testing::ScreenPanelFixture {
protected:
    LobbyPictures() { target = Render::RenderTarget::Offscreen; }

    // TIDEWELL_LOBBY_PNGS names the folder the pictures are kept in; without it they go to the run's folder.
    fs::path Folder() {
        const char* kept = std::getenv("TIDEWELL_LOBBY_PNGS");
        // An empty variable counts as unset. The null test comes first, as getenv gives null for a
        // missing name.
        fs::path folder = kept != nullptr && *kept != '\0' ? fs::path(kept) : data.Path() / "pictures";
        fs::create_directories(folder);
        return folder;
    }
    Render::Image Save(const fs::path& png) {
        // EXPECT lets the run go on after a failed save or load, and the caller then gets a
        // default image. That is why the test asserts a width above zero before it reads pixels.
        EXPECT_TRUE(app->SaveScreenshot(png)) << png;
        auto saved = Render::Image::Load(png);
        EXPECT_TRUE(saved) << png;
        return saved ? saved.Value() : Render::Image{};
    }
    // A pixel of the element, `dx` right of its centre.
    Render::Color32 PixelOf(const Render::Image& frame, const std::string& path, float dx = 0) {
        auto point = app->Events().ScreenPointOf(path);
        EXPECT_TRUE(point) << path;
        if (!point) return {};
        return frame.PixelAt(static_cast<int>(point->x + dx), static_cast<int>(point->y));
    }
    // The thresholds accept a range of golds: (230, 170, 60) passes, while white fails on its
    // blue.
    static bool Gold(Render::Color32 c) { return c.r > 200 && c.g > 140 && c.b < 110; }
};

// The region map, the fog half way through a switch and the world map.
TEST_F(LobbyPictures, TheRegionMapAndTheWorldMapAsAPlayerSeesThem) {
    Enter();
    const fs::path folder = Folder();
    const std::string buttons = Buttons;

    const Render::Image region = Save(folder / "lobby-region-map.png");
    ASSERT_GT(region.Width(), 0);
    const Render::Color32 play = PixelOf(region, std::string(RegionMap) + "/PlayButtonView", -120);
    EXPECT_GT(play.g, play.r);
    EXPECT_GT(play.g, play.b);
    EXPECT_TRUE(Gold(PixelOf(region, buttons + "/RegionMapButton", 90))) << "the region map's button is marked";
    EXPECT_FALSE(Gold(PixelOf(region, buttons + "/WorldMapButton", -70)));

    Click(buttons + "/WorldMapButton");
    // The fog is read 0.6 s after the click and the world map 1.4 s after it.
    Run(0.6);
    const Render::Image fog = Save(folder / "lobby-fog.png");
    ASSERT_GT(fog.Width(), 0);
    EXPECT_GT(fog.PixelAt(360, 640).r, 170) << "the light fog covers the screens half way";
    Run(0.8);
    const Render::Image world = Save(folder / "lobby-world-map.png");
    ASSERT_GT(world.Width(), 0);
    const Render::Color32 title = PixelOf(world, std::string(WorldMap) + "/Title", -150);
    EXPECT_LT(title.r + title.g + title.b, 200) << "the title's dark plate";
    EXPECT_TRUE(Gold(PixelOf(world, buttons + "/WorldMapButton", -70)));
    EXPECT_FALSE(Gold(PixelOf(world, buttons + "/RegionMapButton", 90)));
    // Either outcome will do: the play button has no screen point, or it still has one but is
    // inactive.
    EXPECT_FALSE(app->Events().ScreenPointOf(std::string(RegionMap) + "/PlayButtonView") &&
                 Active(std::string(RegionMap) + "/PlayButtonView"));
}

}  // namespace
}  // namespace Tidewell
