/*
 * Checks that a shop item turns its booster and bonus element names into enum values, keeps the
 * lists, and throws on an unknown name.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/Game/MovesShopItem.h"

namespace Tidewell::Game {
namespace {

TEST(MovesShopItem, NamesReadAsTypesOnce) {
    MovesShopItem item;
    item.Boosters = {"Bomb", "Joker"};
    item.BonusElements = {"Police"};
    const auto& first = item.BoostersTypes();
    EXPECT_EQ(first, (std::vector<BoosterType>{BoosterType::Bomb, BoosterType::Joker}));
    // The same address shows that the list is kept between calls.
    EXPECT_EQ(&item.BoostersTypes(), &first);
    EXPECT_EQ(item.BonusElementsTypes(), (std::vector<BonusElementType>{BonusElementType::Police}));
    EXPECT_EQ(&item.BonusElementsTypes(), &item.BonusElementsTypes());
}

TEST(MovesShopItem, MisspeltNamesAreErrors) {
    MovesShopItem item;
    // Case matters, and the error comes when the types are read, not here.
    item.Boosters = {"bomb"};
    item.BonusElements = {"Tug"};
    EXPECT_THROW(item.BoostersTypes(), std::runtime_error);
    EXPECT_THROW(item.BonusElementsTypes(), std::runtime_error);
}

}  // namespace
}  // namespace Tidewell::Game
