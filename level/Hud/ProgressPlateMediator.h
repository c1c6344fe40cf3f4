#pragma once
// Sets the progress plate up from the level's wave numbers and moves it on at each wave's start, counting
// the waves done before it.
#include <memory>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "core/Views/Mediator.h"
#include "level/Hud/ProgressPlateView.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class ProgressPlateMediator : public Mediator<ProgressPlateView, ProgressPlateMediator> {
public:
    INJECT_METHOD(std::shared_ptr<Game> game, std::shared_ptr<WaweStartedSignal> waveStartedSignal) {
        _game = std::move(game);
        _waveStartedSignal = std::move(waveStartedSignal);
    }

    void OnWaveUpdate(const WaweOptions& options) { View->UpdateView(options.WaweNumber - 1); }

protected:
    void OnRegister() override;

private:
    std::shared_ptr<Game> _game;
    std::shared_ptr<WaweStartedSignal> _waveStartedSignal;
};

}  // namespace Tidewell::Game
