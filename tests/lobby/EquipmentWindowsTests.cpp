/*
 * Opens the stat, inventory and upgrade windows in a test scene, clicks nodes by path and checks
 * three things: what the window draws, what the player object holds and what was stored. Fixture
 * lists carry the evidence between steps: events takes short texts such as "save" and "equip" in
 * the order they happen, pushes takes the windows asked for. Table tests run all their rows on one
 * scene and one player, so a row sets its own equipment or coins first and ends with CloseAll().
 * Settle() stands between opening or closing a window and reading it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game_ui/SpellInfoWindow.h"
#include "lobby/Hero/PlayerInventoryWindow.h"
#include "lobby/Hero/PlayerInventoryWindowOptions.h"
#include "lobby/Hero/PlayerStatWindow.h"
#include "lobby/Hero/UpgradePlayerWindow.h"
#include "lobby/LobbySignals.h"
#include "tests/lobby/EquipmentWindowsFixture.h"

namespace Tidewell {
namespace {

using Testing::InventoryWindow;
using Testing::Item;
using Testing::StatWindow;
using Testing::UpgradeWindow;

// These prefixes end in a slash, so a test appends the node's name directly, as in Slots +
// "Ring/Notice". Items and Viewed both lie in the inventory window: the list to pick from, and the
// panel that shows the picked item.
const std::string Slots = StatWindow + "/Content/Equipment/";
const std::string Items = InventoryWindow + "/Content/Items/Content/";
const std::string Viewed = InventoryWindow + "/Content/Viewed/";
const std::string Rows = UpgradeWindow + "/Content/Rows/";

// Adds the ways to open each window and to put the scene back between the rows of a table.
// Everything is reached through clicks and pushes, so the tests depend on node paths in the
// layouts.
class EquipmentWindows : public Testing::EquipmentWindowsFixture {
protected:
    void OpenStats() {
        Push<Meta::PlayerStatWindow>();
        Settle();
    }
    // The stat window, then the inventory of a slot pressed there.
    void OpenSlot(const std::string& slot) {
        OpenStats();
        Click(Slots + slot);
        Settle();
        // A failed ASSERT leaves this helper only; the calling test carries on with its next line.
        // The slot's name in the message tells which row it was.
        ASSERT_TRUE(Active(InventoryWindow)) << slot;
    }
    void OpenUpgrades(MagicSchool school) {
        // The window refuses to open without its options, as the last test checks, so the school
        // has to be passed with the push.
        auto options = std::make_shared<Meta::UpgradePlayerWindowOptions>();
        options->SelectedSchool = school;
        Push<Meta::UpgradePlayerWindow>(options);
        Settle();
    }
    // Pops from the top until the stack is empty, settling after each pop so that a window beneath
    // can come back before it is popped in its turn. The two lists are cleared last: whatever
    // closing the windows records is dropped too, and the next row starts from empty lists.
    void CloseAll() {
        while (!Manager().StackTypes().empty()) {
            PopTop();
            Settle();
        }
        events.clear();
        pushes.clear();
    }
    // The worn flags in the order of player->Equipment, so an expected list such as {false, true,
    // true} is read by position and not by name.
    std::vector<bool> Worn() {
        std::vector<bool> worn;
        for (const EquipmentInventoryItem& item : player->Equipment) worn.push_back(item.IsEquipped);
        return worn;
    }
    // The same flags for a list that is not the player's own, such as the stored one, which lets
    // one expected vector check both.
    static std::vector<bool> WornOf(const std::vector<EquipmentInventoryItem>& items) {
        std::vector<bool> worn;
        for (const EquipmentInventoryItem& item : items) worn.push_back(item.IsEquipped);
        return worn;
    }
    static std::string WithBonus(const StatFloatProperty& base, float bonus) {
        // Summing on a copy leaves the player's stat untouched, and its ToString() gives the text
        // in the stat's own format, so the expectation holds no formatting of its own.
        StatFloatProperty summed = base;
        summed.Value += bonus;
        return summed.ToString();
    }
};

TEST_F(EquipmentWindows, EquippingWearsOnlyTheChosenItemOfItsTypeThenSavesAndAnnounces) {
    struct Case {
        const char* name;
        bool firstRingWorn;
        const char* pressed;  // the list's item to equip
        // One flag for each entry of Equipment, not of the list on screen. {false, true, true}
        // means copper taken off, the neck left alone, silver put on.
        std::vector<bool> worn;
    };
    // The rings are the first and third items; the worn neck between them is of another type.
    const std::vector<Case> cases{
        {"another ring while one is worn", true, "Item2", {false, true, true}},
        {"the worn ring again", true, "Item1", {true, true, false}},
        {"a ring while none is worn", false, "Item2", {false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole list is replaced in each row, so flags changed by the row before do not carry
        // over.
        player->Equipment = {Item("Ring_copper", InventoryItemType::Ring, 4, c.firstRingWorn),
                             Item("Neck_amber", InventoryItemType::Neck, 2, true),
                             Item("Ring_silver", InventoryItemType::Ring, 6)};
        // The Ring slot lists rings only, so its "Item2" is the silver ring, the third entry of
        // Equipment.
        OpenSlot("Ring");
        EXPECT_EQ(Active(Items + "Item1/Worn"), c.firstRingWorn);
        Click(Items + c.pressed);
        Click(InventoryWindow + "/Content/EquipButton");

        // The order counts: the save comes before the announcement. Pressing the button on the
        // ring already worn still does both.
        EXPECT_EQ(events, (std::vector<std::string>{"save", "equip"}));
        EXPECT_EQ(Worn(), c.worn);
        // Reads back what was saved, which shows that the flags were changed before the save and
        // not after it.
        EXPECT_EQ(WornOf(StoredEquipment()), c.worn);
        // The marks follow; the window stays open on its selection.
        const bool second = std::string(c.pressed) == "Item2";
        EXPECT_EQ(Active(Items + "Item1/Worn"), !second);
        EXPECT_EQ(Active(Items + "Item2/Worn"), second);
        EXPECT_TRUE(Active(InventoryWindow));
        EXPECT_EQ(Text(Viewed + "Name"), second ? "Ring_silver" : "Ring_copper");
        CloseAll();
    }
}

TEST_F(EquipmentWindows, ASlotTellsOfABetterItemOfItsTypeByAttackDamage) {
    struct Case {
        const char* name;
        std::vector<EquipmentInventoryItem> rings;
        bool notice;
    };
    const auto ring = [](float damage, bool worn) { return Item("Ring", InventoryItemType::Ring, damage, worn); };
    const std::vector<Case> cases{
        {"no ring", {}, false},
        {"a ring owned, none worn", {ring(0, false)}, true},
        {"the worn ring within 0.1 of the best", {ring(10, true), ring(10.05f, false)}, false},
        {"a ring better by more than 0.1", {ring(10, true), ring(10.5f, false)}, true},
        {"the best worn ring counts", {ring(3, true), ring(12, true), ring(11, false)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->Equipment = c.rings;
        OpenStats();
        EXPECT_EQ(Active(Slots + "Ring/Notice"), c.notice);
        // A better ring must not light the slot of another type.
        EXPECT_FALSE(Active(Slots + "Neck/Notice"));
        CloseAll();
    }

    // The notices follow every equip notice while the window is open.
    player->Equipment = {ring(10, true), ring(10.5f, false)};
    OpenStats();
    ASSERT_TRUE(Active(Slots + "Ring/Notice"));
    // Setting the flag directly tells the window nothing; the signal does. No frame runs before
    // the check, so the slot has to update inside Fire(). The best worn ring is then the 10.5 one,
    // equal to the best owned.
    player->Equipment[1].IsEquipped = true;
    Scene().Resolve<Meta::EquipItemSignal>()->Fire();
    EXPECT_FALSE(Active(Slots + "Ring/Notice"));
}

TEST_F(EquipmentWindows, AnEmptySlotOpensItsTypeWithTheEmptyIconAndNothingToEquip) {
    struct Case {
        const char* slot;
        InventoryItemType type;
        const char* icon;
    };
    const std::vector<Case> cases{
        {"Hat", InventoryItemType::Hat, "icon_head_empty"},
        {"Roba", InventoryItemType::Roba, "icon_chest_empty"},
        {"Boots", InventoryItemType::Boots, "icon_legs_empty"},
        {"Staff", InventoryItemType::Staff, "icon_weapon_empty"},
        {"Ring", InventoryItemType::Ring, "icon_ring_empty"},
        {"Neck", InventoryItemType::Neck, "icon_neck_empty"},
    };
    // One item of another type keeps the player's equipment from being empty, so an empty list in
    // the options shows that items are picked by type.
    player->Equipment = {Item("Boots_leather", InventoryItemType::Boots, 1)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        if (c.type == InventoryItemType::Boots) continue;  // the one type with an item
        OpenSlot(c.slot);
        // Needed before back(), which must not be called on an empty vector. The newest push is
        // the inventory, opened after the stat window.
        ASSERT_FALSE(pushes.empty());
        // The cast gives null when the options are of another type, so the next line checks it
        // before anything is read through it.
        auto options = std::dynamic_pointer_cast<Meta::PlayerInventoryWindowOptions>(pushes.back().options);
        ASSERT_TRUE(options);
        EXPECT_EQ(options->ItemsType, c.type);
        EXPECT_TRUE(options->Items.empty());
        EXPECT_EQ(Sprite(Slots + c.slot + "/Icon"), c.icon);
        EXPECT_EQ(Sprite(Viewed + "Background/Item"), c.icon);
        EXPECT_EQ(Sprite(Viewed + "Background"), "item_slot_empty");
        EXPECT_FALSE(Interactable(InventoryWindow + "/Content/EquipButton"));
        for (Engine::Node* row : Find(Viewed + "ItemStatsView")->Children()) EXPECT_FALSE(row->ActiveSelf());
        // Clicks the disabled button all the same, to show that nothing is saved or announced.
        Click(InventoryWindow + "/Content/EquipButton");
        EXPECT_TRUE(events.empty());
        CloseAll();
    }
}

TEST_F(EquipmentWindows, ItemsNoneWornShowTheEmptyIconUntilOneIsPickedThenItsStats) {
    // 6.46 is drawn with one decimal as 6.5. The Armor row stays hidden further down, since this
    // item gives none.
    EquipmentInventoryItem rare = Item("Staff_oak", InventoryItemType::Staff, 6.46f, false, ItemRare::rare);
    rare.ItemViewName = "Oak staff";
    rare.CritChance = 0.04f;  // shows as 0, but above 0: its row shows
    player->Equipment = {Item("Staff_pine", InventoryItemType::Staff, 2), rare};
    OpenSlot("Staff");
    EXPECT_EQ(Sprite(Viewed + "Background/Item"), "icon_weapon_empty");
    EXPECT_EQ(Sprite(Viewed + "Background"), "item_slot_empty");
    // Unlike in an empty slot, the button is enabled as soon as the list holds an item, even with
    // none selected. The click below must then do nothing by itself.
    EXPECT_TRUE(Interactable(InventoryWindow + "/Content/EquipButton"));
    Click(InventoryWindow + "/Content/EquipButton");  // nothing selected yet
    EXPECT_TRUE(events.empty());

    Click(Items + "Item2");
    EXPECT_EQ(Sprite(Viewed + "Background/Item"), "Staff_oak");
    EXPECT_EQ(Sprite(Viewed + "Background"), "rare_action");
    EXPECT_EQ(Sprite(Items + "Item2/Frame"), "item_selection_gold");
    EXPECT_EQ(Text(Viewed + "Name"), "Oak staff");
    EXPECT_TRUE(Active(Viewed + "ItemStatsView/AttackDamage"));
    EXPECT_EQ(Text(Viewed + "ItemStatsView/AttackDamage/Value"), "6.5");
    EXPECT_TRUE(Active(Viewed + "ItemStatsView/CritChance"));
    EXPECT_EQ(Text(Viewed + "ItemStatsView/CritChance/Value"), "0");
    EXPECT_FALSE(Active(Viewed + "ItemStatsView/Armor"));

    // Another pick moves the selection frame.
    Click(Items + "Item1");
    EXPECT_EQ(Sprite(Items + "Item1/Frame"), "item_selection_gold");
    EXPECT_EQ(Sprite(Items + "Item2/Frame"), "");  // the frame has no picture of its own
    EXPECT_FALSE(Active(Viewed + "ItemStatsView/CritChance"));
    Click(InventoryWindow + "/Content/EquipButton");
    EXPECT_EQ(events, (std::vector<std::string>{"save", "equip"}));
    // Only the last pick counts: the oak staff was selected first, but the pine one is worn.
    EXPECT_EQ(Worn(), (std::vector<bool>{true, false}));
}

TEST_F(EquipmentWindows, TheStatWindowShowsTheNewItemAndStatsOnceTheInventoryCloses) {
    player->SelfName = "Marla";
    player->FireBookStats.Arson.UpgradesCount = 2;
    player->AirBookStats.TripleShootChance.UpgradesCount = 1;
    player->Equipment = {Item("Ring_of_might", InventoryItemType::Ring, 5)};
    // Both texts are taken before any window opens, so equipping the ring cannot change what they
    // are compared with.
    const std::string before = player->Stats.AttackDamage.ToString();
    const std::string after = WithBonus(player->Stats.AttackDamage, 5);
    OpenStats();
    EXPECT_EQ(Text(StatWindow + "/Content/Nick"), "Marla");
    // The books show 10 for each upgrade here: 2 fire upgrades give 20, 1 air upgrade gives 10,
    // none gives 0.
    EXPECT_EQ(Text(StatWindow + "/Content/PlayerStatsView/FireBook/Value"), "20");
    EXPECT_EQ(Text(StatWindow + "/Content/PlayerStatsView/AirBook/Value"), "10");
    EXPECT_EQ(Text(StatWindow + "/Content/PlayerStatsView/EarthBook/Value"), "0");
    EXPECT_EQ(Text(StatWindow + "/Content/PlayerStatsView/AttackDamage/Value"), before);
    EXPECT_EQ(Sprite(Slots + "Ring/Icon"), "icon_ring_empty");

    Click(Slots + "Ring");
    Settle();
    Click(Items + "Item1");
    Click(InventoryWindow + "/Content/EquipButton");
    // The inventory's hero panel keeps the values of its opening.
    EXPECT_EQ(Text(InventoryWindow + "/Content/PlayerStatsView/AttackDamage/Value"), before);
    // The stat window is hidden while the inventory is open, so its icon and numbers are checked
    // after it returns.
    EXPECT_FALSE(Active(StatWindow));

    Click(InventoryWindow + "/CloseButton");
    Settle();
    ASSERT_TRUE(Active(StatWindow));
    EXPECT_EQ(Sprite(Slots + "Ring/Icon"), "Ring_of_might");
    EXPECT_EQ(Text(StatWindow + "/Content/PlayerStatsView/AttackDamage/Value"), after);
    // The only ring owned is now worn, so nothing better is left to point out.
    EXPECT_FALSE(Active(Slots + "Ring/Notice"));
}

// A price of 12.6 is shown and charged as 13. With 12 coins the purchase is refused, although 12
// would cover the price cut down to a whole number; with 13 coins 1 is left. A price that is no
// number must refuse too, leaving coins, count and value as they were.
TEST_F(EquipmentWindows, AnUpgradeShowsItsPriceRoundedTakesItCutAndIsRefusedWhenShort) {
    struct Case {
        float price;
        int coins;
        bool bought;
        int left;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases{
        {12.6f, 12, false, 12, {}},
        {12.6f, 13, true, 1, {"save", "coins 1"}},
        {std::numeric_limits<float>::quiet_NaN(), 13, false, 13, {}},  // a price that is no number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.price) + " for " + std::to_string(c.coins));
        StatFloatProperty& damage = player->Stats.AttackDamage;
        damage.UpgradesCount = 0;
        damage.StartPrice = c.price;
        // Without growth the next upgrade costs the same, so the price text can be compared before
        // and after the click in every row.
        damage.UpgradePriceModifler = 0;
        // Read anew in each row: the rows share one player, and the count is reset above but Value
        // is not, so the last row starts from the value bought in the second.
        const float start = damage.Value;
        player->PromoHardCurrency = c.coins;
        player->RealHardCurrency = 0;
        OpenUpgrades(MagicSchool::Phisycal);
        EXPECT_EQ(Text(Rows + "Row1/Name"), damage.Name);
        const std::string price = Text(Rows + "Row1/BuyButton/Price");
        // The text for a price that is no number is not pinned down; the end of the row only
        // checks that it did not change.
        if (!std::isnan(c.price)) {
            EXPECT_EQ(price, "13");
        }

        Click(Rows + "Row1/BuyButton");
        EXPECT_EQ(player->HardCurrency(), c.left);
        EXPECT_EQ(damage.UpgradesCount, c.bought ? 1 : 0);
        EXPECT_EQ(events, c.events);
        if (c.bought) {
            EXPECT_NE(damage.Value, start);
            EXPECT_EQ(Text(Rows + "Row1/ValueArea/Value"), damage.ToString());
            auto stored = Stored();
            ASSERT_TRUE(stored);
            EXPECT_EQ(stored->Stats.AttackDamage.UpgradesCount, 1);
            // Adds both kinds of coins, so the check does not depend on which of them was charged.
            EXPECT_EQ(stored->PromoHardCurrency + stored->RealHardCurrency, 1);
        } else {
            EXPECT_EQ(damage.Value, start);
        }
        EXPECT_EQ(Text(Rows + "Row1/BuyButton/Price"), price);
        CloseAll();
    }
}

TEST_F(EquipmentWindows, OnlyThePhysicalDamageRowCarriesTheTutorialTag) {
    struct Case {
        MagicSchool school;
        std::size_t rows;
        std::vector<std::string> tagged;
    };
    // The expected row counts come from the player's own property lists, so a stat added there
    // does not break the table.
    const std::vector<Case> cases{
        {MagicSchool::Phisycal, player->Stats.GetProperties().size(), {"Row1"}},
        {MagicSchool::Fire, player->FireBookStats.GetProperties().size(), {}},
        {MagicSchool::Earth, player->EarthBookStats.GetProperties().size(), {}},
        {MagicSchool::Air, player->AirBookStats.GetProperties().size(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.school));
        OpenUpgrades(c.school);
        std::vector<std::string> tagged;
        std::size_t rows = 0;
        for (Engine::Node* row : Find(UpgradeWindow + "/Content/Rows")->Children()) {
            ++rows;
            if (row->Tag() == "DamageUpgradeButton") tagged.push_back(row->Name());
        }
        // Guards the next check, which would also pass if both the window and the property list
        // were empty.
        EXPECT_GT(rows, 0u);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(tagged, c.tagged);
        // The template lies outside Rows and would be missed by the loop. If it carried the tag, a
        // search by tag could find it instead of the real row.
        EXPECT_FALSE(Find(UpgradeWindow + "/Content/Row")->Tag() == "DamageUpgradeButton");  // the template
        CloseAll();
    }
    // Ties the tagged row to its stat: the loop above shows that Row1 has the tag, this shows that
    // Row1 is attack damage.
    OpenUpgrades(MagicSchool::Phisycal);
    EXPECT_EQ(Text(Rows + "Row1/Name"), player->Stats.AttackDamage.Name);
}

TEST_F(EquipmentWindows, TheHelpButtonOpensTheDescriptionButNotDuringATutorial) {
    OpenUpgrades(MagicSchool::Phisycal);
    // Opening the upgrade window was itself a push; clearing the list lets the check below mean
    // "nothing new".
    pushes.clear();
    State().TutorialInProgress = true;
    Click(Rows + "Row1/HelpButton");
    Settle();
    EXPECT_TRUE(pushes.empty());
    // The one window left on the stack is the upgrade window itself.
    EXPECT_EQ(Manager().StackTypes().size(), 1u);

    State().TutorialInProgress = false;
    Click(Rows + "Row1/HelpButton");
    Settle();
    ASSERT_TRUE(Active("/UI/WindowsManager/SpellInfoWindow"));
    EXPECT_EQ(Text("/UI/WindowsManager/SpellInfoWindow/Content/Description"), player->Stats.AttackDamage.Description);
}

TEST_F(EquipmentWindows, AnUpgradeWindowOpenedWithoutItsOptionsIsAProgrammingError) {
    // Pushes with no options at all. EXPECT_THROW also accepts types derived from
    // std::logic_error.
    EXPECT_THROW(Push<Meta::UpgradePlayerWindow>(), std::logic_error);
}

}  // namespace
}  // namespace Tidewell
