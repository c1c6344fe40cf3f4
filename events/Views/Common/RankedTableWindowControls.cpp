/*
 * Passes the two button clicks on as events and shows the time left until it runs out.
 */
#include "events/Views/Common/RankedTableWindowControls.h"

#include "core/Widgets/TimeSpanExt.h"

namespace Tidewell::Events {

void RankedTableWindowControls::ConnectControls() {
    _infoClick = _infoButton->OnClick().AddListener([this] { InfoButtonClicked.Raise(); });
    _profileClick = _selfProfileButton->OnClick().AddListener([this] { SelfProfileButtonClicked.Raise(); });
}

void RankedTableWindowControls::UpdateTimer(std::chrono::seconds eventTime) {
    if (eventTime.count() > 0) {
        _timerLabel->SetText(TimeSpanExt::FormatTime(eventTime));
        return;
    }
    // Reached for zero and negative times; nothing here shows these nodes again, even if a later
    // call brings a positive time.
    _timerView->SetActive(false);
    _infoButton->GetNode().SetActive(false);
}

}  // namespace Tidewell::Events
