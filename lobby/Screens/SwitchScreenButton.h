#pragma once
// A control that asks for one fixed lobby screen when its button (on the same node) is pressed, without
// looking at running animations. Without a button it does nothing.
// Settings (layout data): _screen.
#include <memory>

#include "core/Meta/MovePanelScreen.h"
#include "core/Meta/SwitchMovePanelSignal.h"
#include "core/Views/View.h"
#include "platform/engine/Connection.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"

namespace Tidewell::Meta {

class SwitchScreenButton : public View, public Inject::IInjectable {
public:
    INJECT_METHOD(std::shared_ptr<SwitchMovePanelSignal> switchMovePanelSignal) {
        _switchMovePanelSignal = std::move(switchMovePanelSignal);
    }
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    MovePanelScreen Screen() const { return _screen; }

    JSON_FIELDS(_screen)

protected:
    void Awake() override;

private:
    void OnClick();

    MovePanelScreen _screen = MovePanelScreen::RegionMap;
    UI::Button* _button = nullptr;
    std::shared_ptr<SwitchMovePanelSignal> _switchMovePanelSignal;
    Engine::Connection _click;
};

}  // namespace Tidewell::Meta
