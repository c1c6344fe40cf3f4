#pragma once
// Starts the launch window's level: closes the window, reports the start to the attribution service (when
// present) and asks for the game scene with the window's level and the running lucky-camera bonus. The
// window pauses nothing.
#include <memory>
#include <optional>

#include "board/GameSignals.h"
#include "core/Views/Mediator.h"
#include "events/IEventsManager.h"
#include "events/LuckyCameraEvent.h"
#include "game_ui/LaunchLevelWindow.h"
#include "online/AppsFlyer/AppsFlyerEventLogger.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class LaunchLevelWindowMediator : public Mediator<LaunchLevelWindow, LaunchLevelWindowMediator> {
public:
    INJECT_METHOD(std::shared_ptr<SwitchToGameSignal> switchToGameSignal,
                  Inject::Optional<Events::IEventsManager> eventsManager,
                  Inject::Optional<EventLogger::AppsFlyerEventLogger> appsFlyerEventLogger) {
        _switchToGameSignal = std::move(switchToGameSignal);
        _eventsManager = std::move(eventsManager);
        _appsFlyerEventLogger = std::move(appsFlyerEventLogger);
    }

    void OnStartLevel();
    std::optional<Events::LuckyCameraEvent::Reward> GetLuckyCameraBonus();

protected:
    void OnRegister() override;

private:
    std::shared_ptr<SwitchToGameSignal> _switchToGameSignal;
    std::shared_ptr<Events::IEventsManager> _eventsManager;
    std::shared_ptr<EventLogger::AppsFlyerEventLogger> _appsFlyerEventLogger;
};

}  // namespace Tidewell::Game
