/*
 * Tests the fixed answers that pieces give about themselves: their yes/no properties, which
 * colours they match, and whether they take an id. Pieces are made from board tokens, and the
 * properties are packed into a string of digits so that one table row describes a kind. Decorated
 * tokens such as "R1:r" show which answers come from the wrapper and which depend on the piece
 * inside.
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

// The board is a temporary that is gone when this returns, and the shared pointer alone keeps the
// piece alive. Use it only for questions that need no neighbours or slot.
std::shared_ptr<IElement> Piece(const std::string& token) { return TextBoard({token}).Element(0, 0); }

// The yes/no answers in one string, one digit each: Turns, AnimatedReveal, Removable, RemoveOnRemoveNear,
// Matching, IsReact (to a chip), IsBooster, Explosive, Falling, Moving, InstantiateNextStateImmediately.
std::string Answers(const IElement& piece) {
    const auto chip = std::make_shared<Chip>(ElementDirection::Down, ElementColor::Red, false, false);
    std::string answers;
    // The order of this list gives each digit its meaning, so a change here shifts every row of
    // the table below.
    for (const bool answer : {piece.Turns(), piece.AnimatedReveal(), piece.Removable(), piece.RemoveOnRemoveNear(),
                              piece.Matching(), piece.IsReact(chip), piece.IsBooster(), piece.Explosive(),
                              piece.Falling(), piece.Moving(), piece.InstantiateNextStateImmediately()}) {
        answers += answer ? '1' : '0';
    }
    return answers;
}

TEST(PieceAnswers, EachKindAnswersAsItsTable) {
    // Reading "P", 10100111011: it turns, is removable, reacts to a chip, is a booster, is
    // explosive and moves, but the ninth digit says it does not fall. Levels can matter too: Q1
    // does not fall and Q2 does.
    const std::pair<const char*, const char*> cases[] = {
        {"r", "11101000111"},   {"J", "10100111111"},   {"B", "10100111111"},    {"P", "10100111011"},
        {"D", "11000000011"},   {"E1", "00100000111"},  {"Y1", "00100000111"},   {"F", "11100000111"},
        {"G", "11100000111"},   {"W", "10100000111"},   {"S2", "00110000000"},   {"Nrb", "00110000111"},
        {"n", "00110000111"},   {"Mr", "00110000111"},  {"m", "00110000111"},    {"I", "00110000001"},
        {"Z", "00110000001"},   {"T", "00110000001"},   {"A2", "00110000001"},   {"A1", "00100000001"},
        {"V2", "00110000000"},  {"D:r", "01110000101"}, {"R1:r", "01101000001"}, {"R1:Z", "01110000001"},
        {"X:r", "01110000001"}, {"X:J", "01110100001"}, {"K1", "00110000000"},   {"k", "00100000000"},
        {"U2", "00110000000"},  {"U2r", "00110000000"}, {"Q1", "11110000011"},   {"Q2", "11100000111"},
        {"H1", "00110000001"},
    };
    for (const auto& [token, answers] : cases) EXPECT_EQ(Answers(*Piece(token)), answers) << token;
}

TEST(PieceAnswers, NoPieceHoldsFallingBack) {
    for (const char* token :
         {"r", "J", "B", "P", "D", "E1", "S2", "Nr", "Z", "A2", "V1", "D:r", "R2:r", "X:r", "K1", "U1", "Q2", "H1"}) {
        // This holds even for kinds that neither fall nor move themselves, such as S2 and K1.
        EXPECT_FALSE(Piece(token)->FallBlocking()) << token;
    }
}

TEST(PieceAnswers, ColouredPiecesMatchTheirColourThroughDecorators) {
    const TextBoard board({"r R1:D:r r? b X:r"});
    const auto red = board.Element(0, 0);
    EXPECT_TRUE(red->IsMatch(board.Element(1, 0)));   // a red chip in two decorators
    EXPECT_FALSE(red->IsMatch(board.Element(2, 0)));  // a hint copy matches nothing
    EXPECT_FALSE(red->IsMatch(board.Element(3, 0)));
    // A boxed chip answers no to Matching in the table above, yet it still matches by colour here,
    // so the two answers are independent.
    EXPECT_TRUE(red->IsMatch(board.Element(4, 0)));
    // The asking piece's own hint flag is not asked, and a decorator matches as what it wraps.
    EXPECT_TRUE(board.Element(2, 0)->IsMatch(red));
    EXPECT_TRUE(board.Element(1, 0)->IsMatch(red));
    EXPECT_FALSE(red->IsMatch(std::make_shared<Joker>(ElementDirection::Down, false)));
}

TEST(PieceAnswers, NumberedKindsTakeIdsAndUnnumberedOnesDoNot) {
    for (const char* token : {"r", "J", "B", "P", "D", "E1", "Y1", "F", "G", "W", "S2", "K1", "k", "Q1"}) {
        // The counter is shared by all pieces, so it is read just before the piece is made.
        // Building a board of one plain token must take exactly one id.
        const int before = BaseElement::CurrentUid;
        EXPECT_EQ(Piece(token)->Uid(), before + 1) << token;
    }
    for (const char* token : {"Nr", "n", "Mr", "m", "I", "Z", "T", "A2", "V2", "U2", "H1", "D:r", "R1:r", "X:r"}) {
        const auto piece = Piece(token);
        // For a decorator this is its own id, which stays 0 even though the chip inside is of a
        // numbered kind.
        EXPECT_EQ(piece->Uid(), 0) << token;
        EXPECT_EQ(piece->GetDirection(), ElementDirection::None) << token;
    }
}

}  // namespace
}  // namespace Tidewell::Game
