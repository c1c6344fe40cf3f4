#include "board_view/Features/EmitterViewMediator.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<EmitterViewMediator> registration;

}  // namespace

void EmitterViewMediator::OnRegister() {
    // The subscriptions end with the mediator, before its removal runs.
    _connections.Add(_prepareElementEmitSignal->Subscribe([this](const SlotPtr& slot) {
        if (slot) View->Touch(*slot);
    }));
    _connections.Add(_moveMadeFinishSignal->Subscribe([this](const SlotPtr&) { View->Release(); }));
    _connections.Add(_cancelElementEmitSignal->Subscribe([this] { View->Release(); }));
}

}  // namespace Tidewell::Game
