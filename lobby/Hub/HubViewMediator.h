#pragma once
// The hub's mediator: the hub needs nothing of the scene.
#include "core/Views/Mediator.h"
#include "lobby/Hub/HubView.h"

namespace Tidewell::Meta {

class HubViewMediator : public Mediator<HubView, HubViewMediator> {
protected:
    void OnRegister() override {}
};

}  // namespace Tidewell::Meta
