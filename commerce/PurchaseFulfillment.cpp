/*
 * Grants what a purchase contains and records it so that a repeated delivery of the same
 * transaction is completed without a second grant. ProcessPurchase looks the transaction up first,
 * then gathers every change in one preference batch: the counter, the payouts, the profile and the
 * transaction's mark. Payouts go to the player through Grant, except for a piggy bank, whose coins
 * are moved directly. The payment validation is called inside the batch, and a finished sale chain
 * is ended only after it.
 */
#include "commerce/PurchaseFulfillment.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/Game/BoosterType.h"
#include "core/Purchasing/StoreProductPayout.h"
#include "core/Purchasing/StoreProductType.h"
#include "events/PiggyBankEvent.h"
#include "events/SaleChainEvent.h"
#include "platform/engine/Log.h"

namespace Tidewell::Purchasing {

PurchaseFulfillment::PurchaseFulfillment(Player& player,
                                         std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal,
                                         Inject::Optional<Events::IEventsManager> eventsManager,
                                         PaymentsValidation::PaymentsValidationManager& paymentsValidationManager,
                                         Engine::PreferenceStore& preferences,
                                         IAP::IPurchasingService& purchasingService, Engine::Device& device)
    : _player(player), _savePlayerProfileSignal(std::move(savePlayerProfileSignal)),
      _eventsManager(std::move(eventsManager)), _paymentsValidationManager(paymentsValidationManager),
      _preferences(preferences), _validator(purchasingService.CreateValidator(device.Identifier())) {}

std::string PurchaseFulfillment::PurchasedItemKeyOf(const std::string& productId) {
    // Must match PurchasedItemKey: the product "coins_1" is counted under
    // "purchased_item_coins_1".
    return "purchased_item_" + productId;
}

bool PurchaseFulfillment::ValidatePurchase(IAP::AppStore store, const IAP::Product& product) {
    // Only these two stores have their receipts checked here.
    if (store != IAP::AppStore::GooglePlay && store != IAP::AppStore::AppleAppStore) return true;
    // For them a missing validator fails the purchase, and a missing receipt is checked as empty
    // text.
    return _validator && _validator->Validate(product.Receipt.value_or(""));
}

bool PurchaseFulfillment::WasGranted(const std::string& transactionId) const {
    const auto granted = _preferences.GetStringArray(GrantedTransactionsKey);
    return std::find(granted.begin(), granted.end(), transactionId) != granted.end();
}

void PurchaseFulfillment::MarkGranted(const std::string& transactionId) {
    auto granted = _preferences.GetStringArray(GrantedTransactionsKey);
    granted.push_back(transactionId);
    // The list runs from oldest to newest and is cut at the front: a 65th id pushes out the first
    // and leaves 64. A transaction pushed out is no longer recognised.
    if (granted.size() > GrantedTransactionsKept)
        granted.erase(granted.begin(), granted.end() - static_cast<std::ptrdiff_t>(GrantedTransactionsKept));
    (void)_preferences.SetStringArray(GrantedTransactionsKey, granted);
}

// A type that matches none of the three grants nothing. InfinityLives adds to the time already
// there instead of replacing it.
void PurchaseFulfillment::Grant(const std::string& type, const std::string& subtype, int amount) {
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

void PurchaseFulfillment::ResetPiggyBank(Events::IEventsManager* eventsManager) {
    if (eventsManager == nullptr) return;
    if (auto* piggyBank = eventsManager->GetEvent<Events::PiggyBankEvent>()) {
        piggyBank->LossCounter = 0;
        eventsManager->SaveEvent(*piggyBank);
    }
}

Events::SaleChainEvent* PurchaseFulfillment::GrantSaleChainStep(const StoreProduct& storeProduct) {
    auto* saleChain = _eventsManager ? _eventsManager->GetEvent<Events::SaleChainEvent>() : nullptr;
    // A missing chain and a chain without this product are told apart only in the log; both grant
    // the product's own payouts and leave the chain as it is.
    if (saleChain == nullptr || !saleChain->IndexOf(storeProduct.ID())) {
        // Paid for: the player gets what the catalogue sells under that id.
        if (saleChain == nullptr)
            Engine::Log::Warning(
                "Sale-chain product {0} bought without an active sale chain: its own payouts are granted",
                storeProduct.ID());
        else
            Engine::Log::Warning("Sale-chain product {0} is not in the active chain: its own payouts are granted",
                                 storeProduct.ID());
        for (const auto& payout : storeProduct.Payouts()) Grant(payout.Type, payout.Subtype, payout.Amount);
        return nullptr;
    }
    // Read before RecordPurchase, which may move the chain on. A product bought out of order gets
    // its payouts too.
    for (const auto& payout : saleChain->GetCurrentPayout(storeProduct.ID()))
        Grant(payout.Type, payout.Subtype, payout.Amount);
    // The step moves here, in the purchase's own write, and only to the product that was next.
    if (!saleChain->RecordPurchase(storeProduct.ID())) {
        Engine::Log::Warning("Sale-chain product {0} was bought out of order: the chain stays after {1}",
                             storeProduct.ID(),
                             saleChain->LastPurchase.empty() ? "its start" : saleChain->LastPurchase);
        return nullptr;
    }
    _eventsManager->SaveEvent(*saleChain);
    // Non-null only when this purchase completed the chain, which tells the caller to finish the
    // event.
    return saleChain->Completed() ? saleChain : nullptr;
}

IAP::PurchaseProcessingResult PurchaseFulfillment::ProcessPurchase(const std::shared_ptr<StoreProduct>& storeProduct) {
    const auto transactionId = storeProduct->TransactionID();
    // A purchase without a transaction id can be neither recognised here nor marked below, so it
    // is granted each time it arrives.
    if (transactionId && !transactionId->empty() && WasGranted(*transactionId)) {
        Engine::Log::Info("Purchase {0} of {1} was granted before", *transactionId, storeProduct->ID());
        return IAP::PurchaseProcessingResult::Complete;
    }
    // The counter, the grant, the profile and the transaction's mark reach the disk in one write.
    Engine::PreferenceStore::Batch batch(_preferences);

    const std::string key = PurchasedItemKeyOf(storeProduct->ID());
    (void)_preferences.SetInt(key, _preferences.GetInt(key, 0) + 1);
    // Noted before the grant empties the bank. With 500 coins saved, a MoneyBox purchase sets the
    // bank to 0, adds 500 to the player and still passes 500 to Validate.
    const int moneyBoxHardCurrency = _player.MoneyBoxHardCurrency;
    Events::SaleChainEvent* finishedChain = nullptr;

    if (storeProduct->ProductType() == StoreProductType::MoneyBox) {
        _player.MoneyBoxHardCurrency = 0;
        _player.AccrueHardCurrency(moneyBoxHardCurrency);
        ResetPiggyBank(_eventsManager.get());
    } else if (storeProduct->ID().find("sale_chain_") != std::string::npos) {
        finishedChain = GrantSaleChainStep(*storeProduct);
    } else {
        for (const auto& payout : storeProduct->Payouts()) Grant(payout.Type, payout.Subtype, payout.Amount);
    }

    // The success callback runs inside this call, so a report sees the player after the grant but
    // before the new payer type is set.
    _paymentsValidationManager.Validate(*storeProduct, _player.Level, _player.Cohort, moneyBoxHardCurrency);
    try {
        _player.SetPayerType(storeProduct->NewPayerType());
    } catch (const std::exception& e) {
        // A failure here costs only the payer type: the grant is still marked and saved.
        Engine::Log::Error("Unable to set the payer type: {0}", e.what());
    }
    if (transactionId && !transactionId->empty()) MarkGranted(*transactionId);
    // Fired before the batch ends, and after the grant, so that the saved profile belongs to the
    // same write as the mark.
    _savePlayerProfileSignal->Fire();
    if (auto status = batch.End(); !status) Engine::Log::Error("Unable to store the purchase: {0}", status.Error());
    // Its last step is stored with the grant: the chain ends now (or at the next start's check).
    if (finishedChain != nullptr) _eventsManager->FinishEvent(*finishedChain);
    return IAP::PurchaseProcessingResult::Complete;
}

}  // namespace Tidewell::Purchasing
