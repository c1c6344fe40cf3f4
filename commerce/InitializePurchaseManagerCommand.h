#pragma once
// The start-up of commerce, the fourth command of ApplicationStartSignal: chooses the store modules, starts
// the purchase manager (which grants through the bound IPurchaseFulfillment, commerce/PurchaseFulfillment.h)
// and the payment verification queue with its reports. Created once in the project container; the reports
// serve the whole run.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commerce/PaymentsValidation/PaymentsValidationManager.h"
#include "commerce/PurchaseManager.h"
#include "core/Localization/LocalizationService.h"
#include "core/Player/Player.h"
#include "core/Settings/OnlineSettings.h"
#include "core/Social/SocialAPIManager.h"
#include "events/IEventsManager.h"
#include "online/AppsFlyer/AFManager.h"
#include "online/Server.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "online/Tallybird/TallybirdEvents.h"
#include "platform/attribution/IAttributionSdk.h"
#include "platform/engine/Device.h"
#include "platform/inject/Inject.h"
#include "platform/purchasing/Purchasing.h"
#include "platform/social/IFacebookSdk.h"
#include "platform/social/IHostPage.h"

namespace Tidewell::Purchasing {

// The store module added beside (or, on the web player, instead of) the platform's standard one.
enum class StoreModuleKind { None, Social, Facebook, FacebookInstant };

struct StoreModuleChoice {
    StoreModuleKind Extra = StoreModuleKind::None;
    bool UseStandard = true;
    friend bool operator==(const StoreModuleChoice&, const StoreModuleChoice&) = default;
};

class InitializePurchaseManagerCommand {
public:
    static constexpr int FacebookApiType = 3;
    static constexpr int FacebookInstantApiType = 23;

    INJECT(InitializePurchaseManagerCommand(
        Player& player, Inject::Optional<SocialAPIManager> socialApiManager, Tallybird::TallybirdEvents& tallybird,
        PurchaseManager& purchaseManager, Inject::Optional<Events::IEventsManager> eventsManager,
        PaymentsValidation::PaymentsValidationManager& paymentsValidationManager,
        Inject::Optional<EventLogger::AFManager> afManager, TWSAnalytics::TWSAnalyticsEvents& analytics,
        Social::IFacebookSdk* facebook, Attribution::IAttributionSdk* attribution,
        Localization::LocalizationService& localization, MobileServices::Server& server, Engine::Device& device,
        std::shared_ptr<OnlineSettings> onlineSettings, Social::IHostPage* hostPage));

    // By the social API service's type (none without the service) and the platform: 3 web payments,
    // 23 Instant Games, any other the backend's social store; the standard module too, except on the web
    // player when a social API service is there.
    static StoreModuleChoice ChooseModules(std::optional<int> socialApiType, Engine::PlatformType platform);
    // The modules of a choice, built for this run.
    std::vector<std::shared_ptr<IAP::IPurchasingModule>> MakeModules(StoreModuleKind kind,
                                                                     Engine::PlatformType platform);

    void Execute();

    void ProcessPurchaseEvents(const PaymentsValidation::IapVerifiedProduct& record);
    void OnValidationFailed(const PaymentsValidation::IapVerifiedProduct& record);

private:
    void PushTransaction(const PaymentsValidation::IapVerifiedProduct& record, int tallybirdType,
                         const std::string& currency, int amount);

    Player& _player;
    Inject::Optional<SocialAPIManager> _socialApiManager;
    Tallybird::TallybirdEvents& _tallybird;
    PurchaseManager& _purchaseManager;
    Inject::Optional<Events::IEventsManager> _eventsManager;
    PaymentsValidation::PaymentsValidationManager& _paymentsValidationManager;
    Inject::Optional<EventLogger::AFManager> _afManager;
    TWSAnalytics::TWSAnalyticsEvents& _analytics;
    Social::IFacebookSdk* _facebook;
    Attribution::IAttributionSdk* _attribution;
    Localization::LocalizationService& _localization;
    MobileServices::Server& _server;
    Engine::Device& _device;
    std::shared_ptr<OnlineSettings> _onlineSettings;
    Social::IHostPage* _hostPage;
};

}  // namespace Tidewell::Purchasing
