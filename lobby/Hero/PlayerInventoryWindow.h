#pragma once
// Every owned item of one equipment type: pressing one shows it large with its stats beside the hero's
// summary stats (as they stood when the window opened); the equip button raises OnEquipItem with it and
// moves the worn mark to it. The worn item comes up selected; without one the type's empty icon shows.
#include <memory>
#include <string>
#include <vector>

#include "core/Items/InventoryItemView.h"
#include "core/Items/ItemStatsView.h"
#include "core/Items/PlayerStatsView.h"
#include "core/Player/Player.h"
#include "core/Windows/Window.h"
#include "lobby/Hero/PlayerInventoryWindowOptions.h"
#include "platform/engine/Connection.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpriteRef.h"

namespace Tidewell::Meta {

class PlayerInventoryWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Windows/PlayerInventoryWindow";
    Engine::Event<EquipmentInventoryItem&> OnEquipItem;

    void InitializeByMediator(InventoryItemView::Factory& itemsFactory, Player& player);
    void OnItemClick(InventoryItemView& view);
    void PickBackground(ItemRare rare);
    void Equip();

    // The sprite of a type's empty slot; empty for books and craft items.
    static std::string EmptyIcon(InventoryItemType type);

    JSON_FIELDS_DERIVED(Window, _equipButton, _itemsParent, _viewedItem, _viewedItemBackground, _viewedItemName,
                        _playerStatsView, _itemStatsView, _itemIcons, _commonBackground, _unCommonBackground,
                        _rareBackground, _epicBackground, _legendaryBackground, _emptySprite)

private:
    struct ItemEntry {
        Engine::Ref<InventoryItemView> view;
        EquipmentInventoryItem* item = nullptr;
    };

    EquipmentInventoryItem* ItemOf(const InventoryItemView& view) const;

    UI::LayoutMember<UI::Button> _equipButton;
    UI::LayoutMember<Engine::Node> _itemsParent;
    UI::LayoutMember<UI::Image> _viewedItem;
    UI::LayoutMember<UI::Image> _viewedItemBackground;
    UI::LayoutMember<UI::Label> _viewedItemName;
    UI::LayoutMember<PlayerStatsView> _playerStatsView;
    UI::LayoutMember<ItemStatsView> _itemStatsView;
    // The icon set's name; an icon is the sprite named after the item.
    std::string _itemIcons;
    UI::SpriteRef _commonBackground;
    UI::SpriteRef _unCommonBackground;
    UI::SpriteRef _rareBackground;
    UI::SpriteRef _epicBackground;
    UI::SpriteRef _legendaryBackground;
    UI::SpriteRef _emptySprite;

    std::shared_ptr<PlayerInventoryWindowOptions> _options;
    std::vector<ItemEntry> _itemViews;
    Engine::Ref<InventoryItemView> _selectedItem;
    Engine::Connection _equipClick;
    Engine::ConnectionSet _itemClicks;
};

}  // namespace Tidewell::Meta
