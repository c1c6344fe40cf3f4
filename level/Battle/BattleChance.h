#pragma once
// The battle's chances: a percentage against an integer drawn uniformly from 0 to 100, both included, from
// the gameplay source (so a seeded run replays, whatever the views draw). Dodges, triple shots, air hits and
// area effects pass when the chance is at least the draw, critical hits only when it is above it: a chance
// of 0 still passes once in 101 draws, a crit chance of 0 never crits.
#include "core/Random/GameplayRandom.h"

namespace Tidewell::Game::BattleChance {

inline int Draw(GameplayRandom& random) { return random.Range(0, 101); }

// chance >= draw
inline bool Passes(GameplayRandom& random, float chance) { return chance >= static_cast<float>(Draw(random)); }

// chance > draw
inline bool Crits(GameplayRandom& random, float chance) { return chance > static_cast<float>(Draw(random)); }

}  // namespace Tidewell::Game::BattleChance
