#pragma once
// The kind of one cascading-award award.
#include <cstdint>

namespace Tidewell::Events {

enum class CascadingAwardType : std::uint8_t { None = 0, Coin = 1, EndlessLife = 2, Police = 3, Joker = 4, Bomb = 5 };

}  // namespace Tidewell::Events
