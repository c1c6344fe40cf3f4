/*
 * Chooses by platform what the store name stands for: a working store on the web player, null
 * elsewhere. The store is built from the services this module holds by reference and keeps
 * references itself, so the services must outlive both.
 */
#include "commerce/Modules/SocialPurchasingModule.h"

#include <memory>

#include "commerce/Modules/SocialPurchasingStore.h"

namespace Tidewell::Purchasing {

SocialPurchasingModule::SocialPurchasingModule(Localization::LocalizationService& localization,
                                               MobileServices::Server& server, SocialAPIManager& socialApiManager,
                                               Engine::PlatformType platform)
    : _localization(localization), _server(server), _socialApiManager(socialApiManager), _platform(platform) {}

void SocialPurchasingModule::Configure(IAP::IPurchasingBinder& binder) {
    if (_platform != Engine::PlatformType::WebPlayer) {
        // The name is registered here too, only with no store behind it.
        binder.RegisterStore(SocialPurchasingStore::StoreName, nullptr);
        return;
    }
    binder.RegisterStore(SocialPurchasingStore::StoreName,
                         std::make_shared<SocialPurchasingStore>(_localization, _server, _socialApiManager));
}

}  // namespace Tidewell::Purchasing
