#pragma once
// Lights a star of the essence bar at the start of each threshold wave and reports it to the attribution
// service; equal thresholds light and report each star they match.
#include <memory>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "core/Views/Mediator.h"
#include "level/Hud/EssentionBar.h"
#include "online/AppsFlyer/AppsFlyerEventLogger.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class EssentionBarMediator : public Mediator<EssentionBar, EssentionBarMediator> {
public:
    INJECT_METHOD(std::shared_ptr<Game> game, std::shared_ptr<WaweStartedSignal> waveStartedSignal,
                  std::shared_ptr<EventLogger::AppsFlyerEventLogger> appsFlyerEventLogger) {
        _game = std::move(game);
        _waveStartedSignal = std::move(waveStartedSignal);
        _appsFlyerEventLogger = std::move(appsFlyerEventLogger);
    }

    void OnWaveUpdate(const WaweOptions& options);

protected:
    void OnRegister() override;

private:
    std::shared_ptr<Game> _game;
    std::shared_ptr<WaweStartedSignal> _waveStartedSignal;
    std::shared_ptr<EventLogger::AppsFlyerEventLogger> _appsFlyerEventLogger;
};

}  // namespace Tidewell::Game
