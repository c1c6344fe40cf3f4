/*
 * Shows the player's stats and six equipment slots, each a view paired with an item type.
 * InitializeByMediator stores the player, which the later refreshes and the ping test read. A
 * press raises the slot's type for listeners to act on.
 */
#include "lobby/Hero/PlayerStatWindow.h"

#include <algorithm>
#include <limits>

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<PlayerStatWindow> registration;
}  // namespace

std::array<PlayerStatWindow::Slot, 6> PlayerStatWindow::Slots() {
    return {Slot{_hat, InventoryItemType::Hat},     Slot{_roba, InventoryItemType::Roba},
            Slot{_boots, InventoryItemType::Boots}, Slot{_staff, InventoryItemType::Staff},
            Slot{_ring, InventoryItemType::Ring},   Slot{_neck, InventoryItemType::Neck}};
}

void PlayerStatWindow::InitializeByMediator(Player& player) {
    _playerNick->SetText(player.SelfName);
    _player = &player;
    UpdateItemsInfo();
    // Dropping the old listeners first keeps a repeated call from raising the event twice per
    // press.
    _slotClicks.Clear();
    for (const Slot& slot : Slots()) {
        const InventoryItemType type = slot.type;
        _slotClicks.Add(slot.view->OnClick.Add([this, type](InventoryItemView&) { OnEquipButtonClick.Raise(type); }));
    }
    UpdatePing();
}

void PlayerStatWindow::UpdateItemsInfo() {
    if (_player == nullptr) return;
    _playerStats->UpdateView(*_player);
    for (const Slot& slot : Slots()) {
        auto worn =
            std::find_if(_player->Equipment.begin(), _player->Equipment.end(),
                         [&](const EquipmentInventoryItem& item) { return item.Type == slot.type && item.IsEquipped; });
        // A type with nothing worn leaves its view untouched.
        if (worn != _player->Equipment.end()) slot.view->Initialize(static_cast<const InventoryItem&>(*worn));
    }
}

void PlayerStatWindow::UpdatePing() {
    for (const Slot& slot : Slots()) slot.view->SetPingState(CheckPing(slot.type));
}

bool PlayerStatWindow::CheckPing(InventoryItemType itemType) const {
    if (_player == nullptr) return false;
    bool anyWorn = false;
    // Minus infinity lets the first worn item set the best, whatever its damage.
    float bestWorn = -std::numeric_limits<float>::infinity();
    for (const EquipmentInventoryItem& item : _player->Equipment) {
        if (item.Type != itemType || !item.IsEquipped) continue;
        anyWorn = true;
        bestWorn = std::max(bestWorn, item.AttackDamage);
    }
    for (const EquipmentInventoryItem& item : _player->Equipment) {
        if (item.Type != itemType) continue;
        // With 10 worn, an item of 10.05 gives no ping but 10.5 does. With nothing worn, one owned
        // item of the type is enough.
        if (!anyWorn || bestWorn < item.AttackDamage - 0.1f) return true;
    }
    return false;
}

void PlayerStatWindow::OnActivated() {
    Window::OnActivated();
    // Picks up equipment changed since the window was last active.
    if (_player != nullptr) UpdateItemsInfo();
}

}  // namespace Tidewell::Meta
