#pragma once
// Asks the player to rate the game: the rate and dislike buttons raise their events; the mediator decides.
#include <memory>

#include "core/Windows/Window.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"

namespace Tidewell::Meta {

class RateUsWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Windows/RateUsWindow";
    Engine::Event<> OnRateButtonClicked;
    Engine::Event<> OnDislikeButtonClicked;

    void Initialize(std::shared_ptr<WindowOptions> options) override;

    JSON_FIELDS_DERIVED(Window, _rateButton, _dislikeButton)

private:
    UI::LayoutMember<UI::Button> _rateButton;
    UI::LayoutMember<UI::Button> _dislikeButton;
    Engine::Connection _rateClick;
    Engine::Connection _dislikeClick;
};

}  // namespace Tidewell::Meta
