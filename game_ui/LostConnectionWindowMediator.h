#pragma once
// The lost-connection notice's continue button only closes it.
#include "core/Views/Mediator.h"
#include "core/Windows/LostConnectionWindow.h"
#include "platform/engine/Connection.h"

namespace Tidewell::Game {

class LostConnectionWindowMediator : public Mediator<LostConnectionWindow, LostConnectionWindowMediator> {
protected:
    void OnRegister() override;
    void OnRemove() override;

private:
    void OnContinueButtonClicked();

    Engine::Connection _continue;
};

}  // namespace Tidewell::Game
