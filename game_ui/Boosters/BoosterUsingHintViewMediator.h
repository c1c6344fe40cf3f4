/*
 * Ties three signals to two calls on the view: arming passes the type to Activate, while disarming
 * and spending both end in Deactivate.
 */
#pragma once
// Shows the booster hint overlay while a booster is armed; disarming or spending hides it.
#include <memory>

#include "board/GameSignals.h"
#include "core/Views/Mediator.h"
#include "game_ui/Boosters/BoosterUsingHintView.h"

namespace Tidewell::Game {

class BoosterUsingHintViewMediator : public Mediator<BoosterUsingHintView, BoosterUsingHintViewMediator> {
public:
    // Has to run before OnRegister, which dereferences all three signals without a check.
    INJECT_METHOD(std::shared_ptr<BoosterActivationSignal> boosterActivationSignal,
                  std::shared_ptr<BoosterDeactivationSignal> boosterDeactivationSignal,
                  std::shared_ptr<BoosterUsedSignal> boosterUsedSignal) {
        _boosterActivationSignal = std::move(boosterActivationSignal);
        _boosterDeactivationSignal = std::move(boosterDeactivationSignal);
        _boosterUsedSignal = std::move(boosterUsedSignal);
    }

protected:
    // The callbacks capture this, so each subscription is handed to _connections rather than left
    // to outlive the mediator.
    void OnRegister() override {
        _connections.Add(_boosterActivationSignal->Subscribe([this](BoosterType type) { View->Activate(type); }));
        // The type is ignored because the view remembers which button it lifted.
        _connections.Add(_boosterDeactivationSignal->Subscribe([this](BoosterType) { View->Deactivate(); }));
        _connections.Add(_boosterUsedSignal->Subscribe([this](BoosterType) { View->Deactivate(); }));
    }

private:
    std::shared_ptr<BoosterActivationSignal> _boosterActivationSignal;
    std::shared_ptr<BoosterDeactivationSignal> _boosterDeactivationSignal;
    std::shared_ptr<BoosterUsedSignal> _boosterUsedSignal;
};

}  // namespace Tidewell::Game
