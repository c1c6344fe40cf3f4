#pragma once
// The Facebook-fail window's button only closes it: it does not try the login again.
#include "core/Views/Mediator.h"
#include "lobby/Windows/FacebookFailWindow.h"
#include "platform/engine/Connection.h"

namespace Tidewell::Meta {

class FacebookFailWindowMediator : public Mediator<FacebookFailWindow, FacebookFailWindowMediator> {
public:
    void OnAgainButtonClicked();

protected:
    void OnRegister() override;
    void OnRemove() override;

private:
    Engine::Connection _again;
};

}  // namespace Tidewell::Meta
