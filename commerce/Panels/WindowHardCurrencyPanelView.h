#pragma once
// The plain hard-currency label inside windows: the total, at once.
// Settings (layout data): _hardCurrencyLabel.
#include "core/Views/View.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace Tidewell::Purchasing {

class WindowHardCurrencyPanelView : public View {
public:
    void Initialize(int hardCurrency);
    void UpdateHardCurrency(int hardCurrency);

    JSON_FIELDS(_hardCurrencyLabel)

private:
    UI::LayoutMember<UI::Label> _hardCurrencyLabel;
};

}  // namespace Tidewell::Purchasing
