/*
 * Forwards two signals to the view, one to AccureMovesScore and the other to
 * StopAccuringMovesScore, through connections it keeps from registration on.
 */
#include "game_ui/Panels/ToolbarViewMediator.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<ToolbarViewMediator> registration;
}  // namespace

void ToolbarViewMediator::OnRegister() {
    _connections.Add(_emitSignal->Subscribe([this] { View->AccureMovesScore(); }));
    _connections.Add(_stopSignal->Subscribe([this] { View->StopAccuringMovesScore(); }));
}

}  // namespace Tidewell::Game
