#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/board/TextBoard.h"

namespace Tidewell::Game {
namespace {

using Testing::TextBoard;

// The ways a piece is hit, in the order of the answer strings below. The hitters lie on a board beside the
// piece as they would in play: a red chip, a roped red chip, a joker, a bomb, a police and a destroyer.
struct Hitters {
    TextBoard board{{"r R1:r J B P D"}};
    std::shared_ptr<IElement> chip = board.Element(0, 0);
    std::shared_ptr<IElement> rope = board.Element(1, 0);
    std::shared_ptr<IElement> joker = board.Element(2, 0);
    std::shared_ptr<IElement> bomb = board.Element(3, 0);
    std::shared_ptr<IElement> police = board.Element(4, 0);
    std::shared_ptr<IElement> destroyer = board.Element(5, 0);

    std::vector<RemoveElementOptions> Hits() const {
        std::vector<RemoveElementOptions> hits(12);
        hits[0].MatchID = "match";    // matched, or hit on its own
        hits[1].RecoilSource = chip;  // a chip removed beside it
        hits[2].RecoilSource = chip;  // ... by a chained hit
        hits[2].Secondary = true;
        hits[3].RecoilSource = rope;   // a roped chip removed beside it
        hits[4].RecoilSource = joker;  // a joker removed beside it
        hits[5].Source = bomb;         // in a bomb's blast
        hits[5].Secondary = true;
        hits[6].RecoilSource = chip;  // a chip beside it removed by the bomb booster
        hits[6].Booster = BoosterType::Bomb;
        hits[7].Source = police;  // run over by a police
        hits[7].Secondary = true;
        hits[8].Source = destroyer;  // run over by a destroyer
        hits[9].Source = destroyer;  // a chip beside it run over by a destroyer
        hits[9].RecoilSource = chip;
        hits[10].Disappear = true;  // leaves the board
        hits[11].Sudo = true;       // forced
        return hits;
    }
};

template <class Node>
std::string Accepted(const Node& piece, const std::vector<RemoveElementOptions>& hits) {
    std::string accepted;
    for (const auto& hit : hits) accepted += piece.CanBeRemoved(hit) ? '1' : '0';
    return accepted;
}

TEST(PieceRemoval, EachKindAcceptsTheHitsOfItsRule) {
    const Hitters hitters;
    const auto hits = hitters.Hits();
    //   hits: direct, chip, chained chip, rope, joker, blast, bomb booster, police, destroyer over, destroyer
    //   beside, disappear, forced
    const std::pair<const char*, const char*> cases[] = {
        {"r", "111111111111"},   {"J", "111111111111"},    {"B", "111111111111"},    {"P", "111111111111"},
        {"D", "111111111111"},   {"E1", "000000000011"},   {"Y1", "000000000011"},   {"F", "000000000011"},
        {"G", "000000000011"},   {"W", "000000000011"},    {"S2", "110100101001"},   {"T", "110100101011"},
        {"Nrb", "110101111011"}, {"n", "110101111011"},    {"Mr", "110101111011"},   {"m", "110101111011"},
        {"D:r", "110101111011"}, {"I", "110101011011"},    {"Z", "110101011011"},    {"A2", "110101011011"},
        {"A1", "000000000010"},  {"V2", "110101011011"},   {"V1", "110101011011"},   {"R1:r", "110001011111"},
        {"X:r", "110101011011"}, {"Xb:r", "100001011011"}, {"Xr:b", "110101011011"}, {"U2", "110101111011"},
        {"U2b", "100001011011"}, {"U2r", "110101111011"},  {"Q1", "110101111011"},   {"H1", "110101011011"},
        {"K1", "110100001011"},  {"k", "000000000000"},
    };
    for (const auto& [token, accepted] : cases) {
        const TextBoard board({token});
        EXPECT_EQ(Accepted(*board.Element(0, 0), hits), accepted) << token;
    }
}

TEST(PieceRemoval, ColouredObstaclesHitByARopeAskTheRopedChipsColour) {
    const TextBoard board({"R1:b R1:D:r R1:T Xr:p U1r"});
    const auto& box = *board.Element(3, 0);
    const auto& buoy = *board.Element(4, 0);
    const auto hitBy = [](const std::shared_ptr<IElement>& recoil) {
        RemoveElementOptions options;
        options.RecoilSource = recoil;
        return options;
    };
    EXPECT_FALSE(box.CanBeRemoved(hitBy(board.Element(0, 0))));
    EXPECT_TRUE(box.CanBeRemoved(hitBy(board.Element(1, 0))));   // through the dirt to the red chip
    EXPECT_FALSE(box.CanBeRemoved(hitBy(board.Element(2, 0))));  // a roped turtle has no colour
    EXPECT_FALSE(buoy.CanBeRemoved(hitBy(board.Element(0, 0))));
    EXPECT_TRUE(buoy.CanBeRemoved(hitBy(board.Element(1, 0))));
}

TEST(PieceRemoval, OnlyIdlePiecesAreRemoved) {
    const Hitters hitters;
    const TextBoard board({"r S2 Nr H1 X:r"});
    for (int x = 0; x < 5; ++x) {
        auto& piece = *board.Element(x, 0);
        piece.Move();
        EXPECT_EQ(Accepted(piece, hitters.Hits()), "000000000000") << x;
        piece.NotifyMoveCompleted();
        EXPECT_NE(Accepted(piece, hitters.Hits()), "000000000000") << x;
    }
    const TextBoard opened({"K1 k"});
    opened.Get<Block>(0, 0)->Opened = true;
    EXPECT_EQ(Accepted(*opened.Element(0, 0), hitters.Hits()), "000000000000");
}

TEST(PieceRemoval, OilGoesWithThePieceAboveOnlyWhenSomethingReachesIt) {
    const Hitters hitters;
    auto hits = hitters.Hits();
    RemoveElementOptions blastBeside;  // a piece beside it removed in a bomb's blast
    blastBeside.Source = hitters.bomb;
    blastBeside.RecoilSource = hitters.bomb;
    RemoveElementOptions booster;
    booster.Booster = BoosterType::Joker;
    hits.push_back(blastBeside);
    hits.push_back(booster);
    const TextBoard board({"./o"});
    auto& oil = *board.At(0, 0).Floor;
    EXPECT_EQ(Accepted(oil, hits), "01110111010111");
    oil.Remove();
    EXPECT_EQ(Accepted(oil, hits), "00000000000000");
    EXPECT_TRUE(oil.Removable());
    EXPECT_TRUE(oil.RemoveOnRemoveOver());
}

TEST(PieceRemoval, FloorsThatHitsDoNotRemoveKeepTheDefaults) {
    const TextBoard board({"./p ./s ./t2> ./u"});
    for (int x = 0; x < 4; ++x) {
        const auto& floor = *board.At(x, 0).Floor;
        EXPECT_FALSE(floor.Removable()) << x;
        EXPECT_FALSE(floor.RemoveOnRemoveOver()) << x;
    }
}

}  // namespace
}  // namespace Tidewell::Game
