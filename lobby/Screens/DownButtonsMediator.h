#pragma once
// Turns a bottom-button press into a screen request, unless a lobby animation runs (the press is then
// dropped), and marks the button of every screen requested, by anyone, at the moment of the request;
// the region map's request sets the steering wheel turning, any other stops it.
#include <memory>

#include "core/Meta/SwitchMovePanelSignal.h"
#include "core/Views/Mediator.h"
#include "core/Views/ViewState.h"
#include "lobby/Screens/DownButtonsView.h"

namespace Tidewell::Meta {

class DownButtonsMediator : public Mediator<DownButtonsView, DownButtonsMediator> {
public:
    INJECT_METHOD(std::shared_ptr<ViewState> viewState, std::shared_ptr<SwitchMovePanelSignal> switchMovePanelSignal) {
        _viewState = std::move(viewState);
        _switchMovePanelSignal = std::move(switchMovePanelSignal);
    }

    void OnButtonClick(MovePanelScreen screen);
    void OnScreenSwitch(MovePanelScreen screen, bool fastSwitch);

protected:
    void OnRegister() override;

private:
    std::shared_ptr<ViewState> _viewState;
    std::shared_ptr<SwitchMovePanelSignal> _switchMovePanelSignal;
};

}  // namespace Tidewell::Meta
