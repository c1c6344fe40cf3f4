#pragma once
// The coin and kit store. Its mediator hands it the catalogue and the ids bought at least once; it builds a
// full, scrollable view of every product it offers (the limited offer until its first purchase, the
// smallest pack only after it) and a short view of one kit, three coin packs and a "show more" card, and
// shows the cards one after another, 0.1 s apart. A buy press raises PurchaseRequested with the product id.
// It fades in over 0.3 s and out over 0.2 s on the unscaled clock.
// Template settings (layout data): _closeButton, _closeButtonObject, the card layouts (_kitItemTemplate,
// _productItemTemplate, _showMoreItemTemplate), the containers _packItemsViewFull, _hardCurItemsViewFull,
// _packItemsViewSmall, _hardCurItemsViewSmall, the roots _shortView and _fullView, _fullViewScroll, the
// window's own _hardCurrencyPanelView and its _hardCurrencyPanelRect, and _showLessButton (optional).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commerce/Panels/HardCurrencyPanelView.h"
#include "commerce/PurchaseManager.h"
#include "commerce/Store/GameStoreWindowBaseItemView.h"
#include "commerce/Store/GameStoreWindowKitItemView.h"
#include "commerce/Store/GameStoreWindowProductItemView.h"
#include "commerce/Store/GameStoreWindowShowMoreItemView.h"
#include "core/Windows/BaseWindow.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"
#include "platform/json/Fields.h"
#include "platform/tween/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Tidewell::Purchasing {

class GameStoreWindow : public BaseWindow {
public:
    static constexpr const char* Layout = "Layouts/Windows/GameStoreWindow";
    static constexpr const char* ButtonClickID = "tap_menu";
    static constexpr const char* ShowWindowSoundId = "open_bank";
    static constexpr const char* PurchasedItemKey = "purchased_item_{0}";
    static constexpr const char* LimitedOfferID = "seafable_coins_special_pack";
    static constexpr const char* SmallestPackID = "seafable_coins_pack_1";

    INJECT_METHOD(Inject::Optional<UI::LayoutLoader> layouts) { _layouts = std::move(layouts); }
    void InjectFrom(Inject::Container& container) override {
        BaseWindow::InjectFrom(container);
        container.Inject(static_cast<GameStoreWindow&>(*this));
    }

    Engine::Event<std::string> PurchaseRequested;
    // Every product and kit card, of both views, in creation order.
    std::vector<GameStoreWindowProductItemView*> ProductViews;

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void Show(std::function<void()> onComplete) override;
    void Hide(std::function<void()> onComplete) override;
    std::string ShowSound() const override { return ShowWindowSoundId; }

    void InitializeByMediator(const std::vector<StoreProductPtr>& products,
                              const std::vector<std::string>& purchasedProducts);
    void ShowMoreItems();
    void ShowLessItems();
    void PlayButtonSound();

    // Every card in creation order, the "show more" card included.
    const std::vector<GameStoreWindowBaseItemView*>& ItemViews() const { return _itemViews; }
    HardCurrencyPanelView& CurrencyPanel() const { return *_hardCurrencyPanelView; }
    Engine::Node& ShortView() const { return *_shortView; }
    Engine::Node& FullView() const { return *_fullView; }

    JSON_FIELDS_DERIVED(BaseWindow, _closeButton, _closeButtonObject, _kitItemTemplate, _productItemTemplate,
                        _showMoreItemTemplate, _packItemsViewFull, _hardCurItemsViewFull, _packItemsViewSmall,
                        _hardCurItemsViewSmall, _shortView, _fullView, _fullViewScroll, _hardCurrencyPanelView,
                        _hardCurrencyPanelRect, _showLessButton)

protected:
    void Awake() override;

private:
    bool Purchased(const std::string& productId) const;
    void InitShortViewItems();
    GameStoreWindowProductItemView* CreateItemView(const StoreProductPtr& product, bool fullView);
    void PlayItemsShowAnimation();
    Engine::Routine ShowLessRoutine();
    void Fade(float alpha, double seconds, std::function<void()> onComplete);

    UI::ComponentRef<UI::Button> _closeButton;
    UI::ComponentRef<Engine::Node> _closeButtonObject;
    std::string _kitItemTemplate;
    std::string _productItemTemplate;
    std::string _showMoreItemTemplate;
    UI::LayoutMember<Engine::Node> _packItemsViewFull;
    UI::LayoutMember<Engine::Node> _hardCurItemsViewFull;
    UI::LayoutMember<Engine::Node> _packItemsViewSmall;
    UI::LayoutMember<Engine::Node> _hardCurItemsViewSmall;
    UI::LayoutMember<Engine::Node> _shortView;
    UI::LayoutMember<Engine::Node> _fullView;
    UI::ComponentRef<UI::ScrollRect> _fullViewScroll;
    UI::LayoutMember<HardCurrencyPanelView> _hardCurrencyPanelView;
    UI::LayoutMember<UI::RectTransform> _hardCurrencyPanelRect;
    UI::ComponentRef<UI::Button> _showLessButton;

    std::shared_ptr<UI::LayoutLoader> _layouts;
    UI::CanvasGroup* _canvasGroup = nullptr;
    Tween::Handle _fade;
    std::vector<StoreProductPtr> _products;
    std::vector<std::string> _purchasedProducts;
    std::vector<GameStoreWindowBaseItemView*> _itemViews;
    Engine::ConnectionSet _connections;
};

}  // namespace Tidewell::Purchasing
