#pragma once
// The result of a lost level: the currency collected and two ways on. The submit button and a click on
// the window's own area raise BackdropButtonClicked; the restart button raises RestartButtonClicked.
// No show animation: the mediator pauses the game itself.
#include <functional>
#include <memory>
#include <string>

#include "core/Windows/BaseWindow.h"
#include "game_ui/LoseLevelWindowOptions.h"
#include "platform/engine/Event.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Label.h"

namespace Tidewell::Game {

class LoseLevelWindow : public BaseWindow, public UI::IPointerClickHandler {
public:
    static constexpr const char* Layout = "Layouts/Windows/LoseLevelWindow";
    Engine::Event<> BackdropButtonClicked;
    Engine::Event<> RestartButtonClicked;

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void Show(std::function<void()> onComplete) override;
    std::string ShowSound() const override { return "lose_music"; }
    void OnPointerClick(UI::PointerEventData& eventData) override;

    JSON_FIELDS_DERIVED(BaseWindow, _rewardLabel, _restartButton, _sumbitButton)

private:
    UI::LayoutMember<UI::Label> _rewardLabel;
    UI::LayoutMember<UI::Button> _restartButton;
    UI::LayoutMember<UI::Button> _sumbitButton;
    Engine::Connection _restartClick;
    Engine::Connection _submitClick;
};

}  // namespace Tidewell::Game
