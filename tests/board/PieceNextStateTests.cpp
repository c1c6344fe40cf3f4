/*
 * Tests what a piece turns into when it is hit and what a copy of it keeps. NextState is called
 * directly with options for one kind of hit, and its result is reduced to a short text that tables
 * can compare; a null result means that nothing is left in the cell. The clone tests check that a
 * copy is a separate piece of the same kind and data, and which parts it shares with the original,
 * such as a rope's wrapped element or a container's list of colours.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "tests/board/TextBoard.h"

namespace Tidewell::Game {
namespace {

using Testing::TextBoard;

// What a piece is, in the board's letters where it has one: kind, level and colour.
std::string Describe(const std::shared_ptr<IElement>& element) {
    // Checked first because the typeid at the end needs a real object, and because a null next
    // state is an expected result in the tables.
    if (!element) return "none";
    if (const auto rope = std::dynamic_pointer_cast<RopeDecorator>(element)) {
        // The wrapped element is described by the same function, so a trapped rope of level 2
        // around a red chip gives "R2t:chip 2".
        return "R" + std::to_string(rope->Level) + (rope->Trap ? "t" : "") + ":" + Describe(rope->GetElement());
    }
    // Colours appear as enum numbers; in the tables b gives 1, r gives 2 and y gives 3.
    if (const auto chip = std::dynamic_pointer_cast<Chip>(element)) return "chip " + std::to_string(int(chip->Color));
    if (const auto shell = std::dynamic_pointer_cast<Shell>(element)) return "S" + std::to_string(shell->Level);
    if (const auto volcano = std::dynamic_pointer_cast<Volcano>(element)) return "V" + std::to_string(volcano->Level);
    if (const auto satellite = std::dynamic_pointer_cast<Satellite>(element)) {
        return "A" + std::to_string(satellite->Level);
    }
    if (const auto buoy = std::dynamic_pointer_cast<Buoy>(element)) {
        return "U" + std::to_string(buoy->Level) + (buoy->Color ? " " + std::to_string(int(*buoy->Color)) : "");
    }
    if (const auto charge = std::dynamic_pointer_cast<Charge>(element)) return "Q" + std::to_string(charge->Level);
    if (const auto chest = std::dynamic_pointer_cast<Chest>(element)) return "H" + std::to_string(chest->Level);
    if (std::dynamic_pointer_cast<Container>(element)) return "N";
    if (std::dynamic_pointer_cast<ContainerDummy>(element)) return "n";
    if (std::dynamic_pointer_cast<RandomContainer>(element)) return "M";
    if (std::dynamic_pointer_cast<RandomContainerDummy>(element)) return "m";
    // The text of a type name depends on the compiler, so it must not be written into an expected
    // string. Kinds without a branch above can only be compared with another description from the
    // same build.
    return typeid(*element).name();
}

// The ways of being hit that can lead to different next states. The same piece may lose one level
// to one of them and vanish at another.
enum class Hit { Match, Beside, Blast, Police, Destroyer, Disappear };

// Sets only the fields that mark the given kind of hit and leaves the rest at their defaults. The
// hitting pieces are made loose, without a board, and those of numbered kinds take ids of their
// own.
RemoveElementOptions Options(Hit hit) {
    RemoveElementOptions options;
    switch (hit) {
        case Hit::Match:
            options.MatchID = "match";
            break;
        case Hit::Beside:
            // A neighbour's removal is told apart by RecoilSource, whereas the hits below that
            // strike the piece itself name the hitter in Source.
            options.RecoilSource = std::make_shared<Chip>(ElementDirection::Down, ElementColor::Red, false, false);
            break;
        case Hit::Blast:
            options.Source = std::make_shared<Bomb>(ElementDirection::Down, false);
            options.Secondary = true;
            break;
        case Hit::Police:
            options.Source = std::make_shared<Police>(ElementDirection::Down, false);
            break;
        case Hit::Destroyer:
            options.Source = std::make_shared<Destroyer>(ElementDirection::Down);
            break;
        case Hit::Disappear:
            options.Disappear = true;
            break;
    }
    return options;
}

TEST(PieceNextState, MultiLevelPiecesLoseALevelAndBlastsTakeDecoratorsWhole) {
    struct Case {
        const char* token;
        Hit hit;
        std::string next;
    };
    // "R2t:r" hit from beside becomes "R1:chip 2", one level lower and no longer a trap, but a
    // blast, a police or a destroyer takes rope and chip together. Not every level counts down: V1
    // and V2 turn into each other, Q1 goes up to Q2, and a chest keeps its level.
    const Case cases[] = {
        {"S3", Hit::Beside, "S2"},         {"S1", Hit::Beside, "none"},
        {"S4", Hit::Destroyer, "none"},    {"V2", Hit::Beside, "V1"},
        {"V1", Hit::Beside, "V2"},         {"V1", Hit::Disappear, "none"},
        {"A3", Hit::Beside, "A2"},         {"A2", Hit::Beside, "A1"},
        {"A1", Hit::Disappear, "none"},    {"U3", Hit::Beside, "U2"},
        {"U2b", Hit::Match, "U1 1"},       {"U1", Hit::Beside, "none"},
        {"U3", Hit::Blast, "none"},        {"U3", Hit::Destroyer, "none"},
        {"Q1", Hit::Beside, "Q2"},         {"Q2", Hit::Disappear, "none"},
        {"H1", Hit::Beside, "H1"},         {"H2", Hit::Match, "H2"},
        {"H1", Hit::Disappear, "none"},    {"R2t:r", Hit::Beside, "R1:chip 2"},
        {"R3:r", Hit::Match, "R2:chip 2"}, {"R1:r", Hit::Beside, "chip 2"},
        {"R2:r", Hit::Police, "none"},     {"R2:r", Hit::Blast, "none"},
        {"R2:r", Hit::Destroyer, "none"},  {"D:b", Hit::Beside, "chip 1"},
        {"D:b", Hit::Blast, "none"},       {"D:b", Hit::Police, "none"},
        {"D:b", Hit::Destroyer, "none"},   {"X:y", Hit::Beside, "chip 3"},
        {"Xy:y", Hit::Match, "chip 3"},    {"X:y", Hit::Police, "none"},
        {"X:y", Hit::Destroyer, "none"},   {"Nr", Hit::Beside, "N"},
        {"N", Hit::Beside, "none"},        {"Mrb", Hit::Beside, "M"},
        {"M", Hit::Beside, "none"},        {"n", Hit::Beside, "n"},
        {"n", Hit::Disappear, "none"},     {"m", Hit::Beside, "m"},
        {"m", Hit::Disappear, "none"},     {"r", Hit::Match, "none"},
        {"B", Hit::Match, "none"},         {"J", Hit::Match, "none"},
        {"P", Hit::Match, "none"},         {"K2", Hit::Beside, "none"},
        {"k", Hit::Beside, "none"},        {"T", Hit::Beside, "none"},
        {"I", Hit::Beside, "none"},        {"Z", Hit::Beside, "none"},
        {"E1", Hit::Disappear, "none"},
    };
    for (const auto& c : cases) {
        // Each case gets a new board, so no hit can affect the piece of a later row.
        const TextBoard board({c.token});
        EXPECT_EQ(Describe(board.Element(0, 0)->NextState(Options(c.hit))), c.next) << c.token;
    }
}

TEST(PieceNextState, NextStatesAreNewPiecesThatKeepWhatMatters) {
    const TextBoard board({"S3> Q1< R2:r X:g Nrb H1"});
    const auto shell = board.Get<Shell>(0, 0);
    const auto lower = std::dynamic_pointer_cast<Shell>(shell->NextState(Options(Hit::Beside)));
    EXPECT_EQ(lower->GetDirection(), ElementDirection::Right);
    // Only a greater id is asked for, not the next one, because the other pieces on the board and
    // the chip made by Options were numbered in between.
    EXPECT_GT(lower->Uid(), shell->Uid());  // numbered anew
    // The shell's replacement is not to be placed at once, in contrast to most kinds in the
    // answers table of the piece tests.
    EXPECT_FALSE(shell->InstantiateNextStateImmediately());

    const auto armed = board.Get<Charge>(1, 0)->NextState(Options(Hit::Beside));
    EXPECT_EQ(armed->GetDirection(), ElementDirection::Left);
    // An unarmed charge does not fall, so this is a change that the hit brings about, while the
    // direction is carried over.
    EXPECT_TRUE(armed->Falling());

    const auto rope = board.Get<RopeDecorator>(2, 0);
    const auto looser = std::dynamic_pointer_cast<RopeDecorator>(rope->NextState(Options(Hit::Beside)));
    EXPECT_NE(looser, rope);
    // The looser rope is a new object around the same element, not around a copy, so the chip
    // inside keeps its identity and id.
    EXPECT_EQ(looser->GetElement(), rope->GetElement());

    const auto box = board.Get<BoxDecorator>(3, 0);
    EXPECT_EQ(box->NextState(Options(Hit::Beside)), box->GetElement());  // the box opens and frees its chip

    const auto container = board.Get<Container>(4, 0);
    const auto next = std::dynamic_pointer_cast<Container>(container->NextState(Options(Hit::Beside)));
    // Comparing the pointers shows that both states use one list, so a colour struck off through
    // either is gone for both.
    EXPECT_EQ(next->Colors, container->Colors);  // one list of wanted colours for the container's whole life
    // Emptying the list has to come after the comparison above. With no wanted colour left, the
    // next hit leaves nothing.
    container->Colors->clear();
    EXPECT_EQ(container->NextState(Options(Hit::Beside)), nullptr);

    const auto chest = board.Element(5, 0);
    // The table shows that a chest's level stays the same when hit; this adds that the result is
    // nonetheless a new object.
    EXPECT_NE(chest->NextState(Options(Hit::Beside)), chest);
}

TEST(PieceClone, CopiesAreNewPiecesOfTheSameKindAndData) {
    for (const char* token : {"r>",    "b?m", "J<",   "B^",  "P>", "D<", "E2>", "Y3",  "F^",  "G<",  "W>",   "S3<",
                              "Nrb",   "n",   "Mg",   "m",   "I",  "Z",  "T",   "A2",  "V1",  "D:r", "Dt:r", "R3:r",
                              "R2t:J", "X:r", "Xb:r", "K2>", "k<", "U2", "U3b", "Q1>", "Q2<", "H2"}) {
        const TextBoard board({token});
        const auto original = board.Element(0, 0);
        const auto copy = original->Clone();
        // The loop reads through the copy from here on, so a null one has to end the test at once.
        ASSERT_NE(copy, nullptr) << token;
        EXPECT_NE(copy, original) << token;
        EXPECT_EQ(typeid(*copy), typeid(*original)) << token;
        EXPECT_EQ(copy->GetDirection(), original->GetDirection()) << token;
        EXPECT_EQ(copy->GetSlot(), nullptr) << token;  // a copy lies nowhere until placed
        // Unnumbered kinds have id 0 in the original and in the copy, so a strict comparison would
        // fail for them.
        if (original->Uid() != 0) {
            EXPECT_GT(copy->Uid(), original->Uid()) << token;
        }

        // A copy is a piece of its own: what happens to the original leaves it alone.
        original->Move();
        // Rope copies wrap the same element as their original, so this also shows that being busy,
        // like being removed below, is kept by the wrapper and not read from the shared element.
        EXPECT_TRUE(copy->NotBusy()) << token;
        original->Remove();
        EXPECT_FALSE(copy->Removed()) << token;
        // Only the first letter is compared, since the rest may rightly differ: "R2t:J" is copied
        // without its trap mark, which changes the text after the level.
        EXPECT_EQ(Describe(copy).substr(0, 1), Describe(original).substr(0, 1)) << token;
    }
}

TEST(PieceClone, CopiesKeepLevelsColoursAndMarksButNeverHintsOrTraps) {
    const TextBoard board({"b?m J? B? P? R2t:r Dt:r Xg:y U3b S3 Q2 K2 Nrb E2"});
    const auto chip = std::dynamic_pointer_cast<Chip>(board.Element(0, 0)->Clone());
    EXPECT_EQ(chip->Color, ElementColor::Blue);
    EXPECT_TRUE(chip->Hint);  // a chip's copy is as it was
    EXPECT_TRUE(chip->Mark);
    // The boosters drop the hint that a chip's copy keeps, so a copied hint piece behaves
    // differently by kind.
    EXPECT_FALSE(std::dynamic_pointer_cast<Joker>(board.Element(1, 0)->Clone())->Hint);
    EXPECT_FALSE(std::dynamic_pointer_cast<Bomb>(board.Element(2, 0)->Clone())->Hint);
    EXPECT_FALSE(std::dynamic_pointer_cast<Police>(board.Element(3, 0)->Clone())->Hint);

    const auto rope = board.Get<RopeDecorator>(4, 0);
    const auto ropeCopy = std::dynamic_pointer_cast<RopeDecorator>(rope->Clone());
    EXPECT_EQ(ropeCopy->Level, 2);
    EXPECT_FALSE(ropeCopy->Trap);
    EXPECT_EQ(ropeCopy->GetElement(), rope->GetElement());  // it wraps the same element
    const auto dirt = board.Get<DirtDecorator>(5, 0);
    // Dirt loses its trap mark in the same way as the rope above.
    EXPECT_FALSE(std::dynamic_pointer_cast<DirtDecorator>(dirt->Clone())->Trap);
    const auto box = std::dynamic_pointer_cast<BoxDecorator>(board.Element(6, 0)->Clone());
    EXPECT_EQ(box->Color, ElementColor::Green);

    // Level 3, then colour number 1 for blue.
    EXPECT_EQ(Describe(board.Element(7, 0)->Clone()), "U3 1");
    EXPECT_EQ(Describe(board.Element(8, 0)->Clone()), "S3");
    EXPECT_EQ(Describe(board.Element(9, 0)->Clone()), "Q2");  // an armed charge stays armed
    EXPECT_EQ(std::dynamic_pointer_cast<Block>(board.Element(10, 0)->Clone())->Level, 2);
    const auto container = board.Get<Container>(11, 0);
    // A copied container shares the original's list of colours, so striking one off through the
    // copy also changes the original.
    EXPECT_EQ(std::dynamic_pointer_cast<Container>(container->Clone())->Colors, container->Colors);
    EXPECT_EQ(std::dynamic_pointer_cast<Escort>(board.Element(12, 0)->Clone())->Level, 2);

    // A level, unlike that list, is a plain value of each piece: lowering the copy to 1 must leave
    // the original at 3.
    auto shellCopy = std::dynamic_pointer_cast<Shell>(board.Element(8, 0)->Clone());
    shellCopy->Level = 1;
    EXPECT_EQ(board.Get<Shell>(8, 0)->Level, 3);
}

TEST(PieceClone, FloorCopiesKeepTheirData) {
    const TextBoard board({"./o ./p ./s ./t3< ./u"});
    for (int x = 0; x < 5; ++x) {
        const auto& floor = board.At(x, 0).Floor;
        const auto copy = floor->Clone();
        ASSERT_NE(copy, nullptr) << x;
        EXPECT_NE(copy, floor) << x;
        EXPECT_EQ(typeid(*copy), typeid(*floor)) << x;
        // Every floor on this board takes an id, so no exception for 0 is needed as with the
        // pieces.
        EXPECT_GT(copy->Uid(), floor->Uid()) << x;
    }
    const auto strip = std::dynamic_pointer_cast<Strip>(board.At(3, 0).Floor->Clone());
    EXPECT_EQ(strip->Level, 3);
    // The token "t3<" gives no number after its direction, which makes it a single lane, three
    // cells long and running left.
    EXPECT_EQ(strip->Size, 1);
    EXPECT_EQ(strip->Direction, ElementDirection::Left);
}

}  // namespace
}  // namespace Tidewell::Game
