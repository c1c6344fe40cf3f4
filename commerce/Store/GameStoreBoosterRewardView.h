#pragma once
// The booster reward of the store's kit cards and the sale-chain cards.
#include "commerce/Rewards/BoosterWithAmountRewardView.h"

namespace Tidewell::Purchasing {

class GameStoreBoosterRewardView : public BoosterWithAmountRewardView {};

}  // namespace Tidewell::Purchasing
