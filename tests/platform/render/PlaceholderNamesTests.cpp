/*
 * Checks when a placeholder picture is drawn with its painted name and when its plain twin takes
 * its place. PlaceholderNames::Apply goes over a sorted draw list and swaps in the plain texture
 * where the name would not read well or where later text covers it; ordinary pictures keep their
 * texture. The first tests inspect the list after Apply, the art test compares both paintings
 * pixel by pixel, and the last one captures rendered frames.
 */
#include "RenderTestSupport.h"

#include "platform/render/FontLibrary.h"
#include "platform/render/PlaceholderArt.h"
#include "platform/render/PlaceholderNames.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Render::Testing {
namespace {

// The drawing area handed to Apply. A coin at (200, 200) lies well within it, so only the case
// that moves the coin meets its edge.
constexpr PixelRect Target{0, 0, 400, 400};

TextDraw Text(std::string text, Vector2 position, float pixelSize = 24) {
    TextDraw draw;
    draw.text = std::move(text);
    draw.position = position;
    draw.pixelSize = pixelSize;
    return draw;
}

// One variation on a coin drawn alone at its own size. The defaults mean no change, no texts and
// no clips, so a case names only what differs. The designated initializers below must follow the
// order of these members.
struct Case {
    const char* what = "";
    std::function<void(QuadDraw&)> change = {};
    std::vector<TextDraw> above = {};  // drawn after the picture
    std::vector<TextDraw> below = {};  // drawn before it
    std::optional<PixelRect> clip = {};
    std::optional<PixelRect> textClip = {};  // of the texts above
    bool shows = true;
};

class PlaceholderNamesTest : public ::testing::Test {
protected:
    // "coin" at its own size, centred on (200, 200): its name spans about 169..230 across, 199..231 down.
    bool ShowsName(const Case& c) {
        // Builds a list with the coin and the case's texts, runs Apply, then tells from the
        // texture left on the quad whether the name is shown.
        const SpritePtr coin = sprites.Get("coin");
        QuadDraw quad;
        quad.texture = coin->GetTexture();
        quad.position = {200, 200};
        quad.size = coin->PixelSize();
        if (c.change) c.change(quad);
        DrawList list;
        // The texts and the picture share one sort key, so only the order of adding tells below
        // from above. These must go in before the quad.
        for (const TextDraw& text : c.below) list.Text({SortingLayers::UiId, 0}, text);
        if (c.clip) list.PushClip(*c.clip);
        list.Quad({SortingLayers::UiId, 0}, quad);
        if (c.clip) list.PopClip();
        // The picture's clip is popped by now, so this one limits the texts alone and can cut them
        // away without touching the coin.
        if (c.textClip) list.PushClip(*c.textClip);
        for (const TextDraw& text : c.above) list.Text({SortingLayers::UiId, 0}, text);
        if (c.textClip) list.PopClip();
        // Apply judges what covers the name by the order of the commands, so the list is sorted
        // first.
        list.Sort();
        PlaceholderNames::Apply(list, sprites, fonts, Target);
        for (const DrawCommand& command : list.Commands()) {
            // Text commands hold another type and give null here, so the first quad found is the
            // coin.
            if (const auto* drawn = std::get_if<QuadDraw>(&command.item)) {
                EXPECT_TRUE(drawn->texture == coin->GetTexture() ||
                            drawn->texture == sprites.PlainOf(coin->GetTexture().get()))
                    << c.what;
                return drawn->texture == coin->GetTexture();
            }
        }
        // Without this failure, a list that lost its picture would pass each case that expects no
        // name.
        ADD_FAILURE() << c.what << ": no picture drawn";
        return false;
    }

    // Declared before the sprite library, which is constructed from it: members are built in this
    // order and destroyed in reverse.
    FontLibrary fonts;
    SpriteLibrary sprites{fonts};
};

TEST_F(PlaceholderNamesTest, TheNameShowsOnlyWhereItReadsAndNoTextCoversIt) {
    TextDraw faded = Text("12", {190, 200});
    faded.color.a = 0;
    // The numbers rest on the name's box, about 169..230 across and 199..231 down. The clip ending
    // at y = 210 cuts through that box, while the one spanning 100..300 holds all of it. With its
    // centre at x = 395 the name would reach about 425, past the target's 400. Flipping both ways
    // amounts to a half turn, so the name would stand on its head.
    const Case cases[] = {
        {.what = "at its own size"},
        {.what = "a little larger and turned a little",
         .change =
             [](QuadDraw& q) {
                 // Changes size and angle together: a modest departure from the natural size and
                 // from upright still leaves the name shown.
                 q.size = q.size * 1.3f;
                 q.angle = 10;
             }},
        {.what = "too small to read", .change = [](QuadDraw& q) { q.size = q.size * 0.3f; }, .shows = false},
        {.what = "squeezed", .change = [](QuadDraw& q) { q.size.x *= 0.5f; }, .shows = false},
        {.what = "stretched", .change = [](QuadDraw& q) { q.size.y *= 2; }, .shows = false},
        {.what = "mirrored", .change = [](QuadDraw& q) { q.flipX = true; }, .shows = false},
        {.what = "upside down", .change = [](QuadDraw& q) { q.flipX = q.flipY = true; }, .shows = false},
        {.what = "turned a quarter", .change = [](QuadDraw& q) { q.angle = 90; }, .shows = false},
        {.what = "half past the target's edge", .change = [](QuadDraw& q) { q.position.x = 395; }, .shows = false},
        {.what = "cut by its clip", .clip = PixelRect{0, 0, 400, 210}, .shows = false},
        {.what = "inside its clip", .clip = PixelRect{100, 100, 200, 200}},
        {.what = "a number over its name", .above = {Text("12", {190, 200})}, .shows = false},
        {.what = "a line of text across it", .above = {Text("Waves to three stars", {20, 205}, 20)}, .shows = false},
        {.what = "a number under it", .below = {Text("12", {190, 200})}},
        {.what = "a text beside it", .above = {Text("Level 1", {20, 20})}},
        {.what = "a text over the shape, off the name", .above = {Text("7", {140, 140})}},
        {.what = "a see-through text over its name", .above = {faded}},
        {.what = "a text over its name, clipped away",
         .above = {Text("12", {190, 200})},
         .textClip = PixelRect{0, 0, 100, 100}},
    };
    for (const Case& c : cases) EXPECT_EQ(ShowsName(c), c.shows) << c.what;
}

TEST_F(PlaceholderNamesTest, AMeshDrawsThePlainPictureAndOtherPicturesStayAsTheyAre) {
    const SpritePtr bar = sprites.Get("progress_bar");
    auto real = Texture::Create(128, 128);
    // From here on "coin" is a registered picture and no longer a placeholder, so it has no label
    // and no name to hide.
    sprites.Register("coin", Sprite::FromTexture(real, "coin"));
    DrawList list;
    MeshDraw part;
    part.texture = bar->GetTexture();
    part.vertices = {{{0, 0}, Color::White(), {0, 0}},
                     {{100, 0}, Color::White(), {0.5f, 0}},
                     {{100, 32}, Color::White(), {0.5f, 1}}};
    part.indices = {0, 1, 2};
    // The mesh gets the plain picture although no text covers it and nothing clips it.
    list.Mesh({SortingLayers::UiId, 0}, part);
    QuadDraw quad;
    quad.texture = real;
    quad.position = {200, 200};
    quad.size = {128, 128};
    list.Quad({SortingLayers::UiId, 0}, quad);
    // The same text at the same place costs the placeholder coin its name in the cases above; here
    // the quad must keep its texture.
    list.Text({SortingLayers::UiId, 0}, Text("12", {190, 200}));
    list.Sort();
    PlaceholderNames::Apply(list, sprites, fonts, Target);
    // All three share one sort key, so the commands keep the order of adding: the mesh is 0 and
    // the quad is 1.
    EXPECT_EQ(std::get<MeshDraw>(list.Commands()[0].item).texture, sprites.PlainOf(bar->GetTexture().get()));
    EXPECT_EQ(std::get<QuadDraw>(list.Commands()[1].item).texture, real);
    EXPECT_EQ(sprites.LabelOf(real.get()), nullptr);
}

// The plain twin is the picture less its name: the same pixels outside the name's box, and inside it the
// name's ink is gone. Every name lies inside its own shape, whatever the shape.
TEST(PlaceholderArtTest, TheNameStaysInsideItsShapeAndThePlainPictureLacksOnlyIt) {
    FontLibrary fonts;
    const char* names[] = {"coin",         "heart",         "inventory_icon", "currency_soft", "star_empty",
                           "profile",      "settings_icon", "player_marker",  "Locked",        "Opened",
                           "Completed",    "star",          "FireTrainer",    "ElderHelper",   "books_icon",
                           "shop_icon",    "essence",       "icon_sound_on",  "button_exit",   "ShallowBay",
                           "progress_bar", "WindowFrame",   "tile_dirt",      "avatar12",      "gift_box_lid",
                           "LobbyAvatar",  "ScoutHelper",   "Bonfire",        "ping_dot",      "world_map_bg"};
    int named = 0;
    for (const char* name : names) {
        const PixelSize size = PlaceholderArt::SizeFor(name);
        const PlaceholderArt::Picture picture = PlaceholderArt::Paint(name, size, fonts);
        const Image labelled = picture.texture->ToImage();
        const Image plain = PlaceholderArt::DrawPlain(name, size)->ToImage();
        ASSERT_EQ(labelled.Width(), plain.Width()) << name;
        // An empty box means that no name was painted, so the two pictures have to match
        // everywhere.
        if (picture.labelBox.Empty()) {
            EXPECT_EQ(labelled, plain) << name;
            continue;
        }
        ++named;
        EXPECT_GT(picture.labelPixelSize, 6) << name;
        int ink = 0, outside = 0, beyondBox = 0;
        for (int y = 0; y < labelled.Height(); ++y) {
            for (int x = 0; x < labelled.Width(); ++x) {
                // The two paintings differ only by the name, so each differing pixel counts as its
                // ink.
                if (labelled.PixelAt(x, y) == plain.PixelAt(x, y)) continue;
                ++ink;
                // Only fully opaque pixels of the plain picture count as inside, so ink on a
                // half-transparent edge is a failure too.
                if (plain.PixelAt(x, y).a < 255) ++outside;
                if (!picture.labelBox.Contains(x, y)) ++beyondBox;
            }
        }
        // Guards the two checks below, which would also pass if no name had been painted at all.
        EXPECT_GT(ink, 20) << name;
        EXPECT_EQ(outside, 0) << name << ": ink outside the shape";
        EXPECT_EQ(beyondBox, 0) << name << ": ink outside the name's box";
    }
    // Of the 30 names, at most five may go without a painted label.
    EXPECT_GE(named, 25);
}

// Through the render system: a placeholder drawn at its own size shows its name; with a number over the name
// every pixel around the number is the plain picture's.
class PlaceholderNamesOnScreenTest : public OffscreenTest {
protected:
    // The texture's pixel over the black backdrop, as the renderer blends it.
    static Color32 OverBlack(Color32 c) {
        // Over black only the scaled colour is left: a channel of 200 at alpha 128 becomes 200 *
        // 128 / 255 = 100.
        auto channel = [&](std::uint8_t v) { return static_cast<std::uint8_t>(v * c.a / 255); };
        return {channel(c.r), channel(c.g), channel(c.b), 255};
    }
    // Pixels of the name's box, outside `skip`, that differ from the picture.
    int Differing(const Image& frame, const Image& picture, const PixelRect& box, Rect skip) {
        int differing = 0;
        for (int y = box.y; y < box.y + box.height; ++y) {
            for (int x = box.x; x < box.x + box.width; ++x) {
                // The centre of the frame pixel that shows picture pixel (x, y), in the same
                // target coordinates as the skipped rectangle.
                const Vector2 at{static_cast<float>(Left + x) + 0.5f, static_cast<float>(Left + y) + 0.5f};
                if (skip.Contains(at)) continue;
                if (!Near(frame.PixelAt(Left + x, Left + y), OverBlack(picture.PixelAt(x, y)), 12)) ++differing;
            }
        }
        return differing;
    }

    // (200 - 128) / 2 = 36. It serves as the top offset as well, since picture and target are both
    // square.
    static constexpr int Left = 36;  // a 128-pixel picture centred on the 200-pixel target
};

TEST_F(PlaceholderNamesOnScreenTest, ANumberOverTheNameLeavesThePlainPictureAroundIt) {
    SpriteLibrary& sprites = _graphics.Sprites();
    const SpritePtr coin = sprites.Get("coin");
    CreateNode("Coin").AddComponent<SpriteRenderer>(coin);
    const PixelRect box = sprites.LabelOf(coin->GetTexture().get())->box;
    const Image labelled = coin->GetTexture()->ToImage();
    const Image plain = sprites.PlainOf(coin->GetTexture().get())->ToImage();

    const Image named = Frame();
    // The empty rectangle skips nothing, so the whole box is compared.
    EXPECT_EQ(Differing(named, labelled, box, {}), 0);
    EXPECT_GT(Differing(named, plain, box, {}), 20) << "the name is drawn";

    const TextDraw number = Text("7", {100, 100}, 20);
    const Rect numberBox = PlaceholderNames::TextBox(number, _graphics.Fonts());
    // The connection has to live until the capture below, because a contributor runs only while
    // connected. It captures by reference, so the number must live as long.
    Engine::Connection over = _graphics.System().AddContributor([&](RenderSystem::Frame& frame) {
        frame.list.Text({SortingLayers::UiId, 0}, number);
    });
    const Image covered = Frame();
    EXPECT_EQ(Differing(covered, plain, box, numberBox), 0) << "no ink of the name around the number";
    // Pictures are written only when this variable names a folder; an ordinary run leaves no
    // files.
    if (const char* folder = std::getenv("TIDEWELL_SCREENSHOT_DIR")) {
        EXPECT_TRUE(named.SavePng(std::filesystem::path(folder) / "placeholder-named.png"));
        EXPECT_TRUE(covered.SavePng(std::filesystem::path(folder) / "placeholder-under-a-number.png"));
    }
}

}  // namespace
}  // namespace Render::Testing
