/*
 * Drives whole turns from drawn start positions and compares the board, the score, the result and
 * the leftover counters once nothing moves. Cases() is a table, and the one test builds a new
 * BoardPlay for each entry, starts the level, lets it settle, applies setUp and then makes the
 * launches in order, settling after each. Boards are drawn top row first while y counts from the
 * bottom, so {0, 4} is the top left cell of a five-row board. What the joker signal reports
 * travels to the checks through jokerColors.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/Elements/Pieces/Escort.h"
#include "board/Elements/Pieces/Joker.h"
#include "board/Tasks/FreeFloorStripsTask.h"
#include "board/Tasks/FreeFloorTilesTask.h"
#include "tests/board/BoardPlay.h"

namespace Tidewell::Game {
namespace {

using Testing::BoardPlay;
using Testing::PlayResult;
using Texts = std::vector<std::string>;

// One launch on a drawn board, played to rest through the whole turn.
struct Case {
    std::string name;
    Texts rows;
    // An empty colour leaves the generator alone; the cases that use it put a booster in the
    // garage first, and that is what gets launched.
    std::vector<std::pair<Render::Vector2Int, std::optional<ElementColor>>> launches;  // each with its colour
    // May be null, as may check; the test tests both before calling.
    std::function<void(BoardPlay&)> setUp;                                             // once the level has started
    Texts after;                                                                       // the pieces at rest
    int score = 0;
    // None stands for an undecided level, and the test then also demands that Finished is false.
    PlayResult result = PlayResult::None;
    std::function<void(const BoardPlay&)> check;  // anything else
    // Entry i belongs to launch i. The list may be shorter than the launches, and those without an
    // entry are not compared.
    std::vector<Texts> between;                   // the pieces at rest after each launch but the last, if given
};

// Kept outside Case because check receives nothing but the board. It is shared by all the cases,
// so the test empties it before each one.
std::vector<std::optional<ElementColor>> jokerColors;

// Built on the first call and kept for the program's life, so the returned reference stays valid.
const std::vector<Case>& Cases() {
    // The first case traced: the red chip lands at (0, 1) beside two reds and the three score 3 *
    // 20 = 60. The two blues above then fall to y = 1 next to the other two, and these four score
    // 4 * 30, doubled as the second match of the move, 240. The total is 300.
    static const std::vector<Case> cases{
        {"a match of three, then the fall makes one of four: the second scores twice",
         {
             "*  *  *  *  *",
             ".  .  .  .  .",
             ".  b  b  .  .",
             ".  r  r  b  b",
             "g  y  o  y  o",
         },
         {{{0, 4}, ElementColor::Red}},
         nullptr,
         {
             ".  .  .  .  .",
             ".  .  .  .  .",
             ".  .  .  .  .",
             ".  .  .  .  .",
             "g  y  o  y  o",
         },
         3 * 20 + 4 * 30 * 2,
         PlayResult::None,
         nullptr,
         {}},
        {"a launched joker takes the colour of the two chips under it and they match",
         {
             "*  .  .",
             ".  .  .",
             "r  .  .",
             "r  y  b",
         },
         {{{0, 3}, std::nullopt}},
         [](BoardPlay& play) { play.game->GarageBooster = BoosterType::Joker; },
         {
             ".  .  .",
             ".  .  .",
             ".  .  .",
             ".  y  b",
         },
         3 * 20,
         PlayResult::None,
         [](const BoardPlay& play) {
             // Exactly one entry: the joker picked its colour once, from the reds at (0, 1) and
             // (0, 0) under its landing cell (0, 2).
             EXPECT_EQ(jokerColors, (std::vector<std::optional<ElementColor>>{ElementColor::Red}));
             // The launch has used up the booster, so a further one would be an ordinary chip.
             EXPECT_FALSE(play.game->GarageBooster);
         },
         {}},
        {"a launched police boat drives down its column and hits every piece of it",
         {
             ".  *  .",
             ".  .  .",
             "b  r  g",
             "g  y  b",
         },
         {{{1, 3}, std::nullopt}},
         [](BoardPlay& play) { play.game->GarageBooster = BoosterType::Police; },
         {
             ".  .  .",
             ".  .  .",
             "b  .  g",
             "g  .  b",
         },
         30,
         PlayResult::None,
         nullptr,
         {}},
        {"a launched bomb blasts its own cell and the next one down",
         {
             "*  .",
             ".  .",
             "r  g",
             "b  y",
         },
         {{{0, 3}, std::nullopt}},
         [](BoardPlay& play) { play.game->GarageBooster = BoosterType::Bomb; },
         {
             ".  .",
             ".  .",
             ".  g",
             "b  y",
         },
         0,  // the bomb's own removal scores nothing
         PlayResult::None,
         nullptr,
         {}},
        {"a joker landing on oil: its own removal first, then the plain removal passes the hit to the oil",
         {
             "*    .  .",
             "./o  .  .",
             "r    .  .",
             "r    y  b",
         },
         {{{0, 3}, std::nullopt}},
         [](BoardPlay& play) { play.game->GarageBooster = BoosterType::Joker; },
         {
             ".  .  .",
             ".  .  .",
             ".  .  .",
             ".  y  b",
         },
         3 * 20 + 50,  // the match, and the oil tile as every floor tile
         PlayResult::None,
         [](const BoardPlay& play) {
             // The oil under the joker changes nothing in the choice of colour: still one report,
             // still red.
             EXPECT_EQ(jokerColors, (std::vector<std::optional<ElementColor>>{ElementColor::Red}));
             // One floor view went, for the tile at (0, 2) where the joker landed. The assertion
             // leaves only this lambda, so the outer test goes on to the next case.
             ASSERT_EQ(play.views.floorsRemoved.size(), 1U);
             EXPECT_FALSE(play.game->Field->Item(0, 2)->Floor);
         },
         {}},
        {"the matches clear the four cells of a pad: it is freed, scores and wins its goal",
         {
             "*    *  .",
             ".    .  .",
             "b/p  g  .",
             "b    g  r",
         },
         {{{0, 3}, ElementColor::Blue}, {{1, 3}, ElementColor::Green}},
         [](BoardPlay& play) {
             // The goal replaces the list after the level has started, so Setup has to be called
             // by hand here. The blue match clears column 0 and the green one column 1; only then
             // are all four cells of the pad clear and the level won.
             play.game->Tasks = {std::make_shared<FreeFloorTilesTask>(0)};
             play.game->Tasks.front()->Setup(*play.game);  // all the pads on the board
         },
         {
             ".  .  .",
             ".  .  .",
             ".  .  .",
             ".  .  r",
         },
         3 * 20 + 3 * 20 + 50,
         PlayResult::Won,
         nullptr,
         {}},
        {"a container takes the colour of the match beside it, and the next match of its last colour empties it",
         {
             ".    .  .  .  *",
             ".    .  b  b  .",
             "Nrb  n  r  r  .",
             "n    n  o  p  g",
             "g    y  g  o  y",
         },
         {{{4, 4}, ElementColor::Red}, {{4, 4}, ElementColor::Blue}},
         nullptr,
         {
             ".  .  .  .  .",
             ".  .  .  .  .",
             ".  .  .  .  .",
             ".  .  o  p  g",
             "g  y  g  o  y",
         },
         3 * 20 + 3 * 20,  // the container's own removals score nothing
         PlayResult::None,
         nullptr,
         {{
             ".  .  .  .  .",
             ".  .  .  .  .",
             "N  n  b  b  .",
             "n  n  o  p  g",
             "g  y  g  o  y",
         }}},
        {"the match brings the last satellite to level 1: all three are cleared and the chip above falls in",
         {
             ".   .   .   *  .",
             "b   .   .   .  .",
             "A1  A1  A2  r  y",
             "g   y   o   r  g",
         },
         {{{3, 3}, ElementColor::Red}},
         nullptr,
         {
             ".  .  .  .  .",
             ".  .  .  .  .",
             "b  .  .  .  y",
             "g  y  o  .  g",
         },
         3 * 20,  // the clearing's disappearances score nothing
         PlayResult::None,
         [](const BoardPlay& play) { EXPECT_TRUE(play.game->SatellitesOn); },
         {}},
        {"the match switches a volcano to level 1, the other one already there: both are cleared together",
         {
             ".   .  .   *  .",
             "b   .  .   .  .",
             "V1  o  V2  r  y",
             "g   y  o   r  g",
         },
         {{{3, 3}, ElementColor::Red}},
         nullptr,
         {
             ".  .  .  .  .",
             ".  .  .  .  .",
             "b  o  .  .  y",
             "g  y  o  .  g",
         },
         3 * 20,
         PlayResult::None,
         [](const BoardPlay& play) { EXPECT_TRUE(play.game->VolcanoesOn); },
         {}},
        {"the match clears the three cells of a strip: it is freed, scores a pad's points and counts once",
         {
             ".      .  *",
             ".      .  .",
             "r/t3>  r  .",
         },
         {{{2, 2}, ElementColor::Red}},
         [](BoardPlay& play) { play.game->Tasks = {std::make_shared<FreeFloorStripsTask>(2)}; },
         {
             ".  .  .",
             ".  .  .",
             ".  .  .",
         },
         3 * 20 + 50,
         PlayResult::None,
         [](const BoardPlay& play) {
             // One strip counts as 1, not as its three cells. The task was made with 2, so the
             // level stays undecided.
             EXPECT_EQ(play.game->Tasks.front()->CurrentAmount(), 1);
             EXPECT_TRUE(play.game->Field->Item(0, 0)->Closed) << "the anchor closes";
             EXPECT_FALSE(play.game->Field->Item(1, 0)->Closed);
             EXPECT_FALSE(play.game->Field->Item(2, 0)->Closed);
         },
         {}},
        {"after the launch the escort train runs its route: its head leaves through the exit and scores, its cars "
         "follow",
         {
             "*  #         #     #     #",
             ".  {2>=<>E1> =<>.  =<>.  @.",
         },
         {{{0, 1}, ElementColor::Green}},
         [](BoardPlay& play) {
             // Set before the launch, since the head scores during the turn. The value differs
             // from every match score, so a total of 70 can only come from the head.
             play.settings->Points.Escort = 70;
             // The level has already settled once by now, so finding the train here proves that it
             // does not set off without a launch.
             EXPECT_TRUE(std::dynamic_pointer_cast<Escort>(play.game->Field->Item(1, 0)->Element))
                 << "the train waits for a move";
         },
         {
             ".  #  #  #  #",
             "g  .  .  .  .",
         },
         70,  // the head only: its cars score nothing
         PlayResult::None,
         [](const BoardPlay& play) {
             // The start cell still holds its count of two cars after the train has left; with the
             // head that makes the three removals below.
             EXPECT_EQ(play.game->Field->Item(1, 0)->EscortCount, 2);
             EXPECT_EQ(play.removed, 3) << "the head and both cars";
             EXPECT_EQ(play.disappeared, 3);
         },
         {}},
        {"a launch that fills the last free emitter loses the level",
         {
             "*  #",
             "r  g",
         },
         {{{0, 1}, ElementColor::Green}},
         nullptr,
         {
             "g  #",
             "r  g",
         },
         0,
         PlayResult::Lost,
         nullptr,
         {}},
    };
    return cases;
}

TEST(TurnEndToEnd, OneLaunchOnADrawnBoardPlaysToRest) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Entries of an earlier joker case would otherwise break the exact comparison in the next
        // one.
        jokerColors.clear();
        BoardPlay play;
        play.Draw(c.rows);
        play.Start();
        // The subscription is held in a local so that it lasts until the checks at the end of this
        // case.
        auto joker = play.Signal<JokerElementRemovingSignal>().Subscribe(
            [](const std::shared_ptr<Joker>&, const std::optional<ElementColor>& color, bool, const Action&) {
                jokerColors.push_back(color);
            });
        // The level must be at rest before setUp runs, or the first launch would mix with the
        // start. A failed assertion ends the whole test, and the cases after it do not run.
        ASSERT_TRUE(play.Settle());
        if (c.setUp) c.setUp(play);
        for (std::size_t i = 0; i < c.launches.size(); ++i) {
            const auto& [emitter, color] = c.launches[i];
            // The colour has to be forced before the launch that uses it, so this is done anew for
            // each one.
            if (color) play.container.Resolve<Generator>()->ForceColor(*color);
            play.Launch(emitter.x, emitter.y);
            // Settle reports false when the turn does not come to rest; the message then lists the
            // values that show what is still pending.
            ASSERT_TRUE(play.Settle()) << "emitted " << play.game->ElementEmitted << " rest "
                                       << play.game->FieldAtRest() << " quiet " << play.views.Quiet() << " removals "
                                       << play.game->MoveRemovals << " locked " << play.game->UILockedNow();
            // In the container case, launch 0 matches the reds at y = 2, and the blues drop into
            // their place while the container still stands. Launch 1 completes the blues and
            // empties it. Without this check a container cleared one match too early would go
            // unnoticed.
            if (i < c.between.size()) {
                EXPECT_EQ(play.Pieces(), Testing::Draw(*Testing::TextBoard(c.between[i]).Field)) << "launch " << i;
            }
        }
        // The expected rows are parsed and drawn again, so both sides have the same layout and the
        // extra spaces in the table do not matter.
        EXPECT_EQ(play.Pieces(), Testing::Draw(*Testing::TextBoard(c.after).Field));
        EXPECT_EQ(play.game->Score, c.score);
        EXPECT_EQ(play.result, c.result);
        EXPECT_EQ(play.game->Finished, c.result != PlayResult::None);
        // Each launch costs one move, boosters included; cascades add none.
        EXPECT_EQ(play.game->MadeMoves, static_cast<int>(c.launches.size()));
        for (const auto& [counter, value] : play.Counters()) {
            // A decided level may keep the input locked, so this one counter is excused there.
            // Every other counter must be back at 0 even after a win or a loss.
            if (counter == "UILocked" && play.Decided()) continue;
            EXPECT_EQ(value, 0) << counter;
        }
        if (c.check) c.check(play);
    }
}

}  // namespace
}  // namespace Tidewell::Game
