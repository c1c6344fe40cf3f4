/*
 * Fills the window from a product's payouts and passes buy presses on as an event, leaving the
 * purchase to its listener. The two reward views start hidden; InitializeByMediator then shows the
 * lives view and makes one copy of the booster template per booster payout. RewardViews collects
 * plain pointers to them, which the mediator later uses to fly the rewards away.
 */
#include "commerce/Offers/OfferWindow.h"

#include <exception>

#include "commerce/Store/PriceFormattingHelper.h"
#include "core/Game/BoosterType.h"
#include "core/Purchasing/StoreProductType.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/i18n/Format.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Offers {

namespace {
const UI::ComponentRegistration<OfferWindow> registration;
}  // namespace

void OfferWindow::Awake() {
    Window::Awake();
    _boosterRewardView->GetNode().SetActive(false);
    _livesRewardView->GetNode().SetActive(false);
}

void OfferWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    _buyClick = _buyButton->OnClick().AddListener([this] { BuyButtonClicked.Raise(); });
}

// Coins only fill the label, where a payout of 50 takes the place of {0}, and add nothing to
// RewardViews. Payouts of a type not handled here are passed over without a log.
void OfferWindow::InitializeByMediator(const Purchasing::StoreProduct& offerProduct, const std::string& sale) {
    using Purchasing::PayoutType;
    for (const Purchasing::StoreProductPayout& payout : offerProduct.Payouts()) {
        if (payout.Type == PayoutType::HardCurrency) {
            _hardCurLabel->SetText(I18n::Format(HardCurrencyFormat, payout.Amount));
        } else if (payout.Type == PayoutType::InfinityLives) {
            _livesRewardView->GetNode().SetActive(true);
            _livesRewardView->Initialize(payout.Amount);
            RewardViews.push_back(&*_livesRewardView);
        } else if (payout.Type == PayoutType::Booster) {
            Game::BoosterType type{};
            // The subtype is text from the catalogue and parsing it can throw. Catching inside the
            // loop costs only this payout; the others, the price and the sale text are still
            // shown.
            try {
                type = Game::ParseBoosterType(payout.Subtype);
            } catch (const std::exception& e) {
                Engine::Log::Error("Unable to show the payout {0}: {1}", payout.Subtype, e.what());
                continue;
            }
            // A null view has already been logged, and keeping it out of RewardViews lets the
            // mediator dereference every entry.
            if (auto* view = AddBoosterView()) {
                view->Initialize(type, payout.Amount);
                RewardViews.push_back(view);
            }
        }
    }
    _buyButtonLabel->SetText(Purchasing::PriceFormattingHelper::FormatPrice(offerProduct.LocalizedPriceString()));
    _saleLabel->SetText(sale);
}

// An active copy of the template under the grid; null when it cannot be made (logged).
Purchasing::BoosterWithAmountRewardView* OfferWindow::AddBoosterView() {
    if (!_layouts) {
        Engine::Log::Error("The offer window has no layout loader to show its boosters");
        return nullptr;
    }
    UI::LayoutResult copy = _layouts->Copy(_boosterRewardView->GetNode(), &*_boostersGrid);
    auto* view = copy.RootComponent<Purchasing::BoosterWithAmountRewardView>();
    // The template was switched off in Awake, so its copy is switched on here, while the template
    // itself stays hidden for the next booster.
    if (view != nullptr) view->GetNode().SetActive(true);
    return view;
}

void OfferWindow::SetBuyButtonActive(bool value) { _buyButton->SetInteractable(value); }

// A world position, so it still holds for coins that hang under another parent than the label.
Engine::Vector3 OfferWindow::GetHardCurSpawnPosition() const { return _hardCurLabel->GetNode().WorldPosition(); }

}  // namespace Tidewell::Offers
