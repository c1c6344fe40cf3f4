// The board's queries on a full 9 x 9 board (a row of nine emitters over eight rows of pieces, a few holes, oil
// and spread tiles): every match on the board, the match through each cell, and every weighted move list the bot
// asks for before a launch (the possible moves, their match weights for all seven colours, the oil and spread
// weights, the destruction and route weights).
#include "board/Game.h"
#include "board/Queries/MatchFinder.h"
#include "board/Queries/MovesFinder.h"
#include "tests/board/TextBoard.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace Tidewell::Game;

const std::vector<std::string> Rows = {
    "*   *   *   *   *   *   *   *   *",   //
    ".   .   r   .   .   b   .   .   .",   //
    ".   g   r   ./o y   b   .   p   .",   //
    "r   g   b   y   y   r   g   p   b",   //
    "g   r/o b   b   b   r   y   y   p",   //
    "p   r   g   R1:y #   g   b   r/s y",  //
    "b   p   g   y   r   X:p r   b   g",   //
    "y   y   p   g   r   r   r   g/s b",   //
    "r   b   r   r   p   #   b   r   r",   //
};

const std::vector<ElementColor> AllColors = {ElementColor::Purple, ElementColor::Blue,  ElementColor::Red,
                                             ElementColor::Yellow, ElementColor::Green, ElementColor::Orange,
                                             ElementColor::Cyan};

struct Board {
    Board() { game.Field = text.Field; }

    Testing::TextBoard text{Rows};
    Game game;
    MatchFinder matches{game};
    MovesFinder moves{game, matches};
};

void AllMatchesOnANineByNineBoard(benchmark::State& state) {
    Board board;
    std::size_t found = 0;
    while (state.KeepRunning()) {
        const auto result = board.matches.GetMatches();
        found = result.size();
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["matches"] = static_cast<double>(found);
}
BENCHMARK(AllMatchesOnANineByNineBoard)->Unit(benchmark::kMicrosecond);

void MatchInPointOfEveryCell(benchmark::State& state) {
    Board board;
    while (state.KeepRunning()) {
        int crosses = 0;
        for (const auto& slot : *board.game.Field) {
            if (slot && board.matches.GetMatchInPoint(slot)) ++crosses;
        }
        benchmark::DoNotOptimize(crosses);
    }
}
BENCHMARK(MatchInPointOfEveryCell)->Unit(benchmark::kMicrosecond);

void AllMovesOnANineByNineBoard(benchmark::State& state) {
    Board board;
    std::size_t weighed = 0;
    while (state.KeepRunning()) {
        const auto emitters = board.moves.FindPossibleMoves();
        std::vector<WeightedMove> pairs;
        for (const auto& emitter : emitters) pairs.push_back({emitter, 0});
        const auto byColor = board.moves.FindPossibleMatchMoves(emitters, AllColors);
        const auto oil = board.moves.FindPossibleFloorMatchMoves(pairs, ElementColor::Red, MatchFinder::OilFloor);
        const auto spread = board.moves.FindPossibleFloorMatchMoves(pairs, ElementColor::Red, MatchFinder::SpreadFloor);
        const auto buildUp =
            board.moves.FindPossibleFloorMatchBuildUpMoves(pairs, ElementColor::Red, MatchFinder::OilFloor);
        const auto destruction = board.moves.FindDestructableMoves(emitters);
        const auto route = board.moves.FindBusiestRouteMove(emitters);
        const auto exits = board.moves.FindPossibleExitMoves(emitters);
        weighed = byColor.size() + oil.size() + spread.size() + buildUp.size() + destruction.size() + route.size() +
                  exits.size();
        benchmark::DoNotOptimize(weighed);
    }
    state.counters["moves"] = static_cast<double>(weighed);
}
BENCHMARK(AllMovesOnANineByNineBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
