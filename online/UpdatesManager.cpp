/*
 * Answers the update check with a task that already holds its result, and builds the store link
 * from the device's identifier.
 */
#include "online/UpdatesManager.h"

namespace Tidewell::MobileServices {

UpdatesManager::UpdatesManager(Localization::LocalizationService& localizationService, Server& server,
                               const Engine::Device& device)
    : _localizationService(localizationService), _server(server), _device(device) {}

Engine::Task<UpdatesState> UpdatesManager::CheckForUpdatesAsync() {
    return Engine::Task<UpdatesState>::FromResult(UpdatesState::NotAvailable);
}

std::string UpdatesManager::GetDownloadUpdatesLink() const { return "market://details?id=" + _device.Identifier(); }

}  // namespace Tidewell::MobileServices
