#pragma once
// The source every rule draws from: the battle's chances and crits, the enemies' kinds and placements, the
// items a level gives, the board's generator. One instance for the program, bound in the project container
// and reached only by injection (there is no global accessor), so nothing reaches it without naming it among
// its dependencies. Nothing drawn for looks comes from it: a level seeded here (SetSeed) replays the same with
// or without its views. Views draw from LooksRandom.
#include "platform/engine/Random.h"

namespace Tidewell {

class GameplayRandom : public Engine::Random {
public:
    GameplayRandom() = default;  // seeded from the system's entropy source
    explicit GameplayRandom(std::uint64_t seed) : Engine::Random(seed) {}
};

}  // namespace Tidewell
