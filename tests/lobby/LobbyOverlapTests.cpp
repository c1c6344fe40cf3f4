// The real lobby drawn off screen and read as a player reads it: no placeholder name behind a chip's number or
// the unlimited-lives mark, and the header's panels and buttons apart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/RectTransform.h"
#include "tests/lobby/LobbyFixture.h"
#include "tests/support/DrawnTexts.h"

namespace Tidewell {
namespace {

namespace fs = std::filesystem;

const std::string Chips = "/UI/MovesPanelView/RegionMap/LocationsScroll/Viewport/Content/Location0/Level";
const std::string Heart = "/UI/HealthPanelView/Heart";

class LobbyOverlap : public Testing::LobbyFixture {
protected:
    LobbyOverlap() { target = Render::RenderTarget::Offscreen; }

    // A fresh player's lobby on an emptied data folder, so every run draws the same frames.
    Render::Image Frame(const std::string& png, const std::function<void()>& before = {}) {
        Stop();
        for (const auto& entry : fs::directory_iterator(data.Path())) fs::remove_all(entry.path());
        Start([&](Inject::Container&) {
            if (before) before();
        });
        Run(1);
        const fs::path file = data.Path() / png;
        EXPECT_TRUE(app->SaveScreenshot(file));
        if (const char* keep = std::getenv("TIDEWELL_LOBBY_PNGS"); keep != nullptr && *keep != '\0') {
            fs::create_directories(keep);
            fs::copy_file(file, fs::path(keep) / png, fs::copy_options::overwrite_existing);
        }
        auto image = Render::Image::Load(file);
        EXPECT_TRUE(image) << file;
        return image ? std::move(image.Value()) : Render::Image();
    }
    UI::RectTransform* Rect(const std::string& path) {
        Engine::Node* node = app->GetRuntime().Scenes().Find(path);
        return node != nullptr && node->ActiveInHierarchy() ? node->GetComponent<UI::RectTransform>() : nullptr;
    }
    Render::Rect ScreenRect(const std::string& path) {
        UI::RectTransform* rect = Rect(path);
        EXPECT_NE(rect, nullptr) << path << " is not shown";
        return rect != nullptr ? UI::Testing::ScreenRectOf(*rect) : Render::Rect{};
    }
    static int Differing(const Render::Image& a, const Render::Image& b, const Render::Rect& area) {
        int differing = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x)
                differing += a.PixelAt(x, y) == b.PixelAt(x, y) ? 0 : 1;
        }
        return differing;
    }
};

// The chips' state pictures and the heart under the unlimited-lives mark draw exactly as their plain pictures
// would: the numbers and the mark stand on the shape alone.
TEST_F(LobbyOverlap, ChipsAndTheHeartShowNoPlaceholderNameBehindTheirTexts) {
    const Render::Image shown = Frame("lobby-chips.png");
    std::vector<std::string> areas{Heart};
    for (int level = 1; Rect(Chips + std::to_string(level)) != nullptr; ++level)
        areas.push_back(Chips + std::to_string(level));
    ASSERT_GE(areas.size(), 10u);
    std::vector<Render::Rect> rects;
    for (const std::string& area : areas) rects.push_back(ScreenRect(area));

    const Render::Image plain = Frame("lobby-chips-plain.png", [this] {
        Render::SpriteLibrary& sprites = app->Graphics().Sprites();
        for (const char* name : {"Completed", "Opened", "Locked", "Hard", "heart"}) {
            const Render::SpritePtr placeholder = sprites.Get(name);
            ASSERT_NE(sprites.LabelOf(placeholder->GetTexture().get()), nullptr) << name;
            sprites.Register(name, Render::Sprite::FromTexture(sprites.PlainOf(placeholder->GetTexture().get()), name));
        }
    });
    for (std::size_t i = 0; i < areas.size(); ++i) EXPECT_EQ(Differing(shown, plain, rects[i]), 0) << areas[i];
}

// With lives to refill, the lives panel's add button, the profile button and the coin panel's icon keep a gap
// between them, and the lives gauge's text stays clear of the add button.
TEST_F(LobbyOverlap, TheLivesPanelTheProfileButtonAndTheCoinsStandApart) {
    Frame("lobby-header.png", [this] {
        player->InfinityLivesEndTime = 0;
        player->InitalInfinityLivesSync = true;
        player->SetHealth(2);
    });
    const Render::Rect add = ScreenRect("/UI/HealthPanelView/AddButton");
    const Render::Rect profile = ScreenRect("/UI/ProfileButtonView");
    const Render::Rect coins = ScreenRect("/UI/HardCurrencyPanelView/Icon");
    EXPECT_GE(UI::Testing::Apart(add, profile), 8);
    EXPECT_GE(UI::Testing::Apart(profile, coins), 8);
    const Render::Rect gauge = UI::Testing::FindText(UI::Testing::DrawnTexts(app->Graphics()), "%").box;
    ASSERT_FALSE(gauge.Empty());
    EXPECT_GE(UI::Testing::Apart(gauge, add), 6);
    EXPECT_GE(UI::Testing::Apart(gauge, ScreenRect(Heart)), 0);
}

}  // namespace
}  // namespace Tidewell
