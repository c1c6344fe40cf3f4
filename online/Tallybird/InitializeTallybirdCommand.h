#pragma once
// Start-up: registers the Tallybird client, turns persistence on, starts its queue, follows the cheater
// flag, pushes the login and, once per installation of a new player, the first-time events.
#include <string>

#include "core/Player/IPlayerProfile.h"
#include "core/Social/IInstallReferrerSource.h"
#include "online/AppsFlyer/AFManager.h"
#include "online/Tallybird/TallybirdEvents.h"
#include "platform/engine/Device.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/RoutineHost.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Tallybird {

class InitializeTallybirdCommand {
public:
    INJECT(InitializeTallybirdCommand(Inject::Optional<IPlayerProfile> player, TallybirdEvents& tallybird,
                                      Inject::Optional<EventLogger::AFManager> afManager,
                                      Inject::Optional<IInstallReferrerSource> socialAPIManager,
                                      Engine::PreferenceStore& preferences, Engine::Device& device))
        : _player(std::move(player)), _tallybird(tallybird), _afManager(std::move(afManager)),
          _socialAPIManager(std::move(socialAPIManager)), _preferences(preferences), _device(device) {}

    void Execute();

private:
    Engine::Routine SendFirstTimeEvents();

    Inject::Optional<IPlayerProfile> _player;
    TallybirdEvents& _tallybird;
    Inject::Optional<EventLogger::AFManager> _afManager;
    Inject::Optional<IInstallReferrerSource> _socialAPIManager;
    Engine::PreferenceStore& _preferences;
    Engine::Device& _device;
    // The first-time step waits on its own host: a scene switch does not end it.
    Engine::RoutineHost _routines;
};

}  // namespace Tidewell::Tallybird
