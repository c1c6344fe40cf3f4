#pragma once
// The game's side of a purchase: the receipt check (a store that signs its receipts, else every purchase
// passes) and the grant.
//
// Fulfillment of one purchase (ProcessPurchase), in order: count it under "purchased_item_{id}", note the
// piggy-bank coins, grant (a "MoneyBox" product: the piggy bank; a "sale_chain_" product: the active sale
// chain's step, which moves the chain on when it was the next one, else its catalogue payouts; any other: its
// payouts), hand it to the payment validation (the
// reports run within), set the payer type, save the profile. All of that is written to disk in one step
// together with the purchase's transaction id, so a purchase that the store delivers again (a crash came
// between the save and the store's confirmation) is recognised and not granted twice.
#include <cstddef>
#include <memory>
#include <string>

#include "commerce/IPurchaseFulfillment.h"
#include "commerce/PaymentsValidation/PaymentsValidationManager.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "events/IEventsManager.h"
#include "events/SaleChainEvent.h"
#include "platform/engine/Device.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/inject/Inject.h"
#include "platform/purchasing/Purchasing.h"

namespace Tidewell::Purchasing {

class PurchaseFulfillment final : public IPurchaseFulfillment {
public:
    // The purchase counter of one product: "purchased_item_{0}" with its ID.
    static constexpr const char* PurchasedItemKey = "purchased_item_{0}";
    // The transaction ids of the latest granted purchases, written with the profile they changed.
    static constexpr const char* GrantedTransactionsKey = "granted_transactions";
    static constexpr std::size_t GrantedTransactionsKept = 64;

    INJECT(PurchaseFulfillment(Player& player, std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal,
                               Inject::Optional<Events::IEventsManager> eventsManager,
                               PaymentsValidation::PaymentsValidationManager& paymentsValidationManager,
                               Engine::PreferenceStore& preferences, IAP::IPurchasingService& purchasingService,
                               Engine::Device& device));

    static std::string PurchasedItemKeyOf(const std::string& productId);
    // The piggy bank's losses back to 0, saved; nothing without an events manager or a piggy bank.
    static void ResetPiggyBank(Events::IEventsManager* eventsManager);

    bool ValidatePurchase(IAP::AppStore store, const IAP::Product& product) override;
    IAP::PurchaseProcessingResult ProcessPurchase(const std::shared_ptr<StoreProduct>& storeProduct) override;

private:
    // The step's payouts of the active chain and the step recorded; the chain when that step was its last.
    Events::SaleChainEvent* GrantSaleChainStep(const StoreProduct& storeProduct);
    void Grant(const std::string& type, const std::string& subtype, int amount);
    bool WasGranted(const std::string& transactionId) const;
    void MarkGranted(const std::string& transactionId);

    Player& _player;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
    Inject::Optional<Events::IEventsManager> _eventsManager;
    PaymentsValidation::PaymentsValidationManager& _paymentsValidationManager;
    Engine::PreferenceStore& _preferences;
    std::unique_ptr<IAP::IReceiptValidator> _validator;
};

}  // namespace Tidewell::Purchasing
