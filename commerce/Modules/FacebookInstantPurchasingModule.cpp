#include "commerce/Modules/FacebookInstantPurchasingModule.h"

#include <memory>
#include <utility>

#include "commerce/Modules/FacebookInstantPurchasingStore.h"

namespace Tidewell::Purchasing {

FacebookInstantPurchasingModule::FacebookInstantPurchasingModule(Social::IHostPage* page, std::string paymentsKey,
                                                                 Engine::PlatformType platform)
    : _page(page), _paymentsKey(std::move(paymentsKey)), _platform(platform) {}

void FacebookInstantPurchasingModule::Configure(IAP::IPurchasingBinder& binder) {
    if (_platform != Engine::PlatformType::WebPlayer) {
        binder.RegisterStore(FacebookInstantPurchasingStore::StoreName, nullptr);
        return;
    }
    binder.RegisterStore(FacebookInstantPurchasingStore::StoreName,
                         std::make_shared<FacebookInstantPurchasingStore>(
                             FBInstantPurchasingModuleJSBridge::Instance(_page), _paymentsKey));
}

}  // namespace Tidewell::Purchasing
