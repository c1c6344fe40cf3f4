/*
 * Turns the chain's remaining steps into cards and passes a buy press on to whoever listens to
 * PurchaseRequested. InitializeByMediator matches products with rewards, and CreateProduct builds
 * each card and adds it to ItemViews. Awake hides the timer and the empty note, which UpdateTimer
 * and InitializeByMediator show later, so it has to run before them.
 */
#include "events/Views/SaleChain/SaleChainWindow.h"

#include <algorithm>

#include "core/Widgets/TimeSpanExt.h"
#include "platform/engine/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<SaleChainWindow> registration;
}  // namespace

void SaleChainWindow::Awake() {
    Window::Awake();
    // Shown by the first write of the time: a window without an event has no timer.
    _timerLabel->GetNode().SetActive(false);
    if (_emptyView) _emptyView->SetActive(false);
}

void SaleChainWindow::InitializeByMediator(const std::vector<std::shared_ptr<Purchasing::StoreProduct>>& products,
                                           const std::vector<std::string>& order,
                                           const std::vector<SaleChainEventReward>& rewards) {
    // One index serves both lists, so order and rewards must begin at the same step. It stays the
    // chain position even after a skipped id: if order[0] has no product, the card of order[1] is
    // still made with index 1 and dimmed.
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto found = std::find_if(products.begin(), products.end(), [&](const auto& product) {
            return product != nullptr && product->ID() == order[i];
        });
        if (found == products.end() || i >= rewards.size()) {
            Engine::Log::Error("Sale chain product {0} has no {1}", order[i],
                               found == products.end() ? "catalogue product" : "reward");
            continue;
        }
        CreateProduct(**found, rewards[i], static_cast<int>(i));
    }
    // Judged by the cards really made, so the note also appears when every id was left out or no
    // card loaded.
    if (_emptyView) _emptyView->SetActive(ItemViews.empty());
}

void SaleChainWindow::CreateProduct(const Purchasing::StoreProduct& product, const SaleChainEventReward& reward,
                                    int index) {
    if (!_layouts) {
        Engine::Log::Error("The sale chain window has no layout loader to make its cards");
        return;
    }
    UI::LayoutResult made = _layouts->Instantiate(_itemPrefab, *_itemsView);
    auto* card = made.RootComponent<Purchasing::SaleChainWindowItemView>();
    if (card == nullptr) {
        // A layout can load without the card component on its root; its node is destroyed so no
        // stray one stays among the cards.
        if (made.Root() != nullptr) Engine::Destroy(*made.Root());
        Engine::Log::Error("The sale chain window's card {0} did not load", _itemPrefab);
        return;
    }
    // Named by product, so a card can be found by its path.
    card->GetNode().SetName(product.ID());
    card->Layouts = _layouts.get();
    card->Initialize(product, reward);
    ItemViews.push_back(card);
    if (index != 0) {
        // Shown, not for sale yet: dimmed so the card to buy stands out.
        auto* group = card->GetNode().GetComponent<UI::CanvasGroup>();
        if (group == nullptr) group = &card->GetNode().AddComponent<UI::CanvasGroup>();
        group->SetAlpha(LockedCardAlpha);
        return;
    }
    // The listener outlives this call, so it captures its own copies of the id and the reward
    // instead of the references passed in.
    const std::string id = product.ID();
    _connections.Add(
        card->BuyButtonClicked.Add([this, id, reward, card] { PurchaseRequested.Raise(id, reward, card); }));
    _connections.Add(card->BuyButtonClicked.Add([this] { PlayButtonSound(); }));
}

void SaleChainWindow::UpdateTimer(std::chrono::seconds eventTime) {
    _timerLabel->GetNode().SetActive(true);
    _timerLabel->SetText(TimeSpanExt::FormatTime(eventTime));
}

void SaleChainWindow::PlayButtonSound() {
    if (_audioPlayer) _audioPlayer->Play(ButtonClickID, false, false);
}

}  // namespace Tidewell::Events
