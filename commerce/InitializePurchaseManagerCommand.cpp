#include "commerce/InitializePurchaseManagerCommand.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/Game/BoosterType.h"
#include "core/Purchasing/StoreProductType.h"
#include "events/PiggyBankEvent.h"
#include "events/SaleChainEvent.h"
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
    PurchaseManager& purchaseManager, std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal,
    Inject::Optional<Events::IEventsManager> eventsManager,
    PaymentsValidation::PaymentsValidationManager& paymentsValidationManager,
    Inject::Optional<EventLogger::AFManager> afManager, TWSAnalytics::TWSAnalyticsEvents& analytics,
    Engine::PreferenceStore& preferences, IAP::IPurchasingService& purchasingService, Engine::Device& device,
    Social::IFacebookSdk* facebook, Attribution::IAttributionSdk* attribution)
    : _player(player), _socialApiManager(std::move(socialApiManager)), _tallybird(tallybird),
      _purchaseManager(purchaseManager), _savePlayerProfileSignal(std::move(savePlayerProfileSignal)),
      _eventsManager(std::move(eventsManager)), _paymentsValidationManager(paymentsValidationManager),
      _afManager(std::move(afManager)), _analytics(analytics), _preferences(preferences),
      _purchasingService(purchasingService), _device(device), _facebook(facebook), _attribution(attribution) {}

std::string InitializePurchaseManagerCommand::PurchasedItemKeyOf(const std::string& productId) {
    return "purchased_item_" + productId;
}

void InitializePurchaseManagerCommand::Execute() {
    // No build here has a social network's store module: the platform's standard store serves alone.
    if (_socialApiManager)
        Engine::Log::Warning("No store module for the social platform {0}; the standard store serves",
                             _socialApiManager->ApiType());
    _validator = _purchasingService.CreateValidator(_device.Identifier());
    _purchaseManager.Initialize(
        [this](const StoreProductPtr& product) { return ProcessPurchase(product); },
        [this](IAP::AppStore store, const IAP::Product& product) { return IsPurchaseValid(store, product); }, true, {});
    _paymentsValidationManager.Initialize(
        [this](const PaymentsValidation::IapVerifiedProduct& record) { ProcessPurchaseEvents(record); },
        [this](const PaymentsValidation::IapVerifiedProduct& record) { OnValidationFailed(record); });
}

bool InitializePurchaseManagerCommand::IsPurchaseValid(IAP::AppStore store, const IAP::Product& product) {
    if (store != IAP::AppStore::GooglePlay && store != IAP::AppStore::AppleAppStore) return true;
    return _validator && _validator->Validate(product.Receipt.value_or(""));
}

bool InitializePurchaseManagerCommand::WasGranted(const std::string& transactionId) const {
    const auto granted = _preferences.GetStringArray(GrantedTransactionsKey);
    return std::find(granted.begin(), granted.end(), transactionId) != granted.end();
}

void InitializePurchaseManagerCommand::MarkGranted(const std::string& transactionId) {
    auto granted = _preferences.GetStringArray(GrantedTransactionsKey);
    granted.push_back(transactionId);
    if (granted.size() > GrantedTransactionsKept)
        granted.erase(granted.begin(), granted.end() - static_cast<std::ptrdiff_t>(GrantedTransactionsKept));
    (void)_preferences.SetStringArray(GrantedTransactionsKey, granted);
}

void InitializePurchaseManagerCommand::Grant(const std::string& type, const std::string& subtype, int amount) {
    try {
        if (type == PayoutType::HardCurrency) {
            _player.AccrueHardCurrency(amount);
        } else if (type == PayoutType::InfinityLives) {
            _player.SetInfinityLivesTime(_player.InfinityLivesTime() + amount);
        } else if (type == PayoutType::Booster) {
            _player.AccrueBoosters(Game::ParseBoosterType(subtype), amount);
        }
    } catch (const std::exception& e) {
        // A catalogue error: the other payouts are still granted.
        Engine::Log::Error("Unable to grant the payout {0} {1}: {2}", type, subtype, e.what());
    }
}

void InitializePurchaseManagerCommand::ResetPiggyBank() {
    if (!_eventsManager) return;
    if (auto* piggyBank = _eventsManager->GetEvent<Events::PiggyBankEvent>()) {
        piggyBank->LossCounter = 0;
        _eventsManager->SaveEvent(*piggyBank);
    }
}

IAP::PurchaseProcessingResult InitializePurchaseManagerCommand::ProcessPurchase(const StoreProductPtr& storeProduct) {
    const auto transactionId = storeProduct->TransactionID();
    if (transactionId && !transactionId->empty() && WasGranted(*transactionId)) {
        Engine::Log::Info("Purchase {0} of {1} was granted before", *transactionId, storeProduct->ID());
        return IAP::PurchaseProcessingResult::Complete;
    }
    // The counter, the grant, the profile and the transaction's mark reach the disk in one write.
    Engine::PreferenceStore::Batch batch(_preferences);

    const std::string key = PurchasedItemKeyOf(storeProduct->ID());
    (void)_preferences.SetInt(key, _preferences.GetInt(key, 0) + 1);
    const int moneyBoxHardCurrency = _player.MoneyBoxHardCurrency;

    if (storeProduct->ProductType() == StoreProductType::MoneyBox) {
        _player.MoneyBoxHardCurrency = 0;
        _player.AccrueHardCurrency(moneyBoxHardCurrency);
        ResetPiggyBank();
    } else if (storeProduct->ID().find("sale_chain_") != std::string::npos) {
        auto* saleChain = _eventsManager ? _eventsManager->GetEvent<Events::SaleChainEvent>() : nullptr;
        if (saleChain != nullptr) {
            for (const auto& payout : saleChain->GetCurrentPayout(storeProduct->ID()))
                Grant(payout.Type, payout.Subtype, payout.Amount);
        } else {
            // Paid for: the player gets what the catalogue sells under that id.
            Engine::Log::Warning(
                "Sale-chain product {0} bought without an active sale chain: its own payouts are granted",
                storeProduct->ID());
            for (const auto& payout : storeProduct->Payouts()) Grant(payout.Type, payout.Subtype, payout.Amount);
        }
    } else {
        for (const auto& payout : storeProduct->Payouts()) Grant(payout.Type, payout.Subtype, payout.Amount);
    }

    _paymentsValidationManager.Validate(*storeProduct, _player.Level, _player.Cohort, moneyBoxHardCurrency);
    try {
        _player.SetPayerType(storeProduct->NewPayerType());
    } catch (const std::exception& e) {
        Engine::Log::Error("Unable to set the payer type: {0}", e.what());
    }
    if (transactionId && !transactionId->empty()) MarkGranted(*transactionId);
    _savePlayerProfileSignal->Fire();
    if (auto status = batch.End(); !status) Engine::Log::Error("Unable to store the purchase: {0}", status.Error());
    return IAP::PurchaseProcessingResult::Complete;
}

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

void InitializePurchaseManagerCommand::ProcessPurchaseEvents(const PaymentsValidation::IapVerifiedProduct& record) {
    for (const auto& payout : record.Payouts) {
        const std::string type = payout.Type.value_or("");
        if (type == PayoutType::HardCurrency) {
            PushTransaction(record, 20, "HARD", payout.Amount);
        } else if (type == PayoutType::InfinityLives) {
            PushTransaction(record, 90, "BOOSTER_UNLIMITED_LIVES", payout.Amount);
        } else if (type == PayoutType::Booster) {
            try {
                const auto booster = Game::ParseBoosterType(payout.Subtype.value_or(""));
                PushTransaction(record, Tallybird::TallybirdUtils::ConvertBoosterType(booster),
                                TWSAnalytics::TWSAnalyticsUtils::ConvertBoosterTypeCurrency(booster), payout.Amount);
            } catch (const std::exception& e) {
                Engine::Log::Error("Unable to report the payout {0}: {1}", payout.Subtype.value_or(""), e.what());
            }
        }
    }
    if (record.ProductType.value_or("") == StoreProductType::MoneyBox) {
        ResetPiggyBank();
        PushTransaction(record, 20, "HARD", record.PlayerMoneyBoxHardCurrency);
    }

    const std::string code = record.IsoCurrencyCode.value_or("");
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

    if (_player.Cheater) return;
    if (_facebook != nullptr && _facebook->IsInitialized())
        _facebook->LogPurchase(price.ToFloat(), currency, {{"ProductId", record.ID.value_or("")}});
    if (_afManager && _afManager->Initialized() && _attribution != nullptr) {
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
