#pragma once
// Start-up: registers the TWS analytics client, turns persistence on, starts its queue, follows the cheater
// flag (at start only) and, once per installation of a new player, reports the starting balances.
#include <string>

#include "core/Player/IPlayerProfile.h"
#include "core/Social/IInstallReferrerSource.h"
#include "online/AppsFlyer/AFManager.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "platform/engine/Device.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/RoutineHost.h"
#include "platform/inject/Inject.h"

namespace Tidewell::TWSAnalytics {

class InitializeTWSAnalyticsCommand {
public:
    INJECT(InitializeTWSAnalyticsCommand(Inject::Optional<IPlayerProfile> player, TWSAnalyticsEvents& analytics,
                                         Inject::Optional<EventLogger::AFManager> afManager,
                                         Inject::Optional<IInstallReferrerSource> socialAPIManager,
                                         Engine::PreferenceStore& preferences, Engine::Device& device))
        : _player(std::move(player)), _analytics(analytics), _afManager(std::move(afManager)),
          _socialAPIManager(std::move(socialAPIManager)), _preferences(preferences), _device(device) {}

    void Execute();

private:
    Engine::Routine SendFirstTimeEvents();

    Inject::Optional<IPlayerProfile> _player;
    TWSAnalyticsEvents& _analytics;
    Inject::Optional<EventLogger::AFManager> _afManager;
    Inject::Optional<IInstallReferrerSource> _socialAPIManager;
    Engine::PreferenceStore& _preferences;
    Engine::Device& _device;
    Engine::RoutineHost _routines;
};

}  // namespace Tidewell::TWSAnalytics
