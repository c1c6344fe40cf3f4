#pragma once
// The last start-up command: identifies the user to the attribution service, starts it, and 5 s of game time
// later sends the login and, once per installation, the first open (neither for a cheater's profile).
#include "core/Player/IPlayerProfile.h"
#include "online/AnalyticsSettings.h"
#include "online/AppsFlyer/AFManager.h"
#include "platform/attribution/IAttributionSdk.h"
#include "platform/engine/Device.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/RoutineHost.h"
#include "platform/inject/Inject.h"

namespace Tidewell::EventLogger {

class InitializeAppsflyerCommand {
public:
    static constexpr const char* FirstOpenKey = "af_first_open_event_sended";
    static constexpr double LoginDelaySeconds = 5.0;

    INJECT(InitializeAppsflyerCommand(Inject::Optional<IPlayerProfile> player, AFManager& afManager,
                                      Attribution::IAttributionSdk& sdk, const AnalyticsSettings& settings,
                                      Engine::PreferenceStore& preferences, Engine::Device& device))
        : _player(std::move(player)), _afManager(afManager), _sdk(sdk), _settings(settings), _preferences(preferences),
          _device(device) {}

    void Execute();

private:
    Engine::Routine WaitAndSendEvents();
    bool Cheater() const { return _player && _player->Cheater(); }

    Inject::Optional<IPlayerProfile> _player;
    AFManager& _afManager;
    Attribution::IAttributionSdk& _sdk;
    const AnalyticsSettings& _settings;
    Engine::PreferenceStore& _preferences;
    Engine::Device& _device;
    Engine::RoutineHost _routines;
};

}  // namespace Tidewell::EventLogger
