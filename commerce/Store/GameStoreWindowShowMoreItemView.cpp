/*
 * Raises ButtonClicked when the card's button is clicked; Initialize drops its earlier listener
 * first, so a repeated call does not double the event.
 */
#include "commerce/Store/GameStoreWindowShowMoreItemView.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Purchasing {

namespace {
const UI::ComponentRegistration<GameStoreWindowShowMoreItemView> registration;
}  // namespace

void GameStoreWindowShowMoreItemView::Initialize() {
    _click.Disconnect();
    _click = _button->OnClick().AddListener([this] { ButtonClicked.Raise(); });
}

}  // namespace Tidewell::Purchasing
