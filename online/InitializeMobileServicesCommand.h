#pragma once
// A start-up command: points the backend client at its address and key and registers this device with it.
#include <memory>

#include "core/Settings/OnlineSettings.h"
#include "online/Server.h"
#include "platform/engine/Device.h"
#include "platform/inject/Inject.h"

namespace Tidewell::MobileServices {

class InitializeMobileServicesCommand {
public:
    INJECT(InitializeMobileServicesCommand(Server& server, const OnlineSettings& settings,
                                           const Engine::Device& device));
    void Execute();

private:
    Server& _server;
    const OnlineSettings& _settings;
    const Engine::Device& _device;
};

}  // namespace Tidewell::MobileServices
