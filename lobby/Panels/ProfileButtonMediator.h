#pragma once
// Opens the edit-profile window from the lobby's profile button, unless a lobby animation runs.
#include <memory>

#include "core/Views/Mediator.h"
#include "core/Views/ViewState.h"
#include "core/Windows/WindowSignals.h"
#include "lobby/Panels/ProfileButtonView.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Meta {

class ProfileButtonMediator : public Mediator<ProfileButtonView, ProfileButtonMediator> {
public:
    INJECT_METHOD(std::shared_ptr<ViewState> viewState, std::shared_ptr<PushWindowSignal> pushWindowSignal) {
        _viewState = std::move(viewState);
        _pushWindowSignal = std::move(pushWindowSignal);
    }

    void OnProfileButtonClicked();

protected:
    void OnRegister() override;

private:
    std::shared_ptr<ViewState> _viewState;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
};

}  // namespace Tidewell::Meta
