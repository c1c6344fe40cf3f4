#pragma once
// The alternative coin store: one list of the coin packs reserved for it. Its mediator hands it those
// products; the first card is the layout's own, each further one a copy placed after it. The two products
// the layout names carry the "Best!" and "Popular!" ribbons (both naming one product: "Best!"). A buy press
// raises PurchaseRequested with the product id. It fades in over 0.3 s and out over 0.2 s on the unscaled
// clock, with the windows' usual sounds.
// Template settings (layout data): _closeButton, _productView (the first card), _bestProductId,
// _popularProductId, and optionally the window's own _hardCurrencyPanelView.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commerce/Panels/HardCurrencyPanelView.h"
#include "commerce/PurchaseManager.h"
#include "commerce/Store/AltGameStoreWindowProductView.h"
#include "core/Windows/BaseWindow.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Event.h"
#include "platform/inject/Inject.h"
#include "platform/json/Fields.h"
#include "platform/tween/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Purchasing {

class AltGameStoreWindow : public BaseWindow {
public:
    static constexpr const char* Layout = "Layouts/Windows/AltGameStoreWindow";

    INJECT_METHOD(Inject::Optional<UI::LayoutLoader> layouts) { _layouts = std::move(layouts); }
    void InjectFrom(Inject::Container& container) override {
        BaseWindow::InjectFrom(container);
        container.Inject(static_cast<AltGameStoreWindow&>(*this));
    }

    Engine::Event<std::string> PurchaseRequested;

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void Show(std::function<void()> onComplete) override;
    void Hide(std::function<void()> onComplete) override;

    void InitializeByMediator(const std::vector<StoreProductPtr>& products);
    // The card of that product, or null.
    AltGameStoreWindowProductView* GetProductViewById(const std::string& productId) const;

    // Every card, in list order.
    const std::vector<AltGameStoreWindowProductView*>& ProductViews() const { return _order; }

    JSON_FIELDS_DERIVED(BaseWindow, _closeButton, _productView, _bestProductId, _popularProductId,
                        _hardCurrencyPanelView)

protected:
    void Awake() override;

private:
    AltGameStoreWindowProductView* MakeCard(std::size_t index);
    void Fade(float alpha, double seconds, std::function<void()> onComplete);

    UI::LayoutMember<UI::Button> _closeButton;
    UI::LayoutMember<AltGameStoreWindowProductView> _productView;
    std::string _bestProductId;
    std::string _popularProductId;
    UI::ComponentRef<HardCurrencyPanelView> _hardCurrencyPanelView;

    std::shared_ptr<UI::LayoutLoader> _layouts;
    UI::CanvasGroup* _canvasGroup = nullptr;
    Tween::Handle _fade;
    std::map<std::string, AltGameStoreWindowProductView*> _productViews;
    std::vector<AltGameStoreWindowProductView*> _order;
    Engine::ConnectionSet _connections;
};

}  // namespace Tidewell::Purchasing
