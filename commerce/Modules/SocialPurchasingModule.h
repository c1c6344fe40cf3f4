#pragma once
// The purchasing module of social networks whose products and transactions live in the backend: registers
// the store "SocialStore" on the web player, none elsewhere.
#include <string>

#include "core/Localization/LocalizationService.h"
#include "core/Social/SocialAPIManager.h"
#include "online/Server.h"
#include "platform/engine/Device.h"
#include "platform/purchasing/CustomStore.h"

namespace Tidewell::Purchasing {

class SocialPurchasingModule final : public IAP::IPurchasingModule {
public:
    SocialPurchasingModule(Localization::LocalizationService& localization, MobileServices::Server& server,
                           SocialAPIManager& socialApiManager, Engine::PlatformType platform);

    std::string Name() const override { return "SocialPurchasingModule"; }
    IAP::AppStore Store() const override { return IAP::AppStore::NotSpecified; }
    void Configure(IAP::IPurchasingBinder& binder) override;

private:
    Localization::LocalizationService& _localization;
    MobileServices::Server& _server;
    SocialAPIManager& _socialApiManager;
    Engine::PlatformType _platform;
};

}  // namespace Tidewell::Purchasing
