#pragma once
// Whether the installed version should be updated, and where to. The game does not ask the store or the
// remote configuration: the answer is always NotAvailable, at once and without a request.
#include <string>

#include "core/Localization/LocalizationService.h"
#include "online/Server.h"
#include "online/UpdatesState.h"
#include "platform/engine/Device.h"
#include "platform/engine/Task.h"
#include "platform/inject/Inject.h"

namespace Tidewell::MobileServices {

class UpdatesManager {
public:
    INJECT(UpdatesManager(Localization::LocalizationService& localizationService, Server& server,
                          const Engine::Device& device));

    virtual ~UpdatesManager() = default;
    UpdatesManager(const UpdatesManager&) = delete;
    UpdatesManager& operator=(const UpdatesManager&) = delete;

    // Virtual so a test can answer otherwise.
    virtual Engine::Task<UpdatesState> CheckForUpdatesAsync();
    // The application's page in the platform's store.
    std::string GetDownloadUpdatesLink() const;

private:
    Localization::LocalizationService& _localizationService;
    Server& _server;
    const Engine::Device& _device;
};

}  // namespace Tidewell::MobileServices
