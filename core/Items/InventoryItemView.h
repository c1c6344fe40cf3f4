#pragma once
// One owned item: its icon (the sprite named after the item in the item icon set) on the background of
// its rarity. The button raises OnClick with the view itself.
#include <optional>

#include "core/Player/InventoryItem.h"
#include "core/Views/View.h"
#include "core/Views/ViewFactory.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRef.h"

namespace Tidewell::Meta {

class InventoryItemView : public View {
public:
    using Factory = Game::ViewFactory<InventoryItemView>;

    Engine::Event<InventoryItemView&> OnClick;

    virtual void Initialize(std::optional<InventoryItem> data);
    void PickBackground(ItemRare rare);
    void SetPingState(bool state);
    void Select();
    void UnSelect();
    void SetEquipState(bool state);
    const std::optional<InventoryItem>& GetData() const { return _data; }

    JSON_FIELDS(_ItemIcon, _frame, _background, _selectedFrame, _pingButton, _button, _ItemIconsAtlas, _equipedIcon,
                _commonBackground, _unCommonBackground, _rareBackground, _epicBackground, _legendaryBackground)

protected:
    void Start() override;
    // For derived views: the icon object and the view's own button (may be absent).
    UI::Image& ItemIcon() const { return *_ItemIcon; }
    UI::Button* OwnButton() const { return _button.Get(); }

private:
    UI::LayoutMember<UI::Image> _ItemIcon;
    UI::ComponentRef<UI::Image> _frame;
    UI::LayoutMember<UI::Image> _background;
    UI::SpriteRef _selectedFrame;
    UI::ComponentRef<UI::Button> _pingButton;
    UI::ComponentRef<UI::Button> _button;
    // The icon set's name; an icon is the sprite named after the item.
    std::string _ItemIconsAtlas;
    UI::ComponentRef<Engine::Node> _equipedIcon;
    UI::SpriteRef _commonBackground;
    UI::SpriteRef _unCommonBackground;
    UI::SpriteRef _rareBackground;
    UI::SpriteRef _epicBackground;
    UI::SpriteRef _legendaryBackground;

    UI::SpriteRef _defaultFrame;
    std::optional<InventoryItem> _data;
    Engine::Connection _click;
};

}  // namespace Tidewell::Meta
