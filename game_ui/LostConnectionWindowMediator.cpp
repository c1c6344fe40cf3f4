#include "game_ui/LostConnectionWindowMediator.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<LostConnectionWindowMediator> registration;
}  // namespace

void LostConnectionWindowMediator::OnRegister() {
    _continue = View->ContinueButtonClicked.Add([this] { OnContinueButtonClicked(); });
}

void LostConnectionWindowMediator::OnRemove() { _continue.Disconnect(); }

void LostConnectionWindowMediator::OnContinueButtonClicked() { View->Close(); }

}  // namespace Tidewell::Game
