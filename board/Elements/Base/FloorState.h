#pragma once
// Whether a floor tile still lies under its slot.
namespace Tidewell::Game {

enum class FloorState { Idle = 0, Removed = 1 };

}  // namespace Tidewell::Game
