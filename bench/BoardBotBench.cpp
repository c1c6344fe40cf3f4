// A whole board level played by the bot, headless: the level's set-up, every move through the turn from the
// launch to rest, to the level's result. Reported in moves per second of the bot's play (the set-up included).
#include "tests/board/BoardPlay.h"
#include "tests/board/GeneratedLevels.h"

#include <benchmark/benchmark.h>

namespace {

using Tidewell::Game::Testing::BoardPlay;
using Tidewell::Game::Testing::LevelGenerator;

// Levels of the generated set that the bot plays to a result.
constexpr int Levels = 8;
constexpr int MaxMoves = 400;

void BoardBotLevel(benchmark::State& state) {
    std::vector<std::string> texts;
    for (int seed = 1; seed <= Levels; ++seed) texts.push_back(LevelGenerator::Make(seed).text);
    std::int64_t moves = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        BoardPlay play(static_cast<std::uint64_t>(next + 1));
        if (!play.Read(texts[next % texts.size()])) {
            state.SkipWithError("a generated level does not read");
            return;
        }
        play.Start();
        play.Bot();
        play.Play(MaxMoves);
        moves += play.moves;
        ++next;
    }
    state.counters["moves/s"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
    state.counters["moves/level"] = benchmark::Counter(static_cast<double>(moves) / static_cast<double>(next));
}
BENCHMARK(BoardBotLevel)->Unit(benchmark::kMillisecond);

}  // namespace
