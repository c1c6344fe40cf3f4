#pragma once
// The "show more" card of the store's short view: its button opens the full view.
// Settings (layout data): _button.
#include "commerce/Store/GameStoreWindowBaseItemView.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"

namespace Tidewell::Purchasing {

class GameStoreWindowShowMoreItemView : public GameStoreWindowBaseItemView {
public:
    Engine::Event<> ButtonClicked;

    void Initialize();

    JSON_FIELDS_DERIVED(GameStoreWindowBaseItemView, _button)

private:
    UI::LayoutMember<UI::Button> _button;
    Engine::Connection _click;
};

}  // namespace Tidewell::Purchasing
