#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/Elements/Pieces/Joker.h"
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
    std::vector<std::pair<Render::Vector2Int, std::optional<ElementColor>>> launches;  // each with its colour
    std::function<void(BoardPlay&)> setUp;                                             // once the level has started
    Texts after;                                                                       // the pieces at rest
    int score = 0;
    PlayResult result = PlayResult::None;
    std::function<void(const BoardPlay&)> check;  // anything else
};

std::vector<std::optional<ElementColor>> jokerColors;

const std::vector<Case>& Cases() {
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
         nullptr},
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
             EXPECT_EQ(jokerColors, (std::vector<std::optional<ElementColor>>{ElementColor::Red}));
             EXPECT_FALSE(play.game->GarageBooster);
         }},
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
         nullptr},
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
         nullptr},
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
             EXPECT_EQ(jokerColors, (std::vector<std::optional<ElementColor>>{ElementColor::Red}));
             ASSERT_EQ(play.views.floorsRemoved.size(), 1U);
             EXPECT_FALSE(play.game->Field->Item(0, 2)->Floor);
         }},
        {"the matches clear the four cells of a pad: it is freed, scores and wins its goal",
         {
             "*    *  .",
             ".    .  .",
             "b/p  g  .",
             "b    g  r",
         },
         {{{0, 3}, ElementColor::Blue}, {{1, 3}, ElementColor::Green}},
         [](BoardPlay& play) {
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
         nullptr},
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
         nullptr},
    };
    return cases;
}

TEST(TurnEndToEnd, OneLaunchOnADrawnBoardPlaysToRest) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        jokerColors.clear();
        BoardPlay play;
        play.Draw(c.rows);
        play.Start();
        auto joker = play.Signal<JokerElementRemovingSignal>().Subscribe(
            [](const std::shared_ptr<Joker>&, const std::optional<ElementColor>& color, bool, const Action&) {
                jokerColors.push_back(color);
            });
        ASSERT_TRUE(play.Settle());
        if (c.setUp) c.setUp(play);
        for (const auto& [emitter, color] : c.launches) {
            if (color) play.container.Resolve<Generator>()->ForceColor(*color);
            play.Launch(emitter.x, emitter.y);
            ASSERT_TRUE(play.Settle()) << "emitted " << play.game->ElementEmitted << " rest "
                                       << play.game->FieldAtRest() << " quiet " << play.views.Quiet() << " removals "
                                       << play.game->MoveRemovals << " locked " << play.game->UILockedNow();
        }
        EXPECT_EQ(play.Pieces(), Testing::Draw(*Testing::TextBoard(c.after).Field));
        EXPECT_EQ(play.game->Score, c.score);
        EXPECT_EQ(play.result, c.result);
        EXPECT_EQ(play.game->Finished, c.result != PlayResult::None);
        EXPECT_EQ(play.game->MadeMoves, static_cast<int>(c.launches.size()));
        for (const auto& [counter, value] : play.Counters()) {
            if (counter == "UILocked" && play.Decided()) continue;
            EXPECT_EQ(value, 0) << counter;
        }
        if (c.check) c.check(play);
    }
}

}  // namespace
}  // namespace Tidewell::Game
