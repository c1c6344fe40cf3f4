#pragma once
// Announces free boosters of one type: "You get {0} for free" with the amount, the amount, the booster's
// slogan and icon. The continue button closes it. Nothing in the game opens it yet.
#include <memory>

#include "core/Views/Mediator.h"
#include "core/Widgets/Images/SpriteAtlas.h"
#include "core/Windows/Window.h"
#include "game_ui/Windows/BoosterWindowOptions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Tidewell::Game {

class BoosterUnlockedWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Windows/BoosterUnlockedWindow";

    void Initialize(std::shared_ptr<WindowOptions> options) override;

    JSON_FIELDS_DERIVED(Window, _boosterAmountLabel, _boosterTitleLabel, _boosterSloganLabel, _boosterIconImage,
                        _continueButton, _boosterIconsAtlas)

private:
    UI::LayoutMember<UI::Label> _boosterAmountLabel;
    UI::LayoutMember<UI::Label> _boosterTitleLabel;
    UI::LayoutMember<UI::Label> _boosterSloganLabel;
    UI::LayoutMember<UI::Image> _boosterIconImage;
    UI::LayoutMember<UI::Button> _continueButton;
    SpriteAtlas _boosterIconsAtlas;
    Engine::Connection _continueClick;
};

// The window answers itself; its mediator has nothing to do.
class BoosterUnlockedWindowMediator : public Mediator<BoosterUnlockedWindow, BoosterUnlockedWindowMediator> {};

}  // namespace Tidewell::Game
