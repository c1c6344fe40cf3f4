/*
 * Fills the time label from the options and turns a press of either button into the same event, so
 * a listener cannot tell which was pressed.
 */
#include "lobby/Windows/WelcomeBackWindow.h"

#include "core/Player/InfinityLivesHelpers.h"
#include "lobby/Windows/WelcomeBackWindowOptions.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<WelcomeBackWindow> registration;
}  // namespace

void WelcomeBackWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    // Copied, not moved: the cast below still reads options. Null or another options type shows
    // the text for 0 seconds.
    Window::Initialize(options);
    const auto welcome = std::dynamic_pointer_cast<WelcomeBackWindowOptions>(options);
    _InfinityTimeLabel->SetText(InfinityLivesHelpers::TimeToString(welcome ? welcome->InfinityLiveTime : 0));
    // Refusing takes the bonus as well: the window only greets.
    _claimClick = _claimButton->OnClick().AddListener([this] { ClaimButtonClicked.Raise(); });
    _rejectClick = _rejectButton->OnClick().AddListener([this] { ClaimButtonClicked.Raise(); });
}

}  // namespace Tidewell::Meta
