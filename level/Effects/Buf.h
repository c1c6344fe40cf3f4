#pragma once
// The kind of a buff; the enemy shows its burning marker for Arson.
namespace Tidewell::Game {

enum class Buf { Arson = 0, FireShield = 1, Stun = 2, Deceleration = 3, Thorns = 4, AirHit = 5 };

}  // namespace Tidewell::Game
