/*
 * Hands the window its view factory and the player, then answers its equip event by moving the
 * worn flag within the player's equipment.
 */
#include "lobby/Hero/PlayerInventoryWindowMediator.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<PlayerInventoryWindowMediator> registration;
}  // namespace

void PlayerInventoryWindowMediator::OnRegister() {
    View->InitializeByMediator(*_inventoryItemFactory, *_player);
    _connections.Add(View->OnEquipItem.Add([this](EquipmentInventoryItem& item) { OnEquipItem(item); }));
}

void PlayerInventoryWindowMediator::OnEquipItem(EquipmentInventoryItem& item) {
    for (EquipmentInventoryItem& owned : _player->Equipment) {
        // The first worn item of the type ends the search. If it is the chosen one, its flag is
        // cleared here and set again below.
        if (owned.Type == item.Type && owned.IsEquipped) {
            owned.IsEquipped = false;
            break;
        }
    }
    item.IsEquipped = true;
    _savePlayerProfileSignal->Fire();
    _equipItemSignal->Fire();
}

}  // namespace Tidewell::Meta
