#include "commerce/Modules/FacebookPurchasingModule.h"

#include <memory>
#include <utility>

#include "commerce/Modules/FacebookPurchasingStore.h"

namespace Tidewell::Purchasing {

FacebookPurchasingModule::FacebookPurchasingModule(Social::IHostPage* page, std::string paymentsKey,
                                                   Engine::PlatformType platform)
    : _page(page), _paymentsKey(std::move(paymentsKey)), _platform(platform) {}

void FacebookPurchasingModule::Configure(IAP::IPurchasingBinder& binder) {
    if (_platform != Engine::PlatformType::WebPlayer) {
        binder.RegisterStore(FacebookPurchasingStore::StoreName, nullptr);
        return;
    }
    binder.RegisterStore(
        FacebookPurchasingStore::StoreName,
        std::make_shared<FacebookPurchasingStore>(FBPurchasingModuleJSBridge::Instance(_page), _paymentsKey));
}

}  // namespace Tidewell::Purchasing
