/*
 * Checks that asking for a sprite by name gives something drawable whatever the name is. A
 * registered sprite or a readable picture in the assets folder is used when there is one;
 * otherwise a placeholder is made from the name alone. The tests compare pixels for repeatability,
 * feed in names that cannot be files, and look at the size and label rules that placeholders
 * follow. A last test draws a placeholder through the whole renderer.
 */
#include "RenderTestSupport.h"

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/PlaceholderArt.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"

#include <set>

namespace Render::Testing {
namespace {

class SpriteLibraryTest : public ::testing::Test {
protected:
    FontLibrary _fonts;
};

TEST_F(SpriteLibraryTest, SameNameSamePixelsOtherNamesDiffer) {
    // Two libraries, so that the second has to make its own picture. Equal pixels then show that
    // the result depends on the name and not on the instance.
    SpriteLibrary first(_fonts), second(_fonts);
    const Image coin = first.Get("coin")->GetTexture()->ToImage();
    EXPECT_EQ(coin, second.Get("coin")->GetTexture()->ToImage());
    EXPECT_EQ(first.Get("coin"), first.Get("coin")) << "kept for the next call";
    EXPECT_EQ(first.CachedCount(), 1u);
    // Equal pictures collapse into one entry, so eight names must leave eight entries. Alpha is
    // part of the bytes, which lets two pictures differ by outline alone.
    std::set<std::vector<std::uint8_t>> distinct;
    for (const char* name : {"coin", "heart", "medal", "case", "check_mark", "currency_soft", "police", "bomb"}) {
        const Image image = first.Get(name)->GetTexture()->ToImage();
        std::vector<std::uint8_t> bytes;
        for (Color32 pixel : image.Pixels()) bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        distinct.insert(bytes);
    }
    EXPECT_EQ(distinct.size(), 8u);
}

TEST_F(SpriteLibraryTest, PlaceholderIsAShapeWithALabel) {
    SpriteLibrary library(_fonts);
    const SpritePtr sprite = library.Get("coin");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Name(), "coin");
    EXPECT_EQ(sprite->PixelSize(), (Vector2{128, 128}));
    EXPECT_EQ(sprite->Pivot(), (Vector2{0.5f, 0.5f}));
    // 128 pixels at 100 pixels a unit make 1.28 units.
    EXPECT_NEAR(sprite->WorldSize().x, 1.28f, 1e-6);
    const Image image = sprite->GetTexture()->ToImage();
    EXPECT_EQ(image.PixelAt(64, 64).a, 255);
    // Some of the picture is see-through (the shape's outside), and the label has its own ink.
    int clear = 0;
    std::set<std::uint32_t> colours;
    for (Color32 pixel : image.Pixels()) {
        if (pixel.a == 0) ++clear;
        else if (pixel.a == 255)
            colours.insert((std::uint32_t{pixel.r} << 16) | (std::uint32_t{pixel.g} << 8) | pixel.b);
    }
    EXPECT_GT(clear, 100);
    EXPECT_GE(colours.size(), 3u) << "fill, outline and label";
    EXPECT_TRUE(library.IsPlaceholder("coin"));
}

TEST_F(SpriteLibraryTest, AnyNameGivesASprite) {
    TestKit::TempFolder assets{"sprites"};
    SpriteLibrary library(_fonts, assets.Path());
    Engine::LogCapture log;
    // The temporary folder is empty, so even the well-formed "Avatars/12" ends as a placeholder.
    // The name with a zero byte passes its length, 8, because building a string from the literal
    // alone would stop after "nul".
    const std::string odd[] = {"",
                               "../../etc/passwd",
                               "/etc/hosts",
                               "a\\b",
                               "C:x",
                               "Sprites/../../x",
                               "名前_アイコン",
                               std::string(10000, 'x'),
                               std::string("nul\0byte", 8),
                               "___",
                               "   ",
                               "Avatars/12"};
    for (const std::string& name : odd) {
        const SpritePtr sprite = library.Get(name);
        ASSERT_TRUE(sprite) << name;
        EXPECT_GT(sprite->TextureRect().width, 0) << name;
        EXPECT_TRUE(library.IsPlaceholder(name)) << name;
    }
    EXPECT_TRUE(log.Contains("\"../../etc/passwd\" is not a file name"));
    // A name that would leave the folder has an empty path, while a subfolder inside Sprites is
    // allowed and gets the .png ending.
    EXPECT_TRUE(library.PictureFile("../x").empty());
    EXPECT_EQ(library.PictureFile("Avatars/12"), assets.Path() / "Sprites/Avatars/12.png");
}

TEST_F(SpriteLibraryTest, RealPictureIsUsedAndABrokenOneIsReplaced) {
    TestKit::TempFolder assets{"sprites"};
    ASSERT_TRUE(Engine::Files::CreateFolder(assets.Path() / "Sprites"));
    // Six different positions in a 3×2 picture reveal a swapped row or column, and the last pixel
    // checks that partial transparency survives saving and loading.
    const Image picture(3, 2, {Red(), Green(), Blue(), Blue(), Green(), {10, 20, 30, 128}});
    ASSERT_TRUE(picture.SavePng(assets.Path() / "Sprites/hero.png"));
    // The file exists but cannot be decoded, which is a different path from a missing picture.
    ASSERT_TRUE(Engine::Files::WriteAtomic(assets.Path() / "Sprites/broken.png", std::string_view("not a png")));
    SpriteLibrary library(_fonts, assets.Path());
    // Asked before the first Get, so the answer must not depend on the sprite having been fetched
    // already.
    EXPECT_FALSE(library.IsPlaceholder("hero"));
    const SpritePtr hero = library.Get("hero");
    EXPECT_EQ(hero->GetTexture()->ToImage(), picture);
    Engine::LogCapture log;
    const SpritePtr broken = library.Get("broken");
    EXPECT_TRUE(library.IsPlaceholder("broken"));
    EXPECT_EQ(broken->PixelSize(), (Vector2{128, 128}));
    EXPECT_TRUE(log.Contains("Sprite \"broken\" is drawn as a placeholder"));
}

TEST_F(SpriteLibraryTest, RegisteredSpritesReplaceNames) {
    SpriteLibrary library(_fonts);
    const SpritePtr avatar = SolidSprite(Red());
    library.Register("avatar_7", avatar);
    EXPECT_EQ(library.Get("avatar_7"), avatar);
    EXPECT_FALSE(library.IsPlaceholder("avatar_7"));
    // Registering null removes the entry, and the name goes back to its placeholder.
    library.Register("avatar_7", nullptr);
    EXPECT_NE(library.Get("avatar_7"), avatar);
    EXPECT_TRUE(library.IsPlaceholder("avatar_7"));
}

TEST(PlaceholderArtTest, SizesAndLabelsComeFromTheName) {
    struct Case {
        const char* name;
        PixelSize size;
        std::vector<std::string> label;
    };
    // A label has at most two lines here. Two words get one line each; with more, the second line
    // holds the initials of the rest, so "big_star_icon" gives "Big" and "SI". Words split at
    // underscores, at capitals and before digits. Sizes go by whole words: "progress_bar" is a
    // bar, "barrier" is not. A name without any word gets a question mark.
    const Case cases[] = {
        {"coin", {128, 128}, {"Coin"}},
        {"check_mark", {128, 128}, {"Check", "Mark"}},
        {"big_star_icon", {128, 128}, {"Big", "SI"}},
        {"location_background_3", {720, 1280}, {"Location", "B3"}},
        {"PlayButton", {256, 96}, {"Play", "Button"}},
        {"progress_bar", {256, 32}, {"Progress", "Bar"}},
        {"barrier", {128, 128}, {"Barrier"}},
        {"WindowFrame", {512, 384}, {"Window", "Frame"}},
        {"tile_dirt", {120, 120}, {"Tile", "Dirt"}},
        {"avatar12", {128, 128}, {"Avatar", "12"}},
        {"", {128, 128}, {"?"}},
        {"__", {128, 128}, {"?"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlaceholderArt::SizeFor(c.name), c.size) << c.name;
        EXPECT_EQ(PlaceholderArt::Label(c.name), c.label) << c.name;
    }
}

class PlaceholderOnScreenTest : public OffscreenTest {};

TEST_F(PlaceholderOnScreenTest, PlaceholderShowsInAScreenshot) {
    auto& sprite = CreateNode("Coin").AddComponent<SpriteRenderer>(_graphics.Sprites().Get("coin"));
    (void)sprite;
    const Image frame = Frame();
    // The 1.28-unit picture covers about pixels 36 to 164, so the centre must differ from the
    // background by more than 10 in some channel, while the corner must match it exactly.
    EXPECT_FALSE(Near(frame.PixelAt(100, 100), Backdrop(), 10));
    EXPECT_TRUE(Near(frame.PixelAt(2, 2), Backdrop(), 0));
}

}  // namespace
}  // namespace Render::Testing
