/*
 * Passes two board signals on to the cursor view. INJECT_METHOD stores the signals, OnRegister
 * subscribes one lambda to each, and a firing signal hands its booster type straight to the view.
 * Injection has to come before OnRegister, which dereferences both pointers without a test.
 */
#pragma once
// Shows the booster cursor's tool on arming and hides it on disarming. The subscriptions end with the
// scene's signals.
#include <memory>

#include "board/GameSignals.h"
#include "board_view/Background/BoosterCursorView.h"
#include "core/Views/Mediator.h"

namespace Tidewell::Game {

class BoosterCursorViewMediator : public Mediator<BoosterCursorView, BoosterCursorViewMediator> {
public:
    INJECT_METHOD(std::shared_ptr<BoosterActivationSignal> boosterActivationSignal,
                  std::shared_ptr<BoosterDeactivationSignal> boosterDeactivationSignal) {
        _boosterActivationSignal = std::move(boosterActivationSignal);
        _boosterDeactivationSignal = std::move(boosterDeactivationSignal);
    }

protected:
    void OnRegister() override {
        // The lambda captures a bare this and reads View when the signal fires, so the mediator
        // must live as long as the subscription.
        _connections.Add(
            _boosterActivationSignal->Subscribe([this](BoosterType type) { View->OnBoosterActivation(type); }));
        _connections.Add(
            _boosterDeactivationSignal->Subscribe([this](BoosterType type) { View->OnBoosterDeactivate(type); }));
    }

private:
    std::shared_ptr<BoosterActivationSignal> _boosterActivationSignal;
    std::shared_ptr<BoosterDeactivationSignal> _boosterDeactivationSignal;
};

}  // namespace Tidewell::Game
