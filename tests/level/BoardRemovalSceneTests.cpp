/*
 * Fires board signals in the running game scene and checks what its handlers announce and what
 * they write to the game record. Each test starts a level first, then puts its own drawn board
 * into the record, and only then fires, so the handlers find that board. One test follows the
 * order of the removal signals, the other where points go before and after the result.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/BoardSignals.h"
#include "board/Game.h"
#include "tests/board/TextBoard.h"
#include "tests/level/GameSceneFixture.h"

namespace Tidewell::Testing {
namespace {

// Level 27, as the board's motion scene tests: levels as shipped carry no board, so these draw their own.
using BoardRemovalScene = GameSceneFixture;

TEST_F(BoardRemovalScene, TheSceneRoutesABoostersRemovalThroughItsOwnCommandAndThenTheGenericOne) {
    Start(OptionsFor(MakeLevel(27)));
    const Game::Testing::TextBoard board({"J/o B^ r?"});
    GameRecord().Field = board.Field;
    // The listeners share one list, so the comparison checks the order across signals as well as
    // which of them fired.
    std::vector<std::string> log;
    Engine::ConnectionSet connections;
    connections.Add(Scene().Resolve<Game::JokerElementRemovingSignal>()->Subscribe(
        [&](const auto&, const auto&, bool, const auto&) { log.push_back("joker"); }));
    connections.Add(Scene().Resolve<Game::FloorRemovingSignal>()->Subscribe(
        [&](const auto&, const auto&) { log.push_back("floor"); }));
    connections.Add(Scene().Resolve<Game::BombElementRemovingSignal>()->Subscribe(
        [&](const auto&, const auto&, const auto&, const auto&) { log.push_back("bomb"); }));
    // The flag splits the generic signal: true is logged as a hint, false as a plain removal, and
    // no plain removal is expected here.
    connections.Add(Scene().Resolve<Game::ElementRemovingSignal>()->Subscribe(
        [&](const auto&, bool skip, const auto&, const auto&) { log.push_back(skip ? "hint" : "remove"); }));
    Game::RemoveElementOptions sudo;
    sudo.Sudo = true;
    for (int x = 0; x < 3; ++x) Fire<Game::RemoveElementSignal>(board.Element(x, 0), sudo);
    EXPECT_EQ(log, (std::vector<std::string>{"joker", "floor", "bomb", "hint"}));
    EXPECT_EQ(GameRecord().MoveRemovals, 2) << "the hint copy is no removal of the move";
}

TEST_F(BoardRemovalScene, PointsCountUntilTheResultIsDecidedAndAreAlwaysShown) {
    Start(OptionsFor(MakeLevel(27)));
    const Game::Testing::TextBoard board({"r"});
    int shown = 0;
    auto connection = Scene().Resolve<Game::PointsAccruedSignal>()->Subscribe(
        [&](int points, const auto&, const auto&) { shown += points; });
    GameRecord().Finished = false;  // a level with no goals is decided as soon as it starts
    const int before = GameRecord().Score;
    Fire<Game::AccruePointsSignal>(40, board.Field->Item(0, 0), std::optional<Game::ElementColor>{});
    // Both calls are announced, 40 + 5 = 45, but the second finds the level finished and adds
    // nothing to the score.
    GameRecord().Finished = true;
    Fire<Game::AccruePointsSignal>(5, board.Field->Item(0, 0), std::optional<Game::ElementColor>{});
    EXPECT_EQ(GameRecord().Score, before + 40);
    EXPECT_EQ(shown, 45);
}

}  // namespace
}  // namespace Tidewell::Testing
