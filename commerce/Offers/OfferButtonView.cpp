/*
 * Shows the button and its countdown from values passed in, without reading the player. Visibility
 * changes only in UpdateActive, which stores the flag before raising the event because listeners
 * read Active in response.
 */
#include "commerce/Offers/OfferButtonView.h"

#include <chrono>

#include "core/Widgets/TimeSpanExt.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Offers {

namespace {
const UI::ComponentRegistration<OfferButtonView> registration;
}  // namespace

// Offer 3 with time 0 hides the button and leaves the timer text alone.
void OfferButtonView::Initialize(int offer, int time) {
    _click = _button->OnClick().AddListener([this] { ButtonClicked.Raise(); });
    UpdateActive(offer > 0 && time > 0);
    if (offer > 0 && time > 0) UpdateTimer(time);
}

void OfferButtonView::UpdateActive(bool active) {
    _button->GetNode().SetActive(active);
    _active = active;
    UpdateStateOffer.Raise();
}

void OfferButtonView::UpdateTimer(int time) {
    _timerLabel->SetText(TimeSpanExt::FormatTime(std::chrono::seconds(time)));
}

}  // namespace Tidewell::Offers
