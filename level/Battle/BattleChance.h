#pragma once
// The battle's chances: a percentage against an integer drawn uniformly from 0 to 100, both included, from
// the game's shared random source (so a seeded run replays). Dodges, triple shots, air hits and area effects
// pass when the chance is at least the draw, critical hits only when it is above it: a chance of 0 still
// passes once in 101 draws, a crit chance of 0 never crits.
#include "platform/engine/Random.h"

namespace Tidewell::Game::BattleChance {

inline int Draw() { return Engine::Random::Shared().Range(0, 101); }

// chance >= draw
inline bool Passes(float chance) { return chance >= static_cast<float>(Draw()); }

// chance > draw
inline bool Crits(float chance) { return chance > static_cast<float>(Draw()); }

}  // namespace Tidewell::Game::BattleChance
