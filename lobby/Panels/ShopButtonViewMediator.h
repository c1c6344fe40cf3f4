#pragma once
// Opens the store window from the shop button, with the success animation; a press while a lobby
// animation runs is dropped.
#include <memory>

#include "core/Views/Mediator.h"
#include "core/Views/ViewState.h"
#include "core/Windows/WindowSignals.h"
#include "lobby/Panels/ShopButtonView.h"

namespace Tidewell::Meta {

class ShopButtonViewMediator : public Mediator<ShopButtonView, ShopButtonViewMediator> {
public:
    INJECT_METHOD(std::shared_ptr<ViewState> viewState, std::shared_ptr<PushWindowSignal> pushWindowSignal) {
        _viewState = std::move(viewState);
        _pushWindowSignal = std::move(pushWindowSignal);
    }

    void OnButtonClick();

protected:
    void OnRegister() override;

private:
    std::shared_ptr<ViewState> _viewState;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
};

}  // namespace Tidewell::Meta
