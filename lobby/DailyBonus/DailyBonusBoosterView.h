#pragma once
// The reward icon of a daily-bonus card: one kind of reward with its amount. Hard currency shows the money
// picture and "x{0}", unlimited lives the lives picture and their time, boosters the first type's icon and
// "x{0}" with its count; a later part replaces an earlier one, and what it shows is what flies.
// Settings (layout data): _boosterImage, _boosterAmount, _boosterAtlas (icons "police", "bomb", "joker"),
// _moneySprite, _livesSprite.
#include <string>

#include "core/Settings/DailyBonus.h"
#include "core/Views/View.h"
#include "core/Widgets/Images/SpriteAtlas.h"
#include "platform/json/Fields.h"
#include "platform/tween/Handle.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Tidewell::Meta {

class DailyBonusBoosterView : public View {
public:
    // The hard currency shown, 0 when none; whether unlimited lives are shown.
    int HardCurrency = 0;
    bool InfinityLives = false;

    virtual void Initialize(const DailyBonus::Reward& reward);
    // A taken day: the icon at half alpha.
    void ShowPast();
    void HideAmount();
    // Shakes the icon and the amount.
    void Collect();

    UI::Image& Image() const { return *_boosterImage; }
    UI::Label& Amount() const { return *_boosterAmount; }

    JSON_FIELDS(_boosterImage, _boosterAmount, _boosterAtlas, _moneySprite, _livesSprite)

private:
    UI::LayoutMember<UI::Image> _boosterImage;
    UI::LayoutMember<UI::Label> _boosterAmount;
    SpriteAtlas _boosterAtlas;
    std::string _moneySprite;
    std::string _livesSprite;
};

}  // namespace Tidewell::Meta
