#pragma once
// The piggy bank window's mediator: fills the window from the active event and its product and starts the
// event for the player the first time the window opens. Buy closes the window and, with the minimum saved,
// buys the box (or tells of the lost connection); help opens the info window over it.
#include <memory>

#include "commerce/PurchaseManager.h"
#include "commerce/StoreSignals.h"
#include "core/Views/Mediator.h"
#include "core/Windows/WindowSignals.h"
#include "events/EventSignals.h"
#include "events/IEventsManager.h"
#include "events/Views/PiggyBank/PiggyBankEventWindow.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class PiggyBankEventWindowMediator : public Mediator<PiggyBankEventWindow, PiggyBankEventWindowMediator> {
public:
    INJECT_METHOD(std::shared_ptr<IEventsManager> eventsManager, Purchasing::PurchaseManager& purchaseManager,
                  std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<Purchasing::BuyPiggyBankSignal> buyPiggyBankSignal,
                  std::shared_ptr<TryStartRunnableEventSignal> tryStartRunnableEventSignal) {
        _eventsManager = std::move(eventsManager);
        _purchaseManager = &purchaseManager;
        _pushWindowSignal = std::move(pushWindowSignal);
        _buyPiggyBankSignal = std::move(buyPiggyBankSignal);
        _tryStartRunnableEventSignal = std::move(tryStartRunnableEventSignal);
    }

    void TryStartEvent();
    void OnBuyButtonClicked();
    void OnHelpClicked();

protected:
    void OnRegister() override;

private:
    std::shared_ptr<IEventsManager> _eventsManager;
    Purchasing::PurchaseManager* _purchaseManager = nullptr;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<Purchasing::BuyPiggyBankSignal> _buyPiggyBankSignal;
    std::shared_ptr<TryStartRunnableEventSignal> _tryStartRunnableEventSignal;
};

}  // namespace Tidewell::Events
