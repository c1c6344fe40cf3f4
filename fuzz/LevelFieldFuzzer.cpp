// Any text read as a level text's board (docs/level-format.md). A text that reads writes back to a text that reads
// to the same text; each of its patterns is set up as a level's board is (the obstacle set-up, the goals, the
// colour generator with the level's weights and preset colours), then every query runs on it. Nothing crashes,
// and the answers keep to their own rules: matches of three cells or more that the point query agrees with,
// finish cells on the board, prepared colours among the board's colours.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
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
#include "board/Format/LevelBoardReader.h"
#include "board/Format/LevelBoardWriter.h"
#include "board/Game.h"
#include "board/Queries/Generator.h"
#include "board/Queries/MatchFinder.h"
#include "board/Queries/MovesFinder.h"
#include "core/Random/GameplayRandom.h"

namespace {

using namespace Tidewell::Game;

// Several full boards of 12 x 9 cells fit; larger texts only take longer.
constexpr std::size_t MaxText = 64 * 1024;

// The colour arguments below run through this whole list, so colours missing from the board are
// asked about too.
const std::vector<ElementColor> AllColors = {ElementColor::Purple, ElementColor::Blue,  ElementColor::Red,
                                             ElementColor::Yellow, ElementColor::Green, ElementColor::Orange,
                                             ElementColor::Cyan};

// Aborts in builds with NDEBUG as well, where an assert would be compiled out; libFuzzer saves the
// input that got here.
void Require(bool condition) {
    if (!condition) std::abort();
}

// Besides the obstacles this readies the goals, so Tasks has to be assigned along with Field
// before the call.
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
    // The goals come after the obstacle commands, so they are set up against the board those
    // commands leave.
    for (const auto& task : game.Tasks) {
        task->Setup(game);
        // A goal may start at zero but not below it.
        Require(task->RemainingAmount() >= 0);
    }
}

void CheckMatches(const SlotMatrix& field, MatchFinder& matches) {
    for (const auto& match : matches.GetMatches()) {
        const auto& slots = match.Slots();
        Require(slots.size() >= 3);
        std::set<const Slot*> distinct;
        for (const auto& slot : slots) distinct.insert(slot.get());
        Require(distinct.size() == slots.size());
        (void)match.Type();
        // The centre, the last fallen slot and the match slot must all come from Slots(); one from
        // elsewhere counts 0 and aborts.
        Require(distinct.count(match.Center().get()) == 1 && distinct.count(match.LastFalled().get()) == 1);
        Require(distinct.count(match.MatchSlot().get()) == 1);
    }
    for (const auto& slot : field) {
        if (!slot) continue;
        const auto point = matches.GetMatchInPoint(slot);
        // Two routes to the same answer: a match is returned exactly when HasMatchInPoint says
        // there is one.
        Require(point.has_value() == matches.HasMatchInPoint(slot));
        if (point) Require(point->Slots().size() >= 3 && point->Slots().front() == slot);
        for (const auto color : AllColors) {
            for (const auto direction : {ElementDirection::Down, ElementDirection::Left, ElementDirection::Up,
                                         ElementDirection::Right, ElementDirection::None}) {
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
    // The yes-or-no query must agree with the list: true with one emitter or more, false with
    // none.
    Require(moves.ValidMoveExists() == !emitters.empty());
    std::vector<WeightedMove> pairs;
    for (const auto& emitter : emitters) {
        pairs.push_back({emitter, 0});
        const auto finish = moves.FindFinishSlot(emitter);
        if (!finish) continue;
        Require(field.Item(finish->Position) == finish);
        // The emitter itself is let through first, since its slot may still hold an element;
        // another slot must be empty, dry and open.
        Require(finish == emitter || (!finish->Element && !finish->Water && !finish->Closed));
    }
    // One emitter counted in both lists, or missing from both, breaks the sum.
    Require(moves.FindPossibleExitMoves(emitters).size() + moves.FindPossibleFinishMoves(emitters).size() ==
            emitters.size());
    (void)moves.FindPossibleMatchMoves(emitters, AllColors);
    // Calls whose result is cast to void are run for crashes alone; the floor queries also have
    // their weights and distances checked.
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
    // Three rounds in a row, so a prepare follows a restore twice.
    for (int move = 0; move < 3; ++move) {
        const auto color = generator.PrepareColor();
        const auto& available = generator.GetCurrentFieldColors();
        Require(std::find(available.begin(), available.end(), color) != available.end());
        Require(generator.GetNextChip(ElementDirection::Down)->Color == color);
        Require(generator.RestoreColor() == color);
        const auto drawn = static_cast<int>(generator.GetRandomMappedColor());
        // The signed cast lets a value below zero fail as well as one at ColorCount or above.
        Require(drawn >= 0 && drawn < Generator::ColorCount);
    }
}

// One pattern played as the level set-up leaves it.
void Play(const LevelBoard& board, const LevelPattern& pattern, int seed) {
    Game game;
    // The pointer is shared, so the set-up changes the same field that the checks below walk.
    game.Field = pattern.Field;
    game.GeneratorWeights = board.Generator;
    game.ColorsQueue = pattern.ColorsQueue;
    game.LevelSettings = board.Settings;
    // A level's own seed is kept; 0 is replaced, so a 512-byte text with ColorSeed 0 plays with
    // 512.
    if (game.LevelSettings.ColorSeed == 0) game.LevelSettings.ColorSeed = seed;
    game.Tasks = board.Tasks;
    SetUp(game);
    Tidewell::GameplayRandom gameplay(1);
    Generator generator(game, gameplay);
    // Comes after SetUp and takes the game as well, which carries the weights and the preset
    // colours.
    InitGeneratorCommand(game, generator).Execute();

    MatchFinder matches(game);
    MovesFinder moves(game, matches);
    CheckMatches(*pattern.Field, matches);
    CheckMoves(*pattern.Field, moves);
    CheckColors(generator);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > MaxText) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    LevelBoard board;
    if (!LevelBoardReader::ReadText(text, board)) return 0;

    // The input itself is not compared, as its layout may differ from the writer's; what the
    // writer makes must survive another read and write.
    const std::string written = LevelBoardWriter::Write(board);
    LevelBoard again;
    Require(static_cast<bool>(LevelBoardReader::ReadText(written, again)));
    Require(LevelBoardWriter::Write(again) == written);

    for (std::size_t i = 0; i < board.Patterns.size(); ++i) {
        // Every level start reads a board and goals of its own.
        LevelBoard played;
        // This text has been read once already, so a failure now aborts instead of passing as a
        // refusal, and index i finds the same pattern as in the first read.
        Require(static_cast<bool>(LevelBoardReader::ReadText(text, played)));
        // The length is at most 65536 here, so the cast to int keeps its value.
        Play(played, played.Patterns[i], static_cast<int>(size));
    }
    return 0;
}
