#pragma once
// Starts and stops the toolbar's bubble stream as the moves panel turns leftover moves into points.
#include <memory>

#include "board/GameSignals.h"
#include "core/Views/Mediator.h"
#include "game_ui/Panels/ToolbarView.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class ToolbarViewMediator : public Mediator<ToolbarView, ToolbarViewMediator> {
public:
    INJECT_METHOD(std::shared_ptr<EmitLeftoverMoveBubblesSignal> emitSignal,
                  std::shared_ptr<StopLeftoverMoveBubblesSignal> stopSignal) {
        _emitSignal = std::move(emitSignal);
        _stopSignal = std::move(stopSignal);
    }

protected:
    void OnRegister() override;

private:
    std::shared_ptr<EmitLeftoverMoveBubblesSignal> _emitSignal;
    std::shared_ptr<StopLeftoverMoveBubblesSignal> _stopSignal;
};

}  // namespace Tidewell::Game
