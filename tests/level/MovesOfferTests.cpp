// Which shop entry and which store product an out-of-moves offer sells at each attempt.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Purchasing/StoreProduct.h"
#include "level/Commands/MovesOffer.h"
#include "tests/board/TextBoard.h"

namespace Tidewell::Game {
namespace {

// Only the id matters to the choice of product, so the other prototype fields keep their defaults
// apart from the type.
std::shared_ptr<Purchasing::StoreProduct> Product(const std::string& id) {
    Purchasing::StoreProductPrototype prototype;
    prototype.ID = id;
    prototype.Type = "Moves";
    return std::make_shared<Purchasing::StoreProduct>(prototype);
}

// The attempt counts from zero and is held at the last index: with two entries, attempt 2 uses
// index 1 and gives 7 moves. An empty list gives null.
TEST(MovesOffer, TheEntryOfAnAttemptStopsAtTheLastOne) {
    std::vector<MovesShopItem> items(2);
    items[0].Moves = 5;
    items[1].Moves = 7;
    EXPECT_EQ(MovesOffer::ShopItemOfAttempt(items, 0)->Moves, 5);
    EXPECT_EQ(MovesOffer::ShopItemOfAttempt(items, 1)->Moves, 7);
    EXPECT_EQ(MovesOffer::ShopItemOfAttempt(items, 2)->Moves, 7) << "the third purchase of a two-entry list";
    EXPECT_EQ(MovesOffer::ShopItemOfAttempt({}, 0), nullptr);
}

TEST(MovesOffer, TheProductIsTheAttemptsElseTheGreatestIdElseNone) {
    // The list is out of order on purpose of the check: taking the last element instead of the
    // greatest id would give "..._2".
    const std::vector<std::shared_ptr<Purchasing::StoreProduct>> products{Product("brinecastle_direct_moves_1"),
                                                                          Product("brinecastle_direct_moves_3"),
                                                                          Product("brinecastle_direct_moves_2")};
    struct Case {
        int purchases;
        std::string id;
    };
    // Ids end in the purchase count plus one: 0 purchases finds "..._1" and 2 finds "..._3". After
    // 3 purchases "..._4" is not in the list, so the greatest id is used.
    for (const Case& c : std::vector<Case>{{0, "brinecastle_direct_moves_1"},
                                           {2, "brinecastle_direct_moves_3"},
                                           {3, "brinecastle_direct_moves_3"},
                                           {9, "brinecastle_direct_moves_3"}}) {
        SCOPED_TRACE(c.purchases);
        EXPECT_EQ(MovesOffer::ProductOfAttempt(products, c.purchases)->ID(), c.id);
    }
    // In text order "..._9" is greater than "..._10".
    EXPECT_EQ(
        MovesOffer::ProductOfAttempt({Product("brinecastle_direct_moves_10"), Product("brinecastle_direct_moves_9")}, 0)
            ->ID(),
        "brinecastle_direct_moves_9");
    EXPECT_EQ(MovesOffer::ProductOfAttempt({}, 0), nullptr);
}

TEST(MovesOffer, AFreeEmitterIsAnEmitterCellWithoutAPiece) {
    // In the drawing a star marks an emitter and a letter after it the piece on it. The second
    // board still has an empty cell, but it is no emitter, so it does not count.
    EXPECT_TRUE(MovesOffer::HasFreeEmitter(*Testing::TextBoard({"*r * .", "r b g"}).Field));
    EXPECT_FALSE(MovesOffer::HasFreeEmitter(*Testing::TextBoard({"*r *b .", "r b g"}).Field));
    EXPECT_FALSE(MovesOffer::HasFreeEmitter(*Testing::TextBoard({". . .", "r b g"}).Field));
}

}  // namespace
}  // namespace Tidewell::Game
