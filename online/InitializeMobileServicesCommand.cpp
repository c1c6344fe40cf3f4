#include "online/InitializeMobileServicesCommand.h"

#include "platform/engine/Log.h"

namespace Tidewell::MobileServices {

InitializeMobileServicesCommand::InitializeMobileServicesCommand(Server& server, const OnlineSettings& settings,
                                                                 const Engine::Device& device)
    : _server(server), _settings(settings), _device(device) {}

void InitializeMobileServicesCommand::Execute() {
    _server.Configure(_settings.ServerURL, _settings.SecretKey);
    // No token given: the client makes its own from the key, the platform and the device id.
    _server.RegisterApiData(static_cast<int>(_device.Platform()), _device.UniqueId(), _device.Version(), "", "");
    Engine::Log::Info("Mobile services server platform type: {0}", _server.ApiType());
}

}  // namespace Tidewell::MobileServices
