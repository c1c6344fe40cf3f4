/*
 * Checks the boosters' texts and icon names, the level that opens them, and how a shop item's type
 * string becomes a booster type. The texts depend on the catalog last given to Localization::T,
 * which is shared by the whole program, so the text test sets the catalog it needs before each
 * round and leaves an empty one behind.
 */
#include "board/BoosterHelpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Localization/T.h"
#include "core/Settings/BoostShopItem.h"
#include "platform/engine/Files.h"
#include "platform/i18n/Catalog.h"

namespace Tidewell::Game {
namespace {

// The function returns a value, so it cannot use ASSERT, which needs a void function. A file that
// cannot be read marks the test as failed and the work goes on with empty bytes, at worst with an
// empty catalog.
I18n::Catalog Russian() {
    auto bytes = Engine::Files::ReadBytes(std::filesystem::path(TIDEWELL_ASSETS_DIR) / "Locale" / "ru" / "LC_MESSAGES" /
                                          "messages.mo");
    EXPECT_TRUE(bytes) << bytes.Error();
    auto catalog = I18n::Catalog::Read(bytes ? bytes.Value() : std::vector<std::uint8_t>{});
    EXPECT_TRUE(catalog) << catalog.Error();
    return catalog ? std::move(catalog).Value() : I18n::Catalog{};
}

// What one booster must show in English. The name, header and slogan are also the translation
// keys, so their spaces and line breaks count: a key that differs by one space finds no
// translation.
struct Texts {
    BoosterType type;
    const char* name;
    const char* header;
    const char* slogan;
    const char* icon;
};

const Texts boosters[] = {
    {BoosterType::Police, "Police", "Patrol Boat", "Removes a row\n of boats and other objects!", "police"},
    {BoosterType::Bomb, "Bomb", "Tug Boat", "Tug Boat removes boats\n and other objects next to it!", "bomb"},
    {BoosterType::Joker, "Joker", "Rainbow Boat", "Changes its color\n to the color of any boat!", "joker"},
};

// The English texts are the keys; a catalog translates them, the icon name never.
TEST(BoosterHelpers, TextsAreTranslatedKeysAndIconsAreNot) {
    // An empty catalog has no translations, so each lookup gives back its key, the English text.
    Localization::T::Initialize(I18n::Catalog{});
    for (const Texts& booster : boosters) {
        SCOPED_TRACE(booster.name);
        EXPECT_EQ(BoosterHelpers::GetBoosterNameByBoosterType(booster.type), booster.name);
        EXPECT_EQ(BoosterHelpers::GetBoosterHeaderTextByBoosterType(booster.type), booster.header);
        EXPECT_EQ(BoosterHelpers::GetBoosterSloganTextByBoosterType(booster.type), booster.slogan);
        EXPECT_EQ(BoosterHelpers::GetBoosterIconNameByBoosterType(booster.type), booster.icon);
    }
    const I18n::Catalog russian = Russian();
    Localization::T::Initialize(russian);
    for (const Texts& booster : boosters) {
        SCOPED_TRACE(booster.name);
        // The name must equal the catalog's own answer for its key. The header and slogan must
        // differ from the English, which a lookup that missed would return.
        EXPECT_EQ(BoosterHelpers::GetBoosterNameByBoosterType(booster.type), russian.GetString(booster.name));
        EXPECT_NE(BoosterHelpers::GetBoosterHeaderTextByBoosterType(booster.type), booster.header) << "a key";
        EXPECT_NE(BoosterHelpers::GetBoosterSloganTextByBoosterType(booster.type), booster.slogan) << "a key";
        EXPECT_EQ(BoosterHelpers::GetBoosterIconNameByBoosterType(booster.type), booster.icon);
    }
    Localization::T::Initialize(I18n::Catalog{});
}

TEST(BoosterHelpers, AnUnknownBoosterIsAProgrammingError) {
    // 3 must stay outside the known types: a booster added with that value would need another
    // number here.
    const auto unknown = static_cast<BoosterType>(3);
    for (const auto& call :
         std::vector<std::function<void()>>{[&] { (void)BoosterHelpers::GetBoosterNameByBoosterType(unknown); },
                                            [&] { (void)BoosterHelpers::GetBoosterHeaderTextByBoosterType(unknown); },
                                            [&] { (void)BoosterHelpers::GetBoosterSloganTextByBoosterType(unknown); },
                                            [&] { (void)BoosterHelpers::GetBoosterIconNameByBoosterType(unknown); }}) {
        // A try block and not EXPECT_THROW, because the message is compared as well. Each call has
        // its own, so one that does not throw is reported and the others still run.
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Unknown booster type");
        }
    }
}

// The lowest unlock level counts, in whatever order the settings list them.
TEST(BoosterHelpers, BoostersOpenAtTheLowestUnlockLevel) {
    // The lowest level, 3, stands in the middle. Taking the first entry (9) or the last (5) would
    // keep levels 3 and 4 closed and fail. Level 3 itself is already open, level 2 is not.
    const std::vector<BoosterAccessLevel> levels{{"Bomb", 9}, {"Police", 3}, {"Joker", 5}};
    const std::pair<int, bool> cases[] = {{1, false}, {2, false}, {3, true}, {4, true}, {10, true}};
    for (const auto& [level, open] : cases)
        EXPECT_EQ(BoosterHelpers::PlayerCanAccessBoosters(levels, level), open) << level;
    // The lowest of no levels must not count as 0, or level 100 would be let in.
    EXPECT_FALSE(BoosterHelpers::PlayerCanAccessBoosters({}, 100)) << "no unlock levels, nothing unlocked";
}

// The type is worked out from the string at each call, so a changed Type gives a new answer on the
// same item.
TEST(BoostShopItem, NamesItsBoosterExactly) {
    BoostShopItem item{"Joker", 90, 3};
    EXPECT_EQ(item.BoosterType(), BoosterType::Joker);
    item.Type = "Bomb";
    EXPECT_EQ(item.BoosterType(), BoosterType::Bomb);
    // Case matters: "bomb" is the icon's name, not the type's. A wrong string throws
    // runtime_error, unlike the invalid_argument that the helpers throw for an unknown enum value.
    for (const char* wrong : {"bomb", "Rocket", ""}) {
        item.Type = wrong;
        EXPECT_THROW((void)item.BoosterType(), std::runtime_error) << wrong;
    }
}

}  // namespace
}  // namespace Tidewell::Game
