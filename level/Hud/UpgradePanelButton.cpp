/*
 * Fills one upgrade row and passes its clicks on. The row neither buys nor changes a stat: a
 * subscriber to its events does that and then calls UpdateInfo, which restyles the row by school
 * and rewrites the three texts.
 */
#include "level/Hud/UpgradePanelButton.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<UpgradePanelButton> registration;

void Show(UI::Image& image, const UI::SpriteRef& sprite) {
    // An unset sprite leaves the image as it is.
    if (!sprite.Empty()) image.SetSprite(sprite.Get());
}
}  // namespace

void UpgradePanelButton::Awake() {
    _buyClick = _buyButton->OnClick().AddListener([this] { ButtonClick(); });
    _helpClick = _helpButton->OnClick().AddListener([this] { OnInfoButtonClick.Raise(); });
}

void UpgradePanelButton::ButtonClick() {
    OnButtonClick.Raise();
    // Silent until Initialize has given a player; the event above goes out either way.
    if (_audioPlayer) _audioPlayer->Play("Button", false, false);
}

void UpgradePanelButton::UpdateInfo(const std::string& statName, const std::string& statValue,
                                    const std::string& statPrice, MagicSchool schoolType, bool softCurrencyIcon) {
    UpdateView(schoolType);
    // With false the icon keeps whatever sprite it has.
    if (softCurrencyIcon && _valuteIcon) Show(*_valuteIcon, _currencySprite);
    _statName->SetText(statName);
    _statValue->SetText(statValue);
    _statPrice->SetText(statPrice);
}

void UpgradePanelButton::UpdateView(MagicSchool schoolType) {
    struct Style {
        const UI::SpriteRef& background;
        const UI::SpriteRef& area;
        const UI::SpriteRef& button;
        const UI::SpriteRef& pressed;
    };
    // The school's numeric value indexes this table, so the entries must stay in the enum's order.
    const Style styles[] = {
        {_physicBackground, _physicArea, _physicButtonSprite, _physicPressedButtonSprite},
        {_fireBackground, _fireArea, _fireButtonSprite, _firePressedButtonSprite},
        {_earthBackground, _earthArea, _earthButtonSprite, _earthPressedButtonSprite},
        {_airBackground, _airArea, _airButtonSprite, _airPressedButtonSprite},
    };
    const auto index = static_cast<int>(schoolType);
    // A value outside the four entries keeps the present look instead of reading past the table.
    if (index < 0 || index > 3) return;
    const Style& style = styles[index];
    Show(*_backGround, style.background);
    Show(*_valueArea, style.area);
    if (UI::Image* image = _buyButton->GetImage()) Show(*image, style.button);
    if (!style.pressed.Empty()) _buyButton->SetPressedSprite(style.pressed.Get());
}

}  // namespace Tidewell::Game
