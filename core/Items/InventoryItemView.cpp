/*
 * Fills a view with one item and switches its decorations: frame, ping button and equipped mark,
 * each skipped when the layout has none. Initialize records the frame's picture at that moment,
 * and UnSelect brings that picture back, so Initialize has to come before Select.
 */
#include "core/Items/InventoryItemView.h"

#include "core/Items/RarityPicture.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<InventoryItemView> registration;
}  // namespace

void InventoryItemView::Start() {
    // Subscribed here and not in Initialize, so filling the view again adds no second listener.
    if (_button) _click = _button->OnClick().AddListener([this] { OnClick.Raise(*this); });
}

void InventoryItemView::Initialize(std::optional<InventoryItem> data) {
    if (_frame) _defaultFrame = _frame->SpriteSetting();
    _data = std::move(data);
    // Without an item the icon and background keep the pictures they had.
    if (!_data) return;
    _ItemIcon->SetSprite(_data->ItemFullName);
    PickBackground(_data->Rare);
}

void InventoryItemView::PickBackground(ItemRare rare) {
    const UI::SpriteRef* sprite = RarityPicture(rare, _commonBackground, _unCommonBackground, _rareBackground,
                                                _epicBackground, _legendaryBackground);
    // A rarity with no picture set leaves the background unchanged.
    if (sprite != nullptr && !sprite->Empty()) _background->SetSprite(sprite->Get());
}

void InventoryItemView::SetPingState(bool state) {
    if (_pingButton) _pingButton->GetNode().SetActive(state);
}

void InventoryItemView::Select() {
    if (_frame && !_selectedFrame.Empty()) _frame->SetSprite(_selectedFrame.Get());
}

void InventoryItemView::UnSelect() {
    // A frame without a picture of its own goes back to none.
    if (_frame) _frame->SetSprite(_defaultFrame.Get());
}

void InventoryItemView::SetEquipState(bool state) {
    if (_equipedIcon) _equipedIcon->SetActive(state);
}

}  // namespace Tidewell::Meta
