#pragma once
// Builds the inventory window from the lobby's item views and the player, and wears what it equips: the
// type's worn item comes off, the chosen one goes on, then the profile is saved and EquipItemSignal fires.
#include <memory>

#include "core/Items/InventoryItemView.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Views/Mediator.h"
#include "lobby/Hero/PlayerInventoryWindow.h"
#include "lobby/LobbySignals.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Meta {

class PlayerInventoryWindowMediator : public Mediator<PlayerInventoryWindow, PlayerInventoryWindowMediator> {
public:
    INJECT_METHOD(std::shared_ptr<Player> player, std::shared_ptr<InventoryItemView::Factory> inventoryItemFactory,
                  std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal,
                  std::shared_ptr<EquipItemSignal> equipItemSignal) {
        _player = std::move(player);
        _inventoryItemFactory = std::move(inventoryItemFactory);
        _savePlayerProfileSignal = std::move(savePlayerProfileSignal);
        _equipItemSignal = std::move(equipItemSignal);
    }

    void OnEquipItem(EquipmentInventoryItem& item);

protected:
    void OnRegister() override;

private:
    std::shared_ptr<Player> _player;
    std::shared_ptr<InventoryItemView::Factory> _inventoryItemFactory;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
    std::shared_ptr<EquipItemSignal> _equipItemSignal;
    // Ends with the window.
};

}  // namespace Tidewell::Meta
