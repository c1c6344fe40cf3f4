// One save of a large profile: every book filled, 200 pieces of equipment, 200 completed levels with their
// played patterns. Serialising is measured alone, then the whole save through the crash-safe preference store
// (temporary file, fsync, rename).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Log.h"
#include "tests/core/ProfileFixture.h"

namespace {

using namespace Tidewell;

// The number makes each property's texts and values differ: for n = 4 the value is 6.0, the name
// "Stat number 4" and the upgrade count 4.
void Fill(StatFloatProperty& property, int n) {
    property.Value = 1.5f * static_cast<float>(n);
    property.Name = "Stat number " + std::to_string(n);
    property.Description = "What the stat number " + std::to_string(n) + " does in battle";
    property.UpgradesCount = n;
    property.StartPrice = 100;
}

// Expects a freshly loaded player. Equipment and tutorials are appended, so a second call would
// double them, while levels and patterns are keyed by number and would just be overwritten.
void MakeLarge(Player& player) {
    int n = 0;
    for (auto* property : player.Stats.GetProperties()) Fill(*property, ++n);
    // The casts bring the three addresses to one base pointer type, which the braced list needs.
    // The count n runs on from the player's own stats, so no number repeats.
    for (BattleMagicBook* book :
         {static_cast<BattleMagicBook*>(&player.FireBookStats), static_cast<BattleMagicBook*>(&player.EarthBookStats),
          static_cast<BattleMagicBook*>(&player.AirBookStats)})
        for (auto* property : book->GetProperties()) Fill(*property, ++n);
    // Both pointers refer to books inside this same player, and to two different ones.
    player.FirstActiveBook = &player.FireBookStats;
    player.BattleActiveBook = &player.AirBookStats;
    for (int i = 0; i < 200; ++i) {
        auto& item = player.Equipment.emplace_back();
        item.ItemFullName = "Staff of the north wind " + std::to_string(i);
        item.ItemViewName = "staff_" + std::to_string(i);
        item.Armor = 1.25f;
        item.AttackDamage = 3.5f;
        item.Resists[Elements::Fire] = 0.1f;
        item.Resists[Elements::Wind] = 0.2f;
        // Levels 1 to 200 get 1, 2, 3 in turn: level 3 gets 3, level 4 gets 1 again.
        player.CompletedLevels[i + 1] = i % 3 + 1;
        player.PlayedPatterns[i + 1] = {0, 1, 2};
    }
    for (int i = 0; i < 30; ++i) player.CompletedTutorials.push_back("tutorial_" + std::to_string(i));
}

void BM_SerialiseLargeProfile(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    Testing::ProfileDevice device;
    auto player = device.Load();
    MakeLarge(*player);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = PreferencesPlayerRepository::WriteUserState(*player);
        bytes = text.size();
        // Uses the text, so the compiler cannot drop the work that built it.
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SerialiseLargeProfile)->Unit(benchmark::kMicrosecond);

void BM_SaveLargeProfile(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    Testing::ProfileDevice device;
    auto player = device.Load();
    MakeLarge(*player);
    for (auto _ : state) {
        // Each save thus carries a state different from the one before; the increment is timed
        // too, but is tiny beside the save.
        player->Moves += 1;
        device.Save(*player);
    }
}
BENCHMARK(BM_SaveLargeProfile)->Unit(benchmark::kMicrosecond);

}  // namespace
