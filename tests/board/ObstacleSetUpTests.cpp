/*
 * Runs the set-up commands on boards drawn as text and checks which mechanics they switch on in
 * the game record and which cells they list. A table pairs each command with the flag it sets, so
 * one helper can run them all on one game and return the names of the flags found on. The field
 * has to be in place before a command runs, since the commands read the pieces from it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/Commands/InitChestsCommand.h"
#include "board/Commands/InitDestroyerCommand.h"
#include "board/Commands/InitEscortCommand.h"
#include "board/Commands/InitIcebergsCommand.h"
#include "board/Commands/InitPadCommand.h"
#include "board/Commands/InitPlagueCommand.h"
#include "board/Commands/InitSatellitesCommand.h"
#include "board/Commands/InitSpreadCommand.h"
#include "board/Commands/InitStripCommand.h"
#include "board/Commands/InitVolcanoesCommand.h"
#include "board/Game.h"
#include "tests/board/TextBoard.h"

namespace Tidewell::Game {
namespace {

using Testing::TextBoard;

// Gives every command class the same plain function form, so that the table can hold them as
// pointers. The command object lives just for the one call.
template <class Command>
void Init(Game& game) {
    Command(game).Execute();
}

struct Mechanic {
    const char* name;
    void (*run)(Game&);
    // A pointer to a member, so the loop can read a different flag of the same game for each row.
    bool Game::*flag;
};

// The order matters: names are collected in table order and compared as a list, so the expected
// names of a case must follow it too.
const Mechanic Mechanics[] = {
    {"plague", Init<InitPlagueCommand>, &Game::ContainsPlagueMechanics},
    {"pad", Init<InitPadCommand>, &Game::ContainsPadMechanics},
    {"strip", Init<InitStripCommand>, &Game::ContainsStripMechanics},
    {"escort", Init<InitEscortCommand>, &Game::ContainsEscortMechanics},
    {"spread", Init<InitSpreadCommand>, &Game::ContainsSpreadMechanics},
    {"destroyer", Init<InitDestroyerCommand>, &Game::ContainsDestroyerMechanics},
    {"satellite", Init<InitSatellitesCommand>, &Game::ContainsSatelliteMechanics},
    {"volcano", Init<InitVolcanoesCommand>, &Game::ContainsVolcanoMechanics},
    {"iceberg", Init<InitIcebergsCommand>, &Game::ContainsIcebergMechanics},
    {"chest", Init<InitChestsCommand>, &Game::ContainsChestsMechanics},
};

// Which mechanics the set-up turns on for a board, by name.
std::vector<std::string> TurnedOn(const std::vector<std::string>& rows) {
    // All commands share this one game, and each flag is read right after its own command has run.
    // A flag that began as true would be reported as on.
    Game game;
    game.Field = TextBoard(rows).Field;
    std::vector<std::string> on;
    for (const auto& mechanic : Mechanics) {
        mechanic.run(game);
        if (game.*mechanic.flag) on.emplace_back(mechanic.name);
    }
    return on;
}

using Names = std::vector<std::string>;

// Storm is found under a rope or other wrapping, but a wrapped escort, chest, iceberg or volcano
// does not count. The last case has every mechanic at once, which shows that no command hinders
// another.
TEST(ObstacleSetUp, EachMechanicIsOnExactlyWhenItsPieceIsOnTheBoard) {
    const std::pair<std::vector<std::string>, Names> cases[] = {
        {{"r b", "# ."}, {}},
        {{"Z r"}, {"plague"}},
        {{"R1:Z r"}, {"plague"}},  // the storm test looks through decorators
        {{"R1:D:Z"}, {"plague"}},
        {{"r/p ."}, {"pad"}},
        {{"./t2 ./u"}, {"strip"}},
        {{"E1 Y1"}, {"escort"}},
        {{"R1:E1 Y1"}, {}},  // a wrapped escort is not counted; nor is a car alone
        {{"./s"}, {"spread"}},
        {{"D> r"}, {"destroyer"}},
        {{"A2 A1"}, {"satellite"}},
        {{"V1"}, {"volcano"}},
        {{"I"}, {"iceberg"}},
        {{"H1"}, {"chest"}},
        {{"X:H1 D:I R1:V2"}, {}},
        {{"Z r/p ./t1 E1 ./s", "D A2 V2 I H2"},
         {"plague", "pad", "strip", "escort", "spread", "destroyer", "satellite", "volcano", "iceberg", "chest"}},
    };
    for (const auto& [rows, on] : cases) EXPECT_EQ(TurnedOn(rows), on) << rows.front();
}

TEST(ObstacleSetUp, IcebergAndChestCellsAreListedBottomRowFirstLeftToRight) {
    Game game;
    const TextBoard board({"I r H1", "# H2 I", "I . H1"});
    game.Field = board.Field;
    Init<InitIcebergsCommand>(game);
    Init<InitChestsCommand>(game);
    const auto positions = [](const std::vector<std::shared_ptr<Slot>>& slots) {
        std::vector<Render::Vector2Int> result;
        for (const auto& slot : slots) result.push_back(slot->Position);
        return result;
    };
    // The last text row is y = 0, so its iceberg at (0, 0) comes first, then (2, 1), then (0, 2)
    // from the top row. Chests are listed whatever their level.
    EXPECT_EQ(positions(game.IcebergSlots), (std::vector<Render::Vector2Int>{{0, 0}, {2, 1}, {0, 2}}));
    EXPECT_EQ(positions(game.ChestsSlots), (std::vector<Render::Vector2Int>{{2, 0}, {1, 1}, {2, 2}}));
}

TEST(ObstacleSetUp, ClearingsStartOffAndNothingIsEverTurnedBackOff) {
    Game game;
    game.Field = TextBoard({"A2 V2"}).Field;
    // Both switches start as true so that the reset by the set-up can be seen.
    game.SatellitesOn = true;
    game.VolcanoesOn = true;
    Init<InitSatellitesCommand>(game);
    Init<InitVolcanoesCommand>(game);
    EXPECT_FALSE(game.SatellitesOn);
    EXPECT_FALSE(game.VolcanoesOn);

    // A board without the piece leaves what the record holds.
    Game other;
    other.Field = TextBoard({"r"}).Field;
    // Values set by hand show that a command which finds no piece writes nothing: the flag is not
    // cleared, and the switch is not reset as it was above.
    other.ContainsPlagueMechanics = true;
    other.SatellitesOn = true;
    Init<InitPlagueCommand>(other);
    Init<InitSatellitesCommand>(other);
    Init<InitChestsCommand>(other);
    EXPECT_TRUE(other.ContainsPlagueMechanics);
    EXPECT_TRUE(other.SatellitesOn);
    EXPECT_FALSE(other.ContainsChestsMechanics);
    EXPECT_TRUE(other.ChestsSlots.empty());
}

// With no rows there is no cell to visit, and the commands must still run through.
TEST(ObstacleSetUp, AnEmptyBoardTurnsNothingOn) { EXPECT_EQ(TurnedOn({}), Names{}); }

}  // namespace
}  // namespace Tidewell::Game
