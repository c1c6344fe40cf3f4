#pragma once
// One product card of the sale-chain window: the product's price, and the coins, boosters and unlimited
// lives of its step of the chain (the chain's reward, not the catalogue's payouts), the lives last.
// The card leaves its two templates as the layout has them.
// Settings (layout data): _priceLabel, _currencyLabel, _buyButton, _boosterRewardView and
// _livesRewardView (templates; the copies go under the booster template's parent).
#include <string>
#include <vector>

#include "commerce/Rewards/BaseRewardView.h"
#include "commerce/Store/GameStoreBoosterRewardView.h"
#include "commerce/Store/GameStoreInfinityLivesRewardView.h"
#include "core/Purchasing/StoreProduct.h"
#include "core/Views/View.h"
#include "events/SaleChainEventReward.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Purchasing {

class SaleChainWindowItemView : public View, public Inject::IInjectable {
public:
    INJECT_METHOD(Inject::Optional<UI::LayoutLoader> layouts) { _layouts = std::move(layouts); }
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    std::vector<BaseRewardView*> RewardViews;
    Engine::Event<> BuyButtonClicked;
    std::string ProductId;
    // The loader that copies the templates when the scene does not inject one.
    UI::LayoutLoader* Layouts = nullptr;

    void Initialize(const StoreProduct& product, const Events::SaleChainEventReward& reward);

    JSON_FIELDS(_priceLabel, _currencyLabel, _buyButton, _boosterRewardView, _livesRewardView)

private:
    UI::LayoutMember<UI::Label> _priceLabel;
    UI::LayoutMember<UI::Label> _currencyLabel;
    UI::LayoutMember<UI::Button> _buyButton;
    UI::LayoutMember<GameStoreBoosterRewardView> _boosterRewardView;
    UI::LayoutMember<GameStoreInfinityLivesRewardView> _livesRewardView;
    std::shared_ptr<UI::LayoutLoader> _layouts;
    Engine::Connection _buyClick;
};

}  // namespace Tidewell::Purchasing
