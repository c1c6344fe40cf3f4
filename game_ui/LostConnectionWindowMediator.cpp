/*
 * Subscribes to the notice's continue event on registration and closes the view when it is raised,
 * with no signal sent to the game.
 */
#include "game_ui/LostConnectionWindowMediator.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<LostConnectionWindowMediator> registration;
}  // namespace

void LostConnectionWindowMediator::OnRegister() {
    _connections.Add(View->ContinueButtonClicked.Add([this] { OnContinueButtonClicked(); }));
}

void LostConnectionWindowMediator::OnContinueButtonClicked() { View->Close(); }

}  // namespace Tidewell::Game
