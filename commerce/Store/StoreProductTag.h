#pragma once
// The ribbon of an alternative store card.

namespace Tidewell::Purchasing {

enum class StoreProductTag { Empty = 0, Popular = 1, Best = 2 };

}  // namespace Tidewell::Purchasing
