#pragma once
// The lobby's profile button: its press raises ProfileButtonClicked. The button is the one on the view's own
// node.
#include "core/Views/View.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"

namespace Tidewell::Meta {

class ProfileButtonView : public View {
public:
    Engine::Event<> ProfileButtonClicked;

    void Initialize();

protected:
    void Awake() override;

private:
    UI::Button* _button = nullptr;
    Engine::Connection _click;
};

}  // namespace Tidewell::Meta
