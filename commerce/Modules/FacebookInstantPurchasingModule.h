#pragma once
// The purchasing module of Instant Games payments: registers the store "FacebookInstantStore" on the web player, none
// elsewhere. The store verifies the page's payment data with `paymentsKey` (a setting).
#include <string>

#include "platform/engine/Device.h"
#include "platform/purchasing/CustomStore.h"
#include "platform/social/IHostPage.h"

namespace Tidewell::Purchasing {

class FacebookInstantPurchasingModule final : public IAP::IPurchasingModule {
public:
    FacebookInstantPurchasingModule(Social::IHostPage* page, std::string paymentsKey, Engine::PlatformType platform);

    std::string Name() const override { return "FacebookInstantPurchasingModule"; }
    IAP::AppStore Store() const override { return IAP::AppStore::NotSpecified; }
    void Configure(IAP::IPurchasingBinder& binder) override;

private:
    Social::IHostPage* _page;
    std::string _paymentsKey;
    Engine::PlatformType _platform;
};

}  // namespace Tidewell::Purchasing
