#pragma once
// Fills the stat window from the player, refreshes its notices on every EquipItemSignal while registered,
// and opens the inventory window of a pressed slot's type.
#include <memory>

#include "core/Player/Player.h"
#include "core/Views/Mediator.h"
#include "core/Windows/WindowSignals.h"
#include "lobby/Hero/PlayerStatWindow.h"
#include "lobby/LobbySignals.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Meta {

class PlayerStatWindowMediator : public Mediator<PlayerStatWindow, PlayerStatWindowMediator> {
public:
    INJECT_METHOD(std::shared_ptr<Player> player, std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<EquipItemSignal> equipItemSignal) {
        _player = std::move(player);
        _pushWindowSignal = std::move(pushWindowSignal);
        _equipItemSignal = std::move(equipItemSignal);
    }

    void OnEquipButtonClick(InventoryItemType type);

protected:
    void OnRegister() override;

private:
    std::shared_ptr<Player> _player;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<EquipItemSignal> _equipItemSignal;
};

}  // namespace Tidewell::Meta
