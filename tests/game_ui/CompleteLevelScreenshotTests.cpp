#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "LevelWindowsFixture.h"
#include "core/Player/EquipmentInventoryItem.h"
#include "game_ui/CompleteLevelWindow.h"
#include "platform/render/Graphics.h"
#include "platform/render/Image.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/EventSystem.h"

namespace Tidewell {
namespace {

namespace fs = std::filesystem;

const std::string Complete = "/UI/WindowsManager/CompleteLevelWindow";

class CompleteLevelScreenshot : public Testing::LevelWindowsFixture {
protected:
    CompleteLevelScreenshot() { drawn = true; }

    // Pixels in the square of `half` pixels around the point that pass the test.
    template <class F>
    static int Count(const Render::Image& image, Render::Vector2 centre, int half, F&& test) {
        int count = 0;
        for (int y = static_cast<int>(centre.y) - half; y < static_cast<int>(centre.y) + half; ++y)
            for (int x = static_cast<int>(centre.x) - half; x < static_cast<int>(centre.x) + half; ++x)
                if (test(image.PixelAt(x, y))) ++count;
        return count;
    }
    static bool Gold(Render::Color32 p) { return p.r > 170 && p.g > 140 && p.b < 130; }
    static bool Ink(Render::Color32 p) { return p.r < 90 && p.g < 80 && p.b < 70; }
    Render::Vector2 At(const std::string& path) {
        auto point = UI::EventSystem::Current()->ScreenPointOf(path);
        EXPECT_TRUE(point) << path;
        return point.value_or(Render::Vector2{0, 0});
    }
};

// A won level with two stars, 45 coins and a generated staff; the picture is kept beside the build's assets
// (screenshots/complete-level-window.png) for a look.
TEST_F(CompleteLevelScreenshot, TheWinShowsTwoStarsTheCoinsAndTheItem) {
    auto staff = std::make_shared<EquipmentInventoryItem>();
    staff->ItemFullName = "Staff_rare";
    staff->ItemViewName = "Staff rare";
    staff->Type = InventoryItemType::Staff;
    staff->Rare = ItemRare::rare;
    game->LevelResult->Items = {staff};
    auto options = std::make_shared<Game::CompleteLevelWindowOptions>();
    options->LevelId = "7";
    options->Stars = 2;
    options->Coins = 45;
    options->WithPause = true;
    Push<Game::CompleteLevelWindow>(options);
    Settle();

    const fs::path folder = fs::path(TIDEWELL_ASSETS_DIR).parent_path() / "screenshots";
    fs::create_directories(folder);
    const fs::path png = folder / "complete-level-window.png";
    ASSERT_TRUE(app->SaveScreenshot(png));
    auto saved = Render::Image::Load(png);
    ASSERT_TRUE(saved);
    const Render::Image& frame = saved.Value();

    // The two lit stars show their gold; the third slot only its dimmed star.
    EXPECT_GT(Count(frame, At(Complete + "/Content/Stars/Slot1/Star"), 40, Gold), 1000);
    EXPECT_GT(Count(frame, At(Complete + "/Content/Stars/Slot2/Star"), 40, Gold), 1500);
    EXPECT_EQ(Count(frame, At(Complete + "/Content/Stars/Slot3"), 40, Gold), 0);
    // The coin, and the amount in dark text beside it.
    EXPECT_GT(Count(frame, At(Complete + "/Content/Coins/Icon"), 30, Gold), 1500);
    const Render::Vector2 amount = At(Complete + "/Content/Coins/Amount");
    EXPECT_GT(Count(frame, {amount.x - 80, amount.y}, 30, Ink), 300);
    // One entry, the staff, copied into the row.
    int entries = 0;
    for (Engine::Node* child : Find(Complete + "/Content/Items")->Children())
        if (child->ActiveSelf()) ++entries;
    EXPECT_EQ(entries, 1);
}

}  // namespace
}  // namespace Tidewell
