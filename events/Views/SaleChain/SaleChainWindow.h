#pragma once
// The sale chain's window: one card per product still to buy, in chain order, and the time the event has
// left. Only the first card's buy press raises PurchaseRequested; the later cards are shown but cannot be
// bought yet (they are drawn dimmed). Without cards it shows its empty note; without an event, no timer.
// Template settings (layout data): those of Window, _itemsView (the cards' container), _timerLabel,
// _itemPrefab (the card's layout) and optionally _emptyView.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "commerce/Store/SaleChainWindowItemView.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Purchasing/StoreProduct.h"
#include "core/Windows/Window.h"
#include "events/SaleChainEventReward.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Event.h"
#include "platform/engine/Node.h"
#include "platform/inject/Inject.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Events {

class SaleChainWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Events/SaleChainWindow";
    static constexpr const char* ButtonClickID = "tap_menu";
    static constexpr float LockedCardAlpha = 0.55f;

    INJECT_METHOD(Inject::Optional<Audio::IAudioPlayer> audioPlayer, Inject::Optional<UI::LayoutLoader> layouts) {
        _audioPlayer = std::move(audioPlayer);
        _layouts = std::move(layouts);
    }
    void InjectFrom(Inject::Container& container) override {
        Window::InjectFrom(container);
        container.Inject(static_cast<SaleChainWindow&>(*this));
    }

    // The product id, its step's reward and its card.
    Engine::Event<const std::string&, const SaleChainEventReward&, Purchasing::SaleChainWindowItemView*>
        PurchaseRequested;
    // The cards in chain order.
    std::vector<Purchasing::SaleChainWindowItemView*> ItemViews;

    // For each id of `order`, the first product of `products` with that id and the reward at its index; an id
    // without a product or a reward is logged and left out.
    void InitializeByMediator(const std::vector<std::shared_ptr<Purchasing::StoreProduct>>& products,
                              const std::vector<std::string>& order, const std::vector<SaleChainEventReward>& rewards);
    void CreateProduct(const Purchasing::StoreProduct& product, const SaleChainEventReward& reward, int index);
    void UpdateTimer(std::chrono::seconds eventTime);
    void PlayButtonSound();

    JSON_FIELDS_DERIVED(Window, _itemsView, _timerLabel, _itemPrefab, _emptyView)

protected:
    void Awake() override;

private:
    UI::LayoutMember<Engine::Node> _itemsView;
    UI::LayoutMember<UI::Label> _timerLabel;
    std::string _itemPrefab;
    UI::ComponentRef<Engine::Node> _emptyView;

    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    std::shared_ptr<UI::LayoutLoader> _layouts;
    Engine::ConnectionSet _connections;
};

}  // namespace Tidewell::Events
