/*
 * Subscribes to the wave start signal on registration and passes the options on to the view
 * unchanged.
 */
#pragma once
// Hands each wave's start to the information panel.
#include <memory>

#include "board/GameSignals.h"
#include "core/Views/Mediator.h"
#include "level/Hud/InfoPanelView.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class InfoPanelMediator : public Mediator<InfoPanelView, InfoPanelMediator> {
public:
    INJECT_METHOD(std::shared_ptr<WaweStartedSignal> waveStartedSignal) {
        _waveStartedSignal = std::move(waveStartedSignal);
    }

protected:
    void OnRegister() override {
        // The subscription goes into _connections because the lambda captures this, and it must
        // not outlive the mediator.
        _connections.Add(
            _waveStartedSignal->Subscribe([this](const WaweOptions& options) { View->OnWaweStart(options); }));
    }

private:
    std::shared_ptr<WaweStartedSignal> _waveStartedSignal;
};

}  // namespace Tidewell::Game
