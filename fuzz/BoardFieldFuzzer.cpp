// Any text read as a board's field, one row a line in the board text form (tests/board/TextBoard.h lists the
// letters): a field that reads is set up as a level's is (the obstacle set-up, the colour generator), then every
// query runs on it. Nothing crashes, and the answers keep to their own rules: matches of three cells or more
// that the point query agrees with, finish cells on the board, prepared colours among the board's colours.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/Commands/InitChestsCommand.h"
#include "board/Commands/InitDestroyerCommand.h"
#include "board/Commands/InitEscortCommand.h"
#include "board/Commands/InitGeneratorCommand.h"
#include "board/Commands/InitIcebergsCommand.h"
#include "board/Commands/InitPadCommand.h"
#include "board/Commands/InitPlagueCommand.h"
#include "board/Commands/InitSatellitesCommand.h"
#include "board/Commands/InitSpreadCommand.h"
#include "board/Commands/InitStripCommand.h"
#include "board/Commands/InitVolcanoesCommand.h"
#include "board/Game.h"
#include "board/Queries/Generator.h"
#include "board/Queries/MatchFinder.h"
#include "board/Queries/MovesFinder.h"
#include "core/Random/GameplayRandom.h"
#include "tests/board/TextBoard.h"

namespace {

using namespace Tidewell::Game;

// Larger than any level's field (12 x 9), so every shape a level can draw is reached.
constexpr std::size_t MaxRows = 14;
// A limit on the words in one line, not on its characters.
constexpr std::size_t MaxCells = 14;

// The queries get these seven whether or not the board holds them.
const std::vector<ElementColor> AllColors = {ElementColor::Purple, ElementColor::Blue,  ElementColor::Red,
                                             ElementColor::Yellow, ElementColor::Green, ElementColor::Orange,
                                             ElementColor::Cyan};

// Ends the process rather than using assert, so the checks also hold in builds with NDEBUG, and
// libFuzzer reports the abort as a crash.
void Require(bool condition) {
    if (!condition) std::abort();
}

// On false, rows may hold the lines read so far, and the caller drops them. Blank lines count as
// rows, while a newline at the very end adds none.
bool ReadRows(const std::string& text, std::vector<std::string>& rows) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Tested before the line is added: 14 rows pass and a fifteenth line refuses the text.
        if (rows.size() == MaxRows) return false;
        std::istringstream words(line);
        std::size_t cells = 0;
        for (std::string word; words >> word;) ++cells;
        if (cells > MaxCells) return false;
        rows.push_back(line);
    }
    return true;
}

// Runs once Field is assigned and before the generator and the finders are built, so that they
// work on a prepared board.
void SetUp(Game& game) {
    InitPlagueCommand(game).Execute();
    InitPadCommand(game).Execute();
    InitStripCommand(game).Execute();
    InitEscortCommand(game).Execute();
    InitSpreadCommand(game).Execute();
    InitDestroyerCommand(game).Execute();
    InitSatellitesCommand(game).Execute();
    InitVolcanoesCommand(game).Execute();
    InitIcebergsCommand(game).Execute();
    InitChestsCommand(game).Execute();
}

void CheckMatches(const SlotMatrix& field, MatchFinder& matches) {
    for (const auto& match : matches.GetMatches()) {
        const auto& slots = match.Slots();
        Require(slots.size() >= 3);
        // The set drops repeats, so equal sizes mean no slot is listed twice: five slots with one
        // repeated leave four here and abort.
        std::set<const Slot*> distinct;
        for (const auto& slot : slots) distinct.insert(slot.get());
        Require(distinct.size() == slots.size());
        (void)match.Type();
        // The slots a match singles out must be among its own slots.
        Require(distinct.count(match.Center().get()) == 1 && distinct.count(match.LastFalled().get()) == 1);
        Require(distinct.count(match.MatchSlot().get()) == 1);
    }
    for (const auto& slot : field) {
        // Null entries are cells without a slot, which the point queries are not asked about.
        if (!slot) continue;
        const auto point = matches.GetMatchInPoint(slot);
        Require(point.has_value() == matches.HasMatchInPoint(slot));
        // The point query must list the slot it was asked about first.
        if (point) Require(point->Slots().size() >= 3 && point->Slots().front() == slot);
        for (const auto color : AllColors) {
            for (const auto direction : {ElementDirection::Down, ElementDirection::Left, ElementDirection::Up,
                                         ElementDirection::Right, ElementDirection::None}) {
                // The two calls take direction and colour in opposite order.
                Require(matches.GetPossibleMatches(slot, direction, color) >= 0);
                Require(matches.GetPossibleFloorMatch(slot, color, direction, MatchFinder::OilFloor) >= 0);
            }
            const int future = matches.GetFutureMatches(slot, color);
            Require(future >= 0 && future <= 4);
        }
    }
}

void CheckMoves(const SlotMatrix& field, MovesFinder& moves) {
    const auto emitters = moves.FindPossibleMoves();
    Require(moves.ValidMoveExists() == !emitters.empty());
    std::vector<WeightedMove> pairs;
    for (const auto& emitter : emitters) {
        // Added before the finish check, so emitters without a finish slot still reach the queries
        // on pairs.
        pairs.push_back({emitter, 0});
        const auto finish = moves.FindFinishSlot(emitter);
        if (!finish) continue;
        // Compares the pointers, so the finish must be the very slot the field holds at that
        // position.
        Require(field.Item(finish->Position) == finish);
        // A finish other than the emitter's own slot must be free: no element, no water, not
        // closed.
        Require(finish == emitter || (!finish->Element && !finish->Water && !finish->Closed));
    }
    // The two lists have to split the emitters by count: with five emitters, two exits require
    // three finishes.
    Require(moves.FindPossibleExitMoves(emitters).size() + moves.FindPossibleFinishMoves(emitters).size() ==
            emitters.size());
    (void)moves.FindPossibleMatchMoves(emitters, AllColors);
    for (const auto color : AllColors) {
        (void)moves.FindPossibleFinishMoves(emitters, color);
        (void)moves.FindPossibleMatchMoves(pairs, color);
        for (const auto floor : {MatchFinder::OilFloor, MatchFinder::SpreadFloor}) {
            for (const auto& move : moves.FindPossibleFloorMatchMoves(pairs, color, floor)) Require(move.Weight > 0);
            for (const auto& move : moves.FindPossibleFloorMatchBuildUpMoves(pairs, color, floor))
                Require(move.Distance >= 0);
        }
    }
    (void)moves.FindDestructableMoves(emitters);
    (void)moves.FindBusiestRouteMove(emitters);
}

void CheckColors(Generator& generator) {
    for (int move = 0; move < 3; ++move) {
        const auto color = generator.PrepareColor();
        // Read after PrepareColor, so the prepared colour is checked against the list as it stands
        // then.
        const auto& available = generator.GetCurrentFieldColors();
        Require(std::find(available.begin(), available.end(), color) != available.end());
        Require(generator.GetNextChip(ElementDirection::Down)->Color == color);
        // Taking a chip in between must not change the colour RestoreColor gives back.
        Require(generator.RestoreColor() == color);
        const auto drawn = static_cast<int>(generator.GetRandomMappedColor());
        Require(drawn >= 0 && drawn < Generator::ColorCount);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The length is passed, so zero bytes in the input stay in the text.
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> rows;
    if (!ReadRows(text, rows)) return 0;
    std::shared_ptr<SlotMatrix> field;
    try {
        // An invalid_argument is the one refusal accepted; another exception type leaves the
        // function and counts as a crash.
        field = Testing::TextBoard(rows).Field;
    } catch (const std::invalid_argument&) {
        return 0;  // not a field
    }
    Game game;
    game.Field = field;
    // Taken from the input's length, so the same input replays with the same seed.
    game.LevelSettings.ColorSeed = static_cast<int>(size);
    SetUp(game);
    Tidewell::GameplayRandom gameplay(1);
    Generator generator(game, gameplay);
    InitGeneratorCommand(generator).Execute();

    MatchFinder matches(game);
    MovesFinder moves(game, matches);
    CheckMatches(*field, matches);
    CheckMoves(*field, moves);
    CheckColors(generator);
    return 0;
}
