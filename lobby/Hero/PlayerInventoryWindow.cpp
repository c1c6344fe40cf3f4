/*
 * Builds one view per listed item and pairs it with its profile record; presses and the equip
 * button find the record through that pairing. OnItemClick keeps a single view selected, and Equip
 * acts on that selection. InitializeByMediator has to run first, as it fills the pairing and
 * connects the button.
 */
#include "lobby/Hero/PlayerInventoryWindow.h"

#include <string>

#include "core/Items/RarityPicture.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<PlayerInventoryWindow> registration;
}  // namespace

std::string PlayerInventoryWindow::EmptyIcon(InventoryItemType type) {
    switch (type) {
        case InventoryItemType::Neck:
            return "icon_neck_empty";
        case InventoryItemType::Ring:
            return "icon_ring_empty";
        case InventoryItemType::Staff:
            return "icon_weapon_empty";
        case InventoryItemType::Roba:
            return "icon_chest_empty";
        case InventoryItemType::Hat:
            return "icon_head_empty";
        case InventoryItemType::Boots:
            return "icon_legs_empty";
        case InventoryItemType::Book:
        case InventoryItemType::CraftItem:
            break;
    }
    return {};
}

void PlayerInventoryWindow::InitializeByMediator(InventoryItemView::Factory& itemsFactory, Player& player) {
    _options = OptionsAs<PlayerInventoryWindowOptions>();
    // Default options stand in when there are none, so the code below can read an empty list and
    // the type Neck without further tests.
    if (!_options) _options = std::make_shared<PlayerInventoryWindowOptions>();
    _equipClick = _equipButton->OnClick().AddListener([this] { Equip(); });

    if (_options->Items.empty()) {
        _itemStatsView->UpdateView(EquipmentInventoryItem{});
        _equipButton->SetInteractable(false);
    }

    bool wornMet = false;
    for (EquipmentInventoryItem* item : _options->Items) {
        if (item == nullptr) continue;
        InventoryItemView& view = itemsFactory.Create();
        // "Item1", "Item2", ... in list order, so a press can name one.
        view.GetNode().SetName("Item" + std::to_string(_itemViews.size() + 1));
        view.GetNode().SetParent(&*_itemsParent, /*keepWorldPlacement=*/false);
        view.GetNode().SetLocalScale({1, 1, 1});
        view.Initialize(static_cast<const InventoryItem&>(*item));
        view.SetEquipState(item->IsEquipped);
        Engine::Ref<InventoryItemView> viewRef(view);
        _itemClicks.Add(view.OnClick.Add([this](InventoryItemView& clicked) { OnItemClick(clicked); }));
        // The pair has to be stored before the OnItemClick below, which looks the record up and
        // returns early for an unknown view.
        _itemViews.push_back({viewRef, item});
        if (item->IsEquipped) {
            // Takes the same path as a press, so highlight, picture and stats agree. Were two
            // items marked as worn, the later one would end up selected.
            OnItemClick(view);
            wornMet = true;
        }
    }

    // The loop selected nothing, so Equip has no item to raise until one is pressed. For books and
    // craft items the icon name is empty and the picture stays as it was.
    if (!wornMet) {
        const std::string empty = EmptyIcon(_options->ItemsType);
        if (!empty.empty()) _viewedItem->SetSprite(empty);
        if (!_emptySprite.Empty()) _viewedItemBackground->SetSprite(_emptySprite.Get());
    }

    _playerStatsView->UpdateView(player);
}

EquipmentInventoryItem* PlayerInventoryWindow::ItemOf(const InventoryItemView& view) const {
    // Views are matched by address, so an entry whose reference is empty matches nothing.
    for (const ItemEntry& entry : _itemViews)
        if (entry.view.Get() == &view) return entry.item;
    return nullptr;
}

void PlayerInventoryWindow::OnItemClick(InventoryItemView& view) {
    if (_selectedItem.Get() == &view) return;
    EquipmentInventoryItem* item = ItemOf(view);
    if (item == nullptr) return;  // not one of this window's views
    // The old highlight comes off before the new view is stored, while the reference still leads
    // to it.
    if (InventoryItemView* previous = _selectedItem.Get()) previous->UnSelect();
    view.Select();
    _selectedItem = view;

    _viewedItem->SetSprite(item->ItemFullName);
    _viewedItemName->SetText(item->ItemViewName);
    _itemStatsView->UpdateView(*item);
    PickBackground(item->Rare);
}

void PlayerInventoryWindow::PickBackground(ItemRare rare) {
    const UI::SpriteRef* sprite = RarityPicture(rare, _commonBackground, _unCommonBackground, _rareBackground,
                                                _epicBackground, _legendaryBackground);
    // Without a usable sprite for the rarity, the background shown before stays.
    if (sprite != nullptr && !sprite->Empty()) _viewedItemBackground->SetSprite(sprite->Get());
}

void PlayerInventoryWindow::Equip() {
    InventoryItemView* selected = _selectedItem.Get();
    if (selected == nullptr) return;
    EquipmentInventoryItem* item = ItemOf(*selected);
    if (item == nullptr) return;
    OnEquipItem.Raise(*item);
    // Clearing every mark saves looking for the view worn before. The selection is then read
    // afresh, because the event's listeners ran in between.
    for (const ItemEntry& entry : _itemViews)
        if (InventoryItemView* view = entry.view.Get()) view->SetEquipState(false);
    if (InventoryItemView* still = _selectedItem.Get()) still->SetEquipState(true);
}

}  // namespace Tidewell::Meta
