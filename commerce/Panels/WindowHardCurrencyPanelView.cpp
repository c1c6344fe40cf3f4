/*
 * Writes the total into the label as plain decimal text. Initialize and UpdateHardCurrency do the
 * same work, so a later total simply replaces the text, with no counting or sound.
 */
#include "commerce/Panels/WindowHardCurrencyPanelView.h"

#include <string>

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Purchasing {

namespace {
const UI::ComponentRegistration<WindowHardCurrencyPanelView> registration;
}  // namespace

void WindowHardCurrencyPanelView::Initialize(int hardCurrency) { UpdateHardCurrency(hardCurrency); }

void WindowHardCurrencyPanelView::UpdateHardCurrency(int hardCurrency) {
    _hardCurrencyLabel->SetText(std::to_string(hardCurrency));
}

}  // namespace Tidewell::Purchasing
