/*
 * Starts the purchasing side of the game and turns verified purchases into analytics reports.
 * Execute picks the store modules from the social API type and the platform, starts the purchase
 * manager with them, then gives the payment validation manager its two callbacks. For a verified
 * record, ProcessPurchaseEvents first reports what the player received, one transaction per
 * recognised payout, and then what was paid. The payment goes to the two analytics services and,
 * unless the player is flagged as a cheater, to the Facebook and attribution SDKs. The injected
 * services are kept as references or pointers and used long after Execute returns.
 */
#include "commerce/InitializePurchaseManagerCommand.h"

#include <exception>
#include <utility>

#include "commerce/Modules/FacebookInstantPurchasingModule.h"
#include "commerce/Modules/FacebookPurchasingModule.h"
#include "commerce/Modules/SocialPurchasingModule.h"
#include "commerce/PurchaseFulfillment.h"
#include "core/Game/BoosterType.h"
#include "core/Purchasing/StoreProductPayout.h"
#include "core/Purchasing/StoreProductType.h"
#include "online/TWSAnalytics/PaymentEvent.h"
#include "online/TWSAnalytics/TWSAnalyticsUtils.h"
#include "online/TWSAnalytics/TransactionEvent.h"
#include "online/Tallybird/PaymentEvent.h"
#include "online/Tallybird/TallybirdUtils.h"
#include "online/Tallybird/TransactionEvent.h"
#include "platform/engine/Log.h"

namespace Tidewell::Purchasing {

InitializePurchaseManagerCommand::InitializePurchaseManagerCommand(
    Player& player, Inject::Optional<SocialAPIManager> socialApiManager, Tallybird::TallybirdEvents& tallybird,
    PurchaseManager& purchaseManager, Inject::Optional<Events::IEventsManager> eventsManager,
    PaymentsValidation::PaymentsValidationManager& paymentsValidationManager,
    Inject::Optional<EventLogger::AFManager> afManager, TWSAnalytics::TWSAnalyticsEvents& analytics,
    Social::IFacebookSdk* facebook, Attribution::IAttributionSdk* attribution,
    Localization::LocalizationService& localization, MobileServices::Server& server, Engine::Device& device,
    std::shared_ptr<OnlineSettings> onlineSettings, Social::IHostPage* hostPage)
    : _player(player), _socialApiManager(std::move(socialApiManager)), _tallybird(tallybird),
      _purchaseManager(purchaseManager), _eventsManager(std::move(eventsManager)),
      _paymentsValidationManager(paymentsValidationManager), _afManager(std::move(afManager)), _analytics(analytics),
      _facebook(facebook), _attribution(attribution), _localization(localization), _server(server), _device(device),
      _onlineSettings(std::move(onlineSettings)), _hostPage(hostPage) {}

// A pure function of its two arguments. Type 3 on the web player gives Facebook without the
// standard module; type 7 on another platform gives Social with it.
StoreModuleChoice InitializePurchaseManagerCommand::ChooseModules(std::optional<int> socialApiType,
                                                                  Engine::PlatformType platform) {
    // Without a social API service the standard module stays on for the web player too, as there
    // would be no other module.
    if (!socialApiType) return {StoreModuleKind::None, true};
    StoreModuleChoice choice;
    if (*socialApiType == FacebookApiType) choice.Extra = StoreModuleKind::Facebook;
    else if (*socialApiType == FacebookInstantApiType) choice.Extra = StoreModuleKind::FacebookInstant;
    else choice.Extra = StoreModuleKind::Social;
    choice.UseStandard = platform != Engine::PlatformType::WebPlayer;
    return choice;
}

std::vector<std::shared_ptr<IAP::IPurchasingModule>> InitializePurchaseManagerCommand::MakeModules(
    StoreModuleKind kind, Engine::PlatformType platform) {
    const std::string key = _onlineSettings ? _onlineSettings->PagePaymentsKey : std::string{};
    switch (kind) {
        case StoreModuleKind::Facebook:
            return {std::make_shared<FacebookPurchasingModule>(_hostPage, key, platform)};
        case StoreModuleKind::FacebookInstant:
            return {std::make_shared<FacebookInstantPurchasingModule>(_hostPage, key, platform)};
        case StoreModuleKind::Social:
            // Execute asks for Social when the service is bound, but this method is public, so the
            // kind can arrive without it; the result is then an empty list instead of a null
            // dereference.
            if (_socialApiManager)
                return {std::make_shared<SocialPurchasingModule>(_localization, _server, *_socialApiManager, platform)};
            break;
        case StoreModuleKind::None:
            break;
    }
    return {};
}

void InitializePurchaseManagerCommand::Execute() {
    const auto platform = _device.Platform();
    // An absent service becomes nullopt, which ChooseModules treats differently from an unfamiliar
    // type number: the first adds no extra module, the second adds the social store.
    const auto choice =
        ChooseModules(_socialApiManager ? std::optional<int>(_socialApiManager->ApiType()) : std::nullopt, platform);
    // Started before the validation manager, because ProcessPurchaseEvents looks products up in
    // the purchase manager.
    _purchaseManager.Initialize(choice.UseStandard, MakeModules(choice.Extra, platform));
    // Both callbacks capture this, so the command must live as long as the validation manager can
    // call them.
    _paymentsValidationManager.Initialize(
        [this](const PaymentsValidation::IapVerifiedProduct& record) { ProcessPurchaseEvents(record); },
        [this](const PaymentsValidation::IapVerifiedProduct& record) { OnValidationFailed(record); });
}

// Reports one granted item to both analytics services, which name it differently: the number goes
// to Tallybird, the currency text to TWSAnalytics. A lives payout of 60 is sent as Type 90 with
// Amount 60 to the first and as 60 of "BOOSTER_UNLIMITED_LIVES" to the second. Level and cohort
// come from the record, not from the current player.
void InitializePurchaseManagerCommand::PushTransaction(const PaymentsValidation::IapVerifiedProduct& record,
                                                       int tallybirdType, const std::string& currency, int amount) {
    Tallybird::TransactionEvent transaction;
    transaction.LevelId = record.PlayerLevel;
    transaction.Cohort = record.PlayerCohort;
    transaction.Debit = 1;
    transaction.Type = tallybirdType;
    transaction.Amount = amount;
    transaction.Ref = 8;
    transaction.RefId = record.RefID;
    _tallybird.PushEvent(transaction);
    TWSAnalytics::TransactionEvent event;
    event.EventSubType = "bank_purchase";
    event.LevelId = record.PlayerLevel;
    event.ProductId = record.ID;
    event.Amount = amount;
    event.Currency = currency;
    _analytics.PushEvent(event);
}

// The order matters: transactions go out first, so the early returns further down hold back
// payment reports without losing the record of what was granted.
void InitializePurchaseManagerCommand::ProcessPurchaseEvents(const PaymentsValidation::IapVerifiedProduct& record) {
    for (const auto& payout : record.Payouts) {
        const std::string type = payout.Type.value_or("");
        if (type == PayoutType::HardCurrency) {
            PushTransaction(record, 20, "HARD", payout.Amount);
        } else if (type == PayoutType::InfinityLives) {
            PushTransaction(record, 90, "BOOSTER_UNLIMITED_LIVES", payout.Amount);
        } else if (type == PayoutType::Booster) {
            // Parsing or converting an unfamiliar booster may throw. Catching it inside the loop
            // costs that one payout its transaction, while the other payouts and the payment are
            // still reported.
            try {
                const auto booster = Game::ParseBoosterType(payout.Subtype.value_or(""));
                PushTransaction(record, Tallybird::TallybirdUtils::ConvertBoosterType(booster),
                                TWSAnalytics::TWSAnalyticsUtils::ConvertBoosterTypeCurrency(booster), payout.Amount);
            } catch (const std::exception& e) {
                Engine::Log::Error("Unable to report the payout {0}: {1}", payout.Subtype.value_or(""), e.what());
            }
        }
    }
    // A money box pays out what the player had saved, so its amount is taken from the record in
    // addition to the listed payouts. As the record carries its own copy of that amount, resetting
    // the piggy bank first does not change what is reported.
    if (record.ProductType.value_or("") == StoreProductType::MoneyBox) {
        PurchaseFulfillment::ResetPiggyBank(_eventsManager.get());
        PushTransaction(record, 20, "HARD", record.PlayerMoneyBoxHardCurrency);
    }

    // A price the store could not read is no revenue: reporting it as 0 would be wrong data.
    if (auto product = _purchaseManager.GetProductById(record.ID.value_or(""));
        product && product->InternalProduct() && product->InternalProduct()->Metadata.PriceUnreadable) {
        // This also skips the Facebook and attribution reports below. A product the manager does
        // not find, or one without a store record, does not end up here and is reported with the
        // record's price.
        Engine::Log::Warning("The price of {0} did not read: no revenue is reported", record.ID.value_or(""));
        return;
    }
    const std::string code = record.IsoCurrencyCode.value_or("");
    // Amount and currency must stay a matched pair. This converted pair serves Tallybird and
    // Facebook, TWSAnalytics gets a pair from its own converter, and attribution gets the
    // unconverted price with the store's currency code.
    const IAP::Decimal price = Tallybird::TallybirdUtils::ConvertLocalizedPrice(code, record.LocalizedPrice);
    const std::string currency = Tallybird::TallybirdUtils::ConvertISOCurrencyCode(code);
    Tallybird::PaymentEvent payment;
    payment.Cohort = record.PlayerCohort;
    payment.Amount = price.ToString();
    payment.Currency = currency;
    payment.Ref = 2;
    payment.RefId = record.RefID;
    _tallybird.PushEvent(payment);
    TWSAnalytics::PaymentEvent bank;
    bank.EventSubType = "bank_purchase";
    bank.ProductId = record.ID;
    bank.Amount = TWSAnalytics::TWSAnalyticsUtils::ConvertLocalizedPrice(code, record.LocalizedPrice).ToString();
    bank.Currency = TWSAnalytics::TWSAnalyticsUtils::ConvertISOCurrencyCode(code);
    _analytics.PushEvent(bank);

    // The flag holds back the two outside SDKs; both analytics services have already received
    // their events by now.
    if (_player.Cheater) return;
    if (_facebook != nullptr && _facebook->IsInitialized())
        _facebook->LogPurchase(price.ToFloat(), currency, {{"ProductId", record.ID.value_or("")}});
    // The attribution event needs the manager bound and initialized as well as an SDK to send
    // through; if one is absent it is skipped without a log.
    if (_afManager && _afManager->Initialized() && _attribution != nullptr) {
        // Quantity is sent as 1, so revenue and unit price are the same number.
        const std::string revenue = record.LocalizedPrice.ToString();
        _attribution->SendEvent("af_purchase", {{"af_revenue", revenue},
                                                {"af_price", revenue},
                                                {"af_content_id", std::to_string(record.RefID)},
                                                {"af_content_type", record.ProductType.value_or("")},
                                                {"af_currency", code},
                                                {"af_quantity", "1"}});
    }
}

void InitializePurchaseManagerCommand::OnValidationFailed(const PaymentsValidation::IapVerifiedProduct&) {}

}  // namespace Tidewell::Purchasing
