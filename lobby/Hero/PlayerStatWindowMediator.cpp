/*
 * Joins the stat window to the player and to the signals around it. Registration fills the window
 * before it subscribes, so no handler meets an unfilled one; a slot press then travels back as a
 * pushed window request.
 */
#include "lobby/Hero/PlayerStatWindowMediator.h"

#include "lobby/Hero/PlayerInventoryWindow.h"
#include "lobby/Hero/PlayerInventoryWindowOptions.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<PlayerStatWindowMediator> registration;
}  // namespace

void PlayerStatWindowMediator::OnRegister() {
    View->InitializeByMediator(*_player);
    _connections.Add(_equipItemSignal->Subscribe([this] { View->UpdatePing(); }));
    _connections.Add(View->OnEquipButtonClick.Add([this](InventoryItemType type) { OnEquipButtonClick(type); }));
}

void PlayerStatWindowMediator::OnEquipButtonClick(InventoryItemType type) {
    auto options = std::make_shared<PlayerInventoryWindowOptions>();
    // The options receive pointers into Equipment, so they hold only while its elements stay in
    // place.
    for (EquipmentInventoryItem& item : _player->Equipment)
        if (item.Type == type) options->Items.push_back(&item);
    options->ItemsType = type;
    _pushWindowSignal->Fire(WindowType<PlayerInventoryWindow>(), options);
}

}  // namespace Tidewell::Meta
