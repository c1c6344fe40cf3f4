/*
 * Connects the layout's button already in Awake, so its mediator has no Initialize to call.
 */
#include "lobby/Panels/ShopButtonView.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<ShopButtonView> registration;
}  // namespace

void ShopButtonView::Awake() {
    _click = _button->OnClick().AddListener([this] { OnButtonClicked.Raise(); });
}

}  // namespace Tidewell::Meta
