#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BooksWindowFixture.h"
#include "platform/render/Image.h"

namespace Tidewell {
namespace {

namespace fs = std::filesystem;

class BooksWindowPicture : public Testing::BooksWindowFixture {
protected:
    BooksWindowPicture() { drawn = true; }
};

// Three books, fire in the first slot and air in battle, the earth book's description shown. Written as
// player-books-window.png into the folder TIDEWELL_LOBBY_PNGS names, for a look.
TEST_F(BooksWindowPicture, ThreeBooksTwoOfThemSlotted) {
    player->FirstActiveBook = &player->FireBookStats;
    player->FireBookStats.IsActive = true;
    player->BattleActiveBook = &player->AirBookStats;
    player->AirBookStats.IsActive = true;
    player->AirBookStats.InBattleSlot = true;
    // As long as the longest description a level hands out, so the picture shows whether it fits its box.
    player->BookItemsCollection[1].Description =
        "The book of spells of Earth magic. Contains the destructive magic of the earth element. One of the main "
        "schools of elements used by magicians in the Orvane Academy. Advanced students of the Orvane Academy begin "
        "to study it in the wake of fire magic.";
    OpenBooks();
    Press(std::string(Books) + "/Content/Books/Book2");
    Settle();

    const char* folder = std::getenv("TIDEWELL_LOBBY_PNGS");
    if (folder == nullptr || *folder == '\0') GTEST_SKIP() << "TIDEWELL_LOBBY_PNGS names no folder";
    fs::create_directories(folder);
    const fs::path png = fs::path(folder) / "player-books-window.png";
    ASSERT_TRUE(app->SaveScreenshot(png));
    auto saved = Render::Image::Load(png);
    ASSERT_TRUE(saved);
    const Render::Image& frame = saved.Value();
    EXPECT_EQ(frame.Width(), 720);
    EXPECT_EQ(frame.Height(), 1280);
    // The window stays inside the screen's width.
    const auto window = UI::RectTransform::Ensure(*Find(Books)).ScreenRect();
    EXPECT_GE(window.min.x, 0);
    EXPECT_LE(window.max.x, 720);
    EXPECT_GE(window.min.y, 0);
    EXPECT_LE(window.max.y, 1280);
}

}  // namespace
}  // namespace Tidewell
