#pragma once
// The lost-connection notice's continue button only closes it.
#include "core/Views/Mediator.h"
#include "core/Windows/LostConnectionWindow.h"

namespace Tidewell::Game {

class LostConnectionWindowMediator : public Mediator<LostConnectionWindow, LostConnectionWindowMediator> {
protected:
    void OnRegister() override;

private:
    void OnContinueButtonClicked();
};

}  // namespace Tidewell::Game
