#pragma once
// The small choices a tween is made of: how it loops, which clock drives it, which way it plays.
namespace Tween {

// Restart: every loop plays start → end. Yoyo: odd loops play back end → start.
// Incremental: every loop goes on from where the last ended (a sequence treats it as Restart).
enum class LoopType { Restart, Yoyo, Incremental };

// Scaled: the game clock, which stands still at time scale 0. Unscaled: real (or virtual) frame time,
// for what must finish while the game is paused (window animations).
enum class Clock { Scaled, Unscaled };

enum class Direction { Forward, Backward };

}  // namespace Tween
