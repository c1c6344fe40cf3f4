#pragma once
// The Facebook-fail window's button only closes it: it does not try the login again.
#include "core/Views/Mediator.h"
#include "lobby/Windows/FacebookFailWindow.h"

namespace Tidewell::Meta {

class FacebookFailWindowMediator : public Mediator<FacebookFailWindow, FacebookFailWindowMediator> {
public:
    void OnAgainButtonClicked();

protected:
    void OnRegister() override;

private:
};

}  // namespace Tidewell::Meta
