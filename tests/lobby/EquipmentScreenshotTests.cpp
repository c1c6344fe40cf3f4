// The three equipment windows as a player sees them, written off screen into the test's folder; with
// TIDEWELL_LOBBY_PNGS naming a folder, a copy goes there for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "lobby/Hero/PlayerStatWindow.h"
#include "lobby/Hero/UpgradePlayerWindow.h"
#include "platform/render/Image.h"
#include "platform/ui/EventSystem.h"
#include "tests/lobby/EquipmentWindowsFixture.h"

namespace Tidewell {
namespace {

namespace fs = std::filesystem;

using Testing::InventoryWindow;
using Testing::Item;
using Testing::StatWindow;
using Testing::UpgradeWindow;

// Adds a dressed hero to the equipment fixture, along with helpers that take a picture and find
// where a node stands in it. The layout is checked by comparing such points, so the tests hold as
// long as the order on screen does.
class EquipmentPictures : public Testing::EquipmentWindowsFixture {
protected:
    // Set in the constructor because googletest runs that before SetUp, where the scene is brought
    // up.
    EquipmentPictures() { drawn = true; }

    void SetUp() override {
        // The base comes first: it resolves the player that the lines below fill.
        EquipmentWindowsFixture::SetUp();
        player->SelfName = "Marla";
        player->FireBookStats.Arson.UpgradesCount = 2;
        EquipmentInventoryItem hat = Item("Hat_wizard", InventoryItemType::Hat, 0, true, ItemRare::epic);
        hat.Health = 20;
        hat.Armor = 1.5f;
        EquipmentInventoryItem staff = Item("Staff_oak", InventoryItemType::Staff, 6.5f, true, ItemRare::rare);
        staff.ItemViewName = "Oak staff";
        staff.AttackSpeed = 0.2f;
        staff.CritChance = 3;
        // Hat, oak staff and boots are worn. Of the two spare staffs the ember one beats the oak,
        // 9 against 6.5 damage, which lights the notice on the staff slot, and the pine one is
        // weaker.
        player->Equipment = {hat,
                             staff,
                             Item("Staff_ember", InventoryItemType::Staff, 9, false, ItemRare::legendary),
                             Item("Staff_pine", InventoryItemType::Staff, 2, false),
                             Item("Ring_copper", InventoryItemType::Ring, 1, false, ItemRare::uncommon),
                             Item("Boots_leather", InventoryItemType::Boots, 0, true)};
        // This means the boots, so they must stay last in the list above.
        player->Equipment.back().DodgeChance = 2;
        player->PromoHardCurrency = 250;
    }

    // The frame written, read back; the window's centre on screen.
    Render::Image Shot(const std::string& name) {
        // The picture goes into the test's own folder first and is copied from there, so the
        // checks read the same file with or without the variable.
        const fs::path png = data.Path() / name;
        EXPECT_TRUE(app->SaveScreenshot(png));
        if (const char* keep = std::getenv("TIDEWELL_LOBBY_PNGS")) {
            fs::create_directories(keep);
            // Overwriting lets a repeated run replace its earlier copy; without it the copy would
            // fail on an existing file.
            fs::copy_file(png, fs::path(keep) / png.filename(), fs::copy_options::overwrite_existing);
        }
        auto saved = Render::Image::Load(png);
        EXPECT_TRUE(saved);
        // A picture that can't be read has already failed the expectation, and the caller gets an
        // empty image instead of a missing value.
        return saved ? saved.Value() : Render::Image{};
    }
    // Screen points in pixels, with y growing downwards, so a smaller y is higher up. A path that
    // isn't found fails the test with its name and gives the corner 0, 0.
    Render::Vector2 At(const std::string& path) {
        auto point = UI::EventSystem::Current()->ScreenPointOf(path);
        EXPECT_TRUE(point) << path;
        return point.value_or(Render::Vector2{0, 0});
    }
};

TEST_F(EquipmentPictures, TheStatWindowShowsTheNameTheWornItemsAndTheStats) {
    Push<Meta::PlayerStatWindow>();
    Settle();
    const Render::Image frame = Shot("player-stat-window.png");
    ASSERT_EQ(frame.Width(), 720);
    // The slots on both sides of the hero, the stats below them, all inside the screen.
    EXPECT_LT(At(StatWindow + "/Content/Equipment/Hat").x, 360);
    EXPECT_GT(At(StatWindow + "/Content/Equipment/Neck").x, 360);
    EXPECT_LT(At(StatWindow + "/Content/Equipment/Boots").y, At(StatWindow + "/Content/PlayerStatsView").y);
    EXPECT_GT(At(StatWindow + "/Content/PlayerStatsView/AirBook").y, 0);
    EXPECT_LT(At(StatWindow + "/Content/PlayerStatsView/AirBook").y, 1280);
    EXPECT_TRUE(Active(StatWindow + "/Content/Equipment/Staff/Notice"));  // the ember staff is better
}

TEST_F(EquipmentPictures, TheInventoryWindowShowsTheWornStaffAmongTheStaffs) {
    Push<Meta::PlayerStatWindow>();
    Settle();
    // The inventory is opened as a player would, by pressing the staff slot, so the stat window
    // has to be up and settled first.
    Click(StatWindow + "/Content/Equipment/Staff");
    Settle();
    const Render::Image frame = Shot("player-inventory-window.png");
    ASSERT_EQ(frame.Width(), 720);
    // The name shown is the view name, not the full name "Staff_oak".
    EXPECT_EQ(Text(InventoryWindow + "/Content/Viewed/Name"), "Oak staff");
    EXPECT_TRUE(Active(InventoryWindow + "/Content/Items/Content/Item1/Worn"));
    // The last of the three staffs must still end up above the equip button.
    EXPECT_LT(At(InventoryWindow + "/Content/Items/Content/Item3").y, At(InventoryWindow + "/Content/EquipButton").y);
}

TEST_F(EquipmentPictures, TheUpgradeWindowListsThePhysicalStats) {
    auto options = std::make_shared<Meta::UpgradePlayerWindowOptions>();
    // The school is chosen through the options, so the window opens on these stats with no press
    // on a tab.
    options->SelectedSchool = MagicSchool::Phisycal;
    Push<Meta::UpgradePlayerWindow>(options);
    Settle();
    const Render::Image frame = Shot("upgrade-player-window.png");
    ASSERT_EQ(frame.Width(), 720);
    // Nine rows, the last above the window's bottom plate.
    EXPECT_LT(At(UpgradeWindow + "/Content/Rows/Row9").y, At(UpgradeWindow + "/Bottom").y);
}

}  // namespace
}  // namespace Tidewell
