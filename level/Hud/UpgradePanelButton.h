/*
 * Holds the row's widgets and four sets of sprites, one set per school, and picks a set at each
 * update. The owner gives the click sound through Initialize, subscribes to the two events and
 * sends new texts in through UpdateInfo.
 */
#pragma once
// One row of an upgrade list: a stat's name, value and price, a buy button and a help button, styled by
// the magic school of the tab that shows it. The lobby's upgrade window uses it too.
#include <memory>
#include <string>

#include "core/Audio/IAudioPlayer.h"
#include "core/Player/MagicSchool.h"
#include "core/Views/View.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpriteRef.h"

namespace Tidewell::Game {

class UpgradePanelButton : public View {
public:
    // Raised without a check of price or funds; the subscriber decides whether a purchase happens.
    Engine::Event<> OnButtonClick;
    Engine::Event<> OnInfoButtonClick;

    // Without a player the buy button still raises its event, only without the sound.
    void Initialize(std::shared_ptr<Audio::IAudioPlayer> audioPlayer) { _audioPlayer = std::move(audioPlayer); }
    void ButtonClick();
    // Value and price come as finished text, so the caller chooses their format.
    void UpdateInfo(const std::string& statName, const std::string& statValue, const std::string& statPrice,
                    MagicSchool schoolType, bool softCurrencyIcon);
    // Restyles the background, the value area and the buy button; the texts stay.
    void UpdateView(MagicSchool schoolType);

    JSON_FIELDS(_statName, _statValue, _statPrice, _backGround, _valueArea, _buyButton, _helpButton, _physicArea,
                _fireArea, _earthArea, _airArea, _physicBackground, _fireBackground, _earthBackground, _airBackground,
                _physicButtonSprite, _fireButtonSprite, _earthButtonSprite, _airButtonSprite,
                _physicPressedButtonSprite, _firePressedButtonSprite, _earthPressedButtonSprite,
                _airPressedButtonSprite, _valuteIcon, _currencySprite)

protected:
    void Awake() override;

private:
    UI::LayoutMember<UI::Label> _statName;
    UI::LayoutMember<UI::Label> _statValue;
    UI::LayoutMember<UI::Label> _statPrice;
    UI::LayoutMember<UI::Image> _backGround;
    UI::LayoutMember<UI::Image> _valueArea;
    UI::LayoutMember<UI::Button> _buyButton;
    UI::LayoutMember<UI::Button> _helpButton;
    // Each school has an area, a background, a button and a pressed sprite. An empty one leaves
    // the widget's present sprite in place.
    UI::SpriteRef _physicArea;
    UI::SpriteRef _fireArea;
    UI::SpriteRef _earthArea;
    UI::SpriteRef _airArea;
    UI::SpriteRef _physicBackground;
    UI::SpriteRef _fireBackground;
    UI::SpriteRef _earthBackground;
    UI::SpriteRef _airBackground;
    UI::SpriteRef _physicButtonSprite;
    UI::SpriteRef _fireButtonSprite;
    UI::SpriteRef _earthButtonSprite;
    UI::SpriteRef _airButtonSprite;
    UI::SpriteRef _physicPressedButtonSprite;
    UI::SpriteRef _firePressedButtonSprite;
    UI::SpriteRef _earthPressedButtonSprite;
    UI::SpriteRef _airPressedButtonSprite;
    // May be missing, unlike the LayoutMember widgets, so UpdateInfo tests it before use.
    UI::ComponentRef<UI::Image> _valuteIcon;
    UI::SpriteRef _currencySprite;

    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    Engine::Connection _buyClick;
    Engine::Connection _helpClick;
};

}  // namespace Tidewell::Game
