/*
 * Turns the clicks on its two buttons into two separate events; it neither closes itself nor
 * touches the player's data, which is left to the listener.
 */
#include "lobby/Windows/RateUsWindow.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<RateUsWindow> registration;
}  // namespace

void RateUsWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    _rateClick = _rateButton->OnClick().AddListener([this] { OnRateButtonClicked.Raise(); });
    _dislikeClick = _dislikeButton->OnClick().AddListener([this] { OnDislikeButtonClicked.Raise(); });
}

}  // namespace Tidewell::Meta
