#pragma once
// Greets a player back after a long absence with unlimited lives: the time they last, a heart, and two
// buttons that both take the bonus (ClaimButtonClicked); the mediator grants it.
// Layout members: _heartView (the heart that flies to the lives panel), _rejectButton, _claimButton,
// _InfinityTimeLabel.
#include <memory>

#include "core/Windows/Window.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace Tidewell::Meta {

class WelcomeBackWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Windows/WelcomeBackWindow";
    Engine::Event<> ClaimButtonClicked;

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    Engine::Node& GetBonusView() { return *_heartView; }

    JSON_FIELDS_DERIVED(Window, _heartView, _rejectButton, _claimButton, _InfinityTimeLabel)

private:
    UI::LayoutMember<Engine::Node> _heartView;
    UI::LayoutMember<UI::Button> _rejectButton;
    UI::LayoutMember<UI::Button> _claimButton;
    UI::LayoutMember<UI::Label> _InfinityTimeLabel;
    Engine::Connection _rejectClick;
    Engine::Connection _claimClick;
};

}  // namespace Tidewell::Meta
