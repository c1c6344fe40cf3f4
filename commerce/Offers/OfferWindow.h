#pragma once
// The offer window: the offered product's coins as a coin sprite and the number, its lives and boosters as
// reward views (in payout order), its price on the buy button and the offer's sale text. A press of the
// buy button raises BuyButtonClicked while the button accepts presses.
// Template settings (layout data): those of Window, _buyButton, _hardCurLabel, _buyButtonLabel, _saleLabel,
// _boosterRewardView (the template of the booster views, hidden), _livesRewardView (hidden until the
// product grants lives) and _boostersGrid (the parent of the booster views).
#include <memory>
#include <string>
#include <vector>

#include "commerce/Rewards/BaseRewardView.h"
#include "commerce/Rewards/BoosterWithAmountRewardView.h"
#include "commerce/Rewards/InfinityLivesRewardView.h"
#include "core/Purchasing/StoreProduct.h"
#include "core/Windows/Window.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Vector3.h"
#include "platform/inject/Inject.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Offers {

class OfferWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Windows/OfferWindow";
    static constexpr const char* HardCurrencyFormat = "<sprite name=coin> {0}";

    INJECT_METHOD(Inject::Optional<UI::LayoutLoader> layouts) { _layouts = std::move(layouts); }
    void InjectFrom(Inject::Container& container) override {
        Window::InjectFrom(container);
        container.Inject(static_cast<OfferWindow&>(*this));
    }

    Engine::Event<> BuyButtonClicked;
    // The lives and booster views shown, in payout order.
    std::vector<Purchasing::BaseRewardView*> RewardViews;

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void InitializeByMediator(const Purchasing::StoreProduct& offerProduct, const std::string& sale);
    void SetBuyButtonActive(bool value);
    Engine::Vector3 GetHardCurSpawnPosition() const;

    bool BuyButtonActive() const { return _buyButton->Interactable(); }

    JSON_FIELDS_DERIVED(Window, _buyButton, _hardCurLabel, _buyButtonLabel, _saleLabel, _boosterRewardView,
                        _livesRewardView, _boostersGrid)

protected:
    void Awake() override;

private:
    Purchasing::BoosterWithAmountRewardView* AddBoosterView();

    UI::LayoutMember<UI::Button> _buyButton;
    UI::LayoutMember<UI::Label> _hardCurLabel;
    UI::LayoutMember<UI::Label> _buyButtonLabel;
    UI::LayoutMember<UI::Label> _saleLabel;
    UI::LayoutMember<Purchasing::BoosterWithAmountRewardView> _boosterRewardView;
    UI::LayoutMember<Purchasing::InfinityLivesRewardView> _livesRewardView;
    UI::LayoutMember<Engine::Node> _boostersGrid;

    std::shared_ptr<UI::LayoutLoader> _layouts;
    Engine::Connection _buyClick;
};

}  // namespace Tidewell::Offers
