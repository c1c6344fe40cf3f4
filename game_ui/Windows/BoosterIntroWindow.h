#pragma once
// Presents a booster: its picture, its slogan and "x" with an amount. The OK button closes the window by
// itself; OkButtonClicked is there for a mediator but the button does not raise it.
#include <memory>

#include "core/Game/BoosterType.h"
#include "core/Views/Mediator.h"
#include "core/Widgets/Images/SpriteAtlas.h"
#include "core/Windows/Window.h"
#include "game_ui/Windows/BoosterWindowOptions.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Tidewell::Game {

class BoosterIntroWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Windows/BoosterIntroWindow";
    Engine::Event<> OkButtonClicked;

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void InitializeWindow(BoosterType type, int amount);

    JSON_FIELDS_DERIVED(Window, _okButton, _intro, _boosterIconsAtlas, _description, _amount)

private:
    UI::LayoutMember<UI::Button> _okButton;
    UI::LayoutMember<UI::Image> _intro;
    SpriteAtlas _boosterIconsAtlas;
    UI::LayoutMember<UI::Label> _description;
    UI::LayoutMember<UI::Label> _amount;
    Engine::Connection _okClick;
};

class BoosterIntroWindowMediator : public Mediator<BoosterIntroWindow, BoosterIntroWindowMediator> {
protected:
    void OnRegister() override {
        _connections.Add(View->OkButtonClicked.Add([this] { View->Close(); }));
    }
};

}  // namespace Tidewell::Game
