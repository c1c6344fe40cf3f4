#pragma once
// One item's stats, each on a row of its own (the label's parent) that shows only for a value above 0.
// Given the player instead, it shows the hero's summary stats and leaves the rows as they are.
#include "core/Items/PlayerStatsView.h"
#include "core/Player/EquipmentInventoryItem.h"

namespace Tidewell::Meta {

class ItemStatsView : public PlayerStatsView {
public:
    void UpdateView(Player& player) override;
    virtual void UpdateView(const EquipmentInventoryItem& item);
};

}  // namespace Tidewell::Meta
