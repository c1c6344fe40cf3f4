/*
 * Drives the books window by drags and presses and checks where each magic book ends up among the
 * First, Second and Battle slots. Hold writes a layout into the profile, the window is opened or
 * refreshed to show it, and after a drop Held reads the profile while SlotsShown reads the views.
 * Comparing both finds a window that shows something other than what is stored. The fixture's
 * saves and placed tell how often a drop saved and which books it announced, so a drop without
 * effect must leave both untouched.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BooksWindowFixture.h"
#include "lobby/Hero/BattleBookItemView.h"
#include "platform/ui/Image.h"

namespace Tidewell {
namespace {

using Meta::BattleBookItemView;
using Meta::BookItemView;

// The player's slots as schools, none where a slot is empty.
struct Slots {
    // The defaulted comparison covers all three slots, so one EXPECT_EQ checks a whole layout.
    std::optional<MagicSchool> first, second, battle;
    bool operator==(const Slots&) const = default;
};

// Used in failure messages, with "-" for an empty slot. Phisycal breaks out of the switch to the
// last return, which also gives a value for anything the cases don't name.
std::string Name(std::optional<MagicSchool> school) {
    if (!school) return "-";
    switch (*school) {
        case MagicSchool::Fire:
            return "Fire";
        case MagicSchool::Earth:
            return "Earth";
        case MagicSchool::Air:
            return "Air";
        case MagicSchool::Phisycal:
            break;
    }
    return "Phisycal";
}

// GoogleTest picks this operator up to print a failed comparison, for example as [Fire, -, Air]
// instead of the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Slots& slots) {
    return out << "[" << Name(slots.first) << ", " << Name(slots.second) << ", " << Name(slots.battle) << "]";
}

class BooksWindow : public Testing::BooksWindowFixture {
protected:
    static constexpr const char* First = "/UI/WindowsManager/PlayerBooksWindow/Content/Slots/First/View";
    static constexpr const char* Second = "/UI/WindowsManager/PlayerBooksWindow/Content/Slots/Second/View";
    static constexpr const char* Battle = "/UI/WindowsManager/PlayerBooksWindow/Content/Slots/Battle/View";
    static constexpr const char* Description = "/UI/WindowsManager/PlayerBooksWindow/Content/Description/Text";

    // The list entry of a school's book, in collection order.
    static std::string Entry(MagicSchool school) {
        // The name uses the school's enum number while the list goes by position, so this finds
        // the right book only as long as the collection keeps the schools in enum order.
        return std::string(Books) + "/Content/Books/Book" + std::to_string(static_cast<int>(school));
    }

    // Puts the books in the slots as the profile would hold them, each flag as the rule keeps it.
    void Hold(const Slots& slots) {
        // Every book is cleared first, or one slotted by an earlier layout would keep its flags.
        // The casts give the list a single element type for the three different members.
        for (BattleMagicBook* book : {static_cast<BattleMagicBook*>(&player->FireBookStats),
                                      static_cast<BattleMagicBook*>(&player->EarthBookStats),
                                      static_cast<BattleMagicBook*>(&player->AirBookStats)}) {
            book->IsActive = false;
            book->InBattleSlot = false;
        }
        // For an empty slot the returned null is what clears the profile's pointer. A school named
        // twice would put one book in two slots with the flag of the later call, so a layout names
        // each school at most once.
        auto put = [this](std::optional<MagicSchool> school, bool battle) -> BattleMagicBook* {
            if (!school) return nullptr;
            BattleMagicBook* book = player->GetMagicBookByType(*school);
            book->IsActive = true;
            book->InBattleSlot = battle;
            return book;
        };
        player->FirstActiveBook = put(slots.first, false);
        player->SecondActiveBook = put(slots.second, false);
        player->BattleActiveBook = put(slots.battle, true);
    }
    Slots Held() const {
        // Reads the three pointers only. IsActive and InBattleSlot are not looked at, so a test
        // that cares about them checks them itself.
        auto school = [](const BattleMagicBook* book) {
            return book ? std::optional<MagicSchool>(book->Type) : std::nullopt;
        };
        return {school(player->FirstActiveBook), school(player->SecondActiveBook), school(player->BattleActiveBook)};
    }
    // What the slot views show.
    Slots SlotsShown() {
        // The views hold items of the collection, not the player's battle books. A slotted school
        // without a collected item therefore reads as empty here, while Held still names it.
        auto school = [this](const char* path) {
            const auto& book = At<BookItemView>(path).Book();
            return book ? std::optional<MagicSchool>(book->BookType) : std::nullopt;
        };
        return {school(First), school(Second), school(Battle)};
    }
    void CloseBooks() {
        // The run afterwards lets the close finish, so the next OpenBooks in a loop doesn't meet
        // the old window at the same path.
        PopTop();
        Settle();
    }
};

TEST_F(BooksWindow, TheListShowsEveryCollectedBookTaggedByItsSchoolAndTheSlotsThePlayersBooks) {
    Hold({MagicSchool::Fire, std::nullopt, MagicSchool::Air});
    OpenBooks();
    const std::vector<std::pair<MagicSchool, std::string>> entries{
        {MagicSchool::Fire, "FireBookItem"}, {MagicSchool::Earth, "EarthBookItem"}, {MagicSchool::Air, "AirBookItem"}};
    for (const auto& [school, tag] : entries) {
        Engine::Node* entry = Find(Entry(school));
        ASSERT_NE(entry, nullptr) << tag;
        EXPECT_EQ(entry->Tag(), tag);
        EXPECT_TRUE(entry->ActiveInHierarchy());
        const auto& book = entry->GetComponent<BookItemView>()->Book();
        ASSERT_TRUE(book);
        EXPECT_EQ(book->BookType, school);
    }
    EXPECT_EQ(At<UI::Image>(Entry(MagicSchool::Air) + "/Icon").SpriteSetting().Name(), "book_Air");
    EXPECT_FALSE(Shown(std::string(Books) + "/Content/BookItemTemplate")) << "the template stays hidden";
    EXPECT_EQ(SlotsShown(), (Slots{MagicSchool::Fire, std::nullopt, MagicSchool::Air}));
    EXPECT_TRUE(Shown(std::string(First) + "/Icon"));
    EXPECT_FALSE(Shown(std::string(Second) + "/Icon")) << "an empty slot shows no icon";
    EXPECT_EQ(saves, 0) << "opening changes nothing";
}

TEST_F(BooksWindow, ASlotWhoseSchoolHasNoCollectedBookShowsEmpty) {
    // Only the collected item goes; FireBookStats stays. The profile therefore still has Fire in
    // First although the view shows nothing, and opening the window must not correct that.
    player->BookItemsCollection.erase(player->BookItemsCollection.begin());  // no fire book item
    Hold({MagicSchool::Fire, MagicSchool::Earth, std::nullopt});
    OpenBooks();
    EXPECT_EQ(SlotsShown(), (Slots{std::nullopt, MagicSchool::Earth, std::nullopt}));
    EXPECT_EQ(Held(), (Slots{MagicSchool::Fire, MagicSchool::Earth, std::nullopt}));
}

// The swap rule: a school lies in one slot at most; the displaced book goes where the dropped one came from.
TEST_F(BooksWindow, DroppingABookPlacesItAndSwapsWithTheSlotItCameFrom) {
    struct Case {
        const char* name;
        Slots before;
        MagicSchool dropped;
        const char* slot;
        Slots after;
        // Whether one save and one placement are expected, or none of either.
        bool changes;
    };
    const std::optional<MagicSchool> none;
    const MagicSchool fire = MagicSchool::Fire, earth = MagicSchool::Earth, air = MagicSchool::Air;
    // Take {earth, air, fire} with earth dropped on Battle: earth came from First, so the
    // displaced fire goes to First, giving {fire, air, earth}. In {none, air, fire} earth lies in
    // no slot, so fire has nowhere to go and leaves the slots.
    const std::vector<Case> cases{
        {"into an empty slot", {none, none, none}, fire, First, {fire, none, none}, true},
        {"the old First book leaves the slots", {earth, none, none}, fire, First, {fire, none, none}, true},
        {"Second and First swap", {earth, fire, none}, fire, First, {fire, earth, none}, true},
        {"from Battle onto an empty First empties Battle", {none, none, fire}, fire, First, {fire, none, none}, true},
        {"from Battle onto First swaps", {earth, none, fire}, fire, First, {fire, none, earth}, true},
        {"onto the slot that holds its school", {fire, none, none}, fire, First, {fire, none, none}, false},
        {"from Battle onto Second", {fire, none, earth}, earth, Second, {fire, earth, none}, true},
        {"a new battle book pushes the old one out", {none, air, fire}, earth, Battle, {none, air, earth}, true},
        {"from First onto Battle", {earth, air, fire}, earth, Battle, {fire, air, earth}, true},
        {"Battle holds its school already", {none, none, air}, air, Battle, {none, none, air}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(c.before);
        // Both are members of the fixture and still hold what the case before left in them.
        saves = 0;
        placed.clear();
        OpenBooks();
        // The drag starts at the list entry even when the school already lies in a slot. The slot
        // it came from must thus be found by school, not by where the drag began.
        DragOnto(Entry(c.dropped), c.slot);

        EXPECT_EQ(Held(), c.after);
        EXPECT_EQ(SlotsShown(), c.after) << "the slots show what the profile holds";
        EXPECT_EQ(saves, c.changes ? 1 : 0);
        if (c.changes) {
            // The announced book is compared by address, so it must be the profile's own object
            // and not a copy.
            BattleMagicBook* book = player->GetMagicBookByType(c.dropped);
            EXPECT_EQ(placed, std::vector<BattleMagicBook*>{book});
        } else {
            EXPECT_TRUE(placed.empty());
        }
        // Every slotted book is active, only the battle one in the battle slot; the rest inactive.
        for (MagicSchool school : {fire, earth, air}) {
            const BattleMagicBook* book = player->GetMagicBookByType(school);
            const bool inSlot = c.after.first == school || c.after.second == school || c.after.battle == school;
            EXPECT_EQ(book->IsActive, inSlot) << Name(school);
            // The battle flag is checked for slotted books only, because a book that has left the
            // slots may still carry its old one.
            if (inSlot) {
                EXPECT_EQ(book->InBattleSlot, c.after.battle == school) << Name(school);
            }
        }
        CloseBooks();
    }
}

TEST_F(BooksWindow, ABookPushedOutOfBattleKeepsItsBattleFlag) {
    Hold({std::nullopt, std::nullopt, MagicSchool::Fire});
    OpenBooks();
    // Earth comes from the list and lies in no slot, so Fire is pushed out altogether. Its battle
    // flag stays set, which means InBattleSlot says something only together with IsActive.
    DragOnto(Entry(MagicSchool::Earth), Battle);
    EXPECT_FALSE(player->FireBookStats.IsActive);
    EXPECT_TRUE(player->FireBookStats.InBattleSlot) << "only IsActive changes for a book leaving the slots";
    EXPECT_TRUE(player->EarthBookStats.IsActive && player->EarthBookStats.InBattleSlot);
}

TEST_F(BooksWindow, ASlotsBookDraggedOntoAnotherSlotFollowsTheSameRule) {
    Hold({MagicSchool::Fire, MagicSchool::Earth, std::nullopt});
    OpenBooks();
    // This drag starts at a slot's view and not at the list. Fire and Earth swap, and the next
    // drag takes Fire to the empty Battle slot and leaves Second empty: two changes, two saves.
    DragOnto(First, Second);
    EXPECT_EQ(Held(), (Slots{MagicSchool::Earth, MagicSchool::Fire, std::nullopt}));
    EXPECT_EQ(placed, std::vector<BattleMagicBook*>{&player->FireBookStats});
    DragOnto(Second, Battle);
    EXPECT_EQ(Held(), (Slots{MagicSchool::Earth, std::nullopt, MagicSchool::Fire}));
    EXPECT_TRUE(player->FireBookStats.InBattleSlot);
    EXPECT_EQ(saves, 2);
}

TEST_F(BooksWindow, DropsWithoutADraggedBookAndDropsOnTheListChangeNothing) {
    Hold({MagicSchool::Fire, std::nullopt, std::nullopt});
    OpenBooks();
    DragOnto(Second, First);  // the empty slot drags no book
    EXPECT_FALSE(BookItemView::MovedItemData);
    // A list entry takes no drop, so nothing is placed. MovedItemData is reached through the class
    // and not through one view, and the finished drag leaves its book there.
    DragOnto(Entry(MagicSchool::Earth), Entry(MagicSchool::Air));
    EXPECT_TRUE(BookItemView::MovedItemData) << "the last dragged book stays";
    EXPECT_EQ(Held(), (Slots{MagicSchool::Fire, std::nullopt, std::nullopt}));
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(placed.empty());
}

TEST_F(BooksWindow, ABookItemOfNoSchoolOfMagicIsNotPlaced) {
    player->BookItemsCollection.push_back(Book(MagicSchool::Phisycal, "Odd book", "No magic."));
    Hold({MagicSchool::Fire, std::nullopt, std::nullopt});
    OpenBooks();
    // The item was appended after the three schools, which makes it Book4. Emptying First before
    // finding that there is nothing to place would lose Fire, and the checks below would show it.
    DragOnto(std::string(Books) + "/Content/Books/Book4", First);
    EXPECT_EQ(Held(), (Slots{MagicSchool::Fire, std::nullopt, std::nullopt}));
    EXPECT_TRUE(player->FireBookStats.IsActive);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(placed.empty());
}

TEST_F(BooksWindow, TheDraggedCopyFollowsTheFingerLargerAndGoesAtTheEnd) {
    OpenBooks();
    UI::EventSystem& events = app->Events();
    const Render::Vector2 start = *events.ScreenPointOf(Entry(MagicSchool::Fire));
    // The events are sent one by one because the copy exists only during the drag, and a complete
    // drag would leave nothing to measure.
    events.Route({Render::PointerEvent::Type::Down, start});
    events.Route({Render::PointerEvent::Type::Move, {start.x + 30, start.y - 40}});
    events.Route({Render::PointerEvent::Type::Move, {start.x + 130, start.y - 240}});
    Engine::Node* moved = At<BookItemView>(Entry(MagicSchool::Fire)).MovedItem();
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->Parent(), Find(Books)) << "a list entry's copy lies under the window";
    EXPECT_FLOAT_EQ(moved->LocalScale().x, 1.4f);
    EXPECT_FLOAT_EQ(moved->LocalScale().y, 1.4f);
    EXPECT_EQ(At<UI::Image>(std::string(Books) + "/MovedItem").SpriteSetting().Name(), "book_Fire");
    // From over the icon, the copy moved as far as the finger since the drag began (at the first move).
    auto& rect = UI::RectTransform::Ensure(*moved);
    // The first move was at (30, -40) from the start and the last at (130, -240), so the copy
    // should have moved by (100, -200).
    const Render::Vector2 centre = rect.ScreenRect().Center();
    EXPECT_NEAR(centre.x, start.x + 100, 2);
    EXPECT_NEAR(centre.y, start.y - 200, 2);
    events.Route({Render::PointerEvent::Type::Up, {start.x + 130, start.y - 240}});
    EXPECT_EQ(BookItemView::MovedItemData->BookType, MagicSchool::Fire);
    // The copy is looked up again only after a frame has run, which gives its removal time to take
    // effect.
    app->GetRuntime().RunFrames(1);
    EXPECT_EQ(Find(std::string(Books) + "/MovedItem"), nullptr);
}

TEST_F(BooksWindow, PressingABookShowsItsNameAboveItsDescriptionUntranslated) {
    Hold({std::nullopt, std::nullopt, std::nullopt});
    // Entry 1 is the earth book. The {0} would be a placeholder to a text formatter, so finding it
    // unchanged below shows that the name is put in as it stands.
    player->BookItemsCollection[1].ItemViewName = "Earth {0} book";
    OpenBooks();
    const std::string hint = Text(Description);
    Press(Second);
    EXPECT_EQ(Text(Description), hint) << "an empty slot leaves the text";
    Press(Entry(MagicSchool::Earth));
    EXPECT_EQ(Text(Description), "<align=\"center\"><size=120%>Earth {0} book</align></size>\nShakes the ground.");
    Hold({std::nullopt, std::nullopt, MagicSchool::Air});
    // Hold changes the profile only. The open window has to be told of the new battle book, or the
    // press would meet an empty slot.
    At<Meta::PlayerBooksWindow>(Books).UpdateActiveBooks(nullptr, nullptr, player->BattleActiveBook);
    Press(Battle);
    EXPECT_EQ(Text(Description), "<align=\"center\"><size=120%>Air book</align></size>\nThree arrows of wind.");
}

TEST_F(BooksWindow, TheBattlePlateNamesThePassiveEffectOfItsSchool) {
    struct Case {
        std::optional<MagicSchool> school;
        const char* plate;
        const char* label;
    };
    const std::vector<Case> cases{{std::nullopt, "plain_halo", ""},
                                  {MagicSchool::Fire, "fire_halo", "Ignite"},
                                  {MagicSchool::Earth, "earth_halo", "Earth wave"},
                                  {MagicSchool::Air, "air_halo", "Tripple shoot"}};
    OpenBooks();
    auto& window = At<Meta::PlayerBooksWindow>(Books);
    auto& battle = At<BattleBookItemView>(Battle);
    // The window stays open and is refreshed for each case, so a plate or label left from the
    // school before would be noticed.
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.school));
        Hold({std::nullopt, std::nullopt, c.school});
        window.UpdateActiveBooks(nullptr, nullptr, player->BattleActiveBook);
        EXPECT_EQ(At<UI::Image>(std::string(Battle) + "/PassivePlate").SpriteSetting().Name(), c.plate);
        EXPECT_EQ(Text(std::string(Battle) + "/PassiveName"), c.label);
    }
    // A book of this school can't be dropped into the slot, so both getters are asked directly.
    // They answer as for an empty slot, with the plain plate and no label.
    EXPECT_EQ(battle.GetPassivePlateSprite(MagicSchool::Phisycal).Name(), "plain_halo");
    EXPECT_EQ(BattleBookItemView::GetPassivePlateLabel(MagicSchool::Phisycal), "");
}

}  // namespace
}  // namespace Tidewell
