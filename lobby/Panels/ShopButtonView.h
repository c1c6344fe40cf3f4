#pragma once
// The lobby's shop button: a press of its button raises OnButtonClicked.
// Settings (layout data): _button.
#include "core/Views/View.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"

namespace Tidewell::Meta {

class ShopButtonView : public View {
public:
    Engine::Event<> OnButtonClicked;

    JSON_FIELDS(_button)

protected:
    void Awake() override;

private:
    UI::LayoutMember<UI::Button> _button;
    Engine::Connection _click;
};

}  // namespace Tidewell::Meta
