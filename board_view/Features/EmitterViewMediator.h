#pragma once
// Lights the emitter view while the player holds it: a press on an empty emitter (PrepareElementEmitSignal,
// for its own cell only) lights it; a move's end (MoveMadeFinishSignal, any cell) and a release of the pointer
// (CancelElementEmitSignal) dim it.
#include "board/BoardSignals.h"
#include "board_view/Features/EmitterView.h"
#include "core/Views/Mediator.h"
#include "platform/inject/Inject.h"

#include <memory>

namespace Tidewell::Game {

class EmitterViewMediator : public Mediator<EmitterView, EmitterViewMediator> {
public:
    INJECT_METHOD(std::shared_ptr<PrepareElementEmitSignal> prepare, std::shared_ptr<CancelElementEmitSignal> cancel,
                  std::shared_ptr<MoveMadeFinishSignal> moveMadeFinish) {
        _prepareElementEmitSignal = std::move(prepare);
        _cancelElementEmitSignal = std::move(cancel);
        _moveMadeFinishSignal = std::move(moveMadeFinish);
    }

protected:
    void OnRegister() override;

private:
    std::shared_ptr<PrepareElementEmitSignal> _prepareElementEmitSignal;
    std::shared_ptr<CancelElementEmitSignal> _cancelElementEmitSignal;
    std::shared_ptr<MoveMadeFinishSignal> _moveMadeFinishSignal;
};

}  // namespace Tidewell::Game
