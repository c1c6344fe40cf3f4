#pragma once
// Where a buff comes from: a shot's load or a shield of the hero. Nothing decides on it.
namespace Tidewell::Game {

enum class SpellType { ModAttack = 0, PlayerBufPermanent = 1, BufAnotherSpell = 2 };

}  // namespace Tidewell::Game
