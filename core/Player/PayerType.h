#pragma once
// How much the player pays; stored as its number.

namespace Tidewell {

enum class PayerType { NonPayer = 0, AvgPayer = 1, Payer = 2 };

}  // namespace Tidewell
