#pragma once
// The hero: the player's name, the summary stats with the books' levels and the six equipment slots, each
// showing the item worn there. A notice on a slot tells that a better item of its type is owned; pressing
// a slot raises OnEquipButtonClick with its type. Coming back to the top (the window above it closed), it
// shows the worn items and the stats afresh.
#include <array>

#include "core/Items/InventoryItemView.h"
#include "core/Items/PlayerStatsView.h"
#include "core/Player/Player.h"
#include "core/Windows/Window.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Event.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace Tidewell::Meta {

class PlayerStatWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Windows/PlayerStatWindow";
    Engine::Event<InventoryItemType> OnEquipButtonClick;

    // The player must outlive the window (the project's profile does).
    void InitializeByMediator(Player& player);
    void UpdateItemsInfo();
    void UpdatePing();
    // A better item of the type is owned: one of more attack damage (by over 0.1) than the best worn one,
    // or any item while none is worn.
    bool CheckPing(InventoryItemType itemType) const;

    JSON_FIELDS_DERIVED(Window, _playerNick, _playerStats, _hat, _roba, _boots, _staff, _ring, _neck)

protected:
    void OnActivated() override;

private:
    struct Slot {
        UI::LayoutMember<InventoryItemView>& view;
        InventoryItemType type;
    };
    // In the order the slots are filled: hat, robe, boots, staff, ring, neck.
    std::array<Slot, 6> Slots();

    UI::LayoutMember<UI::Label> _playerNick;
    UI::LayoutMember<PlayerStatsView> _playerStats;
    UI::LayoutMember<InventoryItemView> _hat;
    UI::LayoutMember<InventoryItemView> _roba;
    UI::LayoutMember<InventoryItemView> _boots;
    UI::LayoutMember<InventoryItemView> _staff;
    UI::LayoutMember<InventoryItemView> _ring;
    UI::LayoutMember<InventoryItemView> _neck;

    Player* _player = nullptr;
    Engine::ConnectionSet _slotClicks;
};

}  // namespace Tidewell::Meta
