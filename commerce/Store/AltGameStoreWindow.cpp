/*
 * Runs the alternative store's window: its card list, its buy events and its fades. Initialize
 * must come before InitializeByMediator, because it clears _connections, where the cards' buy
 * handlers are kept too. InitializeByMediator makes and fills the cards, and a press on one comes
 * out as PurchaseRequested with that card's product id. Show and Hide share the one _fade handle.
 */
#include "commerce/Store/AltGameStoreWindow.h"

#include "commerce/Fly/FlyAlpha.h"
#include "commerce/Store/GameStoreWindowOptions.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Purchasing {

namespace {
const UI::ComponentRegistration<AltGameStoreWindow> registration;
}  // namespace

// Finds the canvas group on the node or adds one, so a layout without it still works. Show and
// Fade use the pointer unchecked and need this to have run.
void AltGameStoreWindow::Awake() {
    _canvasGroup = GetComponent<UI::CanvasGroup>();
    if (_canvasGroup == nullptr) _canvasGroup = &GetNode().AddComponent<UI::CanvasGroup>();
}

void AltGameStoreWindow::Initialize(std::shared_ptr<Tidewell::WindowOptions> options) {
    BaseWindow::Initialize(std::move(options));
    // Drops the handlers of an earlier call, so one press on the close button does not call Close
    // twice.
    _connections.Clear();
    _connections.Add(_closeButton->OnClick().AddListener([this] { Close(); }));
    auto storeOptions = OptionsAs<GameStoreWindowOptions>();
    if (_hardCurrencyPanelView && storeOptions && storeOptions->DisableAddButton)
        _hardCurrencyPanelView->DisableAddButton();
}

// Index 0 gives the layout's own card and needs no loader; higher indexes give copies under the
// same parent. Returns null after logging when a copy cannot be made.
AltGameStoreWindowProductView* AltGameStoreWindow::MakeCard(std::size_t index) {
    if (index == 0) return &*_productView;
    if (!_layouts) {
        Engine::Log::Error("The alternative store window has no layout loader to make its cards");
        return nullptr;
    }
    Engine::Node& first = _productView->GetNode();
    UI::LayoutResult made = _layouts->Copy(first, first.Parent());
    auto* card = made.RootComponent<AltGameStoreWindowProductView>();
    if (card == nullptr) {
        // A copy that has a root but not the card component would otherwise stay in the list as a
        // stray node.
        if (made.Root() != nullptr) Engine::Destroy(*made.Root());
        Engine::Log::Error("The alternative store window's card did not copy: {0}", made.Error());
        return nullptr;
    }
    return card;
}

void AltGameStoreWindow::InitializeByMediator(const std::vector<StoreProductPtr>& products) {
    // Every copy is made from the layout's card as the layout has it, before any card shows a product, so
    // a plain card never takes the first card's ribbon plate.
    std::vector<AltGameStoreWindowProductView*> cards;
    // A failed card is kept as null, so cards[i] still matches products[i]; the second loop passes
    // over it.
    for (std::size_t i = 0; i < products.size(); ++i) cards.push_back(MakeCard(i));
    for (std::size_t i = 0; i < products.size(); ++i) {
        AltGameStoreWindowProductView* card = cards[i];
        if (card == nullptr) continue;
        const StoreProduct& product = *products[i];
        const StoreProductTag tag = product.ID() == _bestProductId      ? StoreProductTag::Best
                                    : product.ID() == _popularProductId ? StoreProductTag::Popular
                                                                        : StoreProductTag::Empty;
        // Named by product, so a card can be found by its path.
        card->GetNode().SetName(product.ID());
        card->Initialize(product, tag);
        // The handler holds its own copy of the id, since it outlives this loop.
        const std::string id = product.ID();
        _connections.Add(card->BuyButtonClicked.Add([this, id] { PurchaseRequested.Raise(id); }));
        _productViews[id] = card;
        _order.push_back(card);
    }
    // Without products the layout's card stays, empty, out of sight.
    if (products.empty()) _productView->GetNode().SetActive(false);
}

AltGameStoreWindowProductView* AltGameStoreWindow::GetProductViewById(const std::string& productId) const {
    const auto found = _productViews.find(productId);
    return found != _productViews.end() ? found->second : nullptr;
}

void AltGameStoreWindow::Fade(float alpha, double seconds, std::function<void()> onComplete) {
    // Ends the running fade first, so a Hide during a Show does not leave two tweens on the same
    // alpha.
    _fade.Kill();
    _fade = FlyAlpha::FadeWindow(*_canvasGroup, GetNode(), alpha, seconds, std::move(onComplete));
}

void AltGameStoreWindow::Show(std::function<void()> onComplete) {
    // The fade in starts from 0.1, whereas Hide starts from whatever alpha the window has at that
    // moment.
    _canvasGroup->SetAlpha(0.1f);
    Fade(1, 0.3, std::move(onComplete));
    PlayShowSound();
}

void AltGameStoreWindow::Hide(std::function<void()> onComplete) {
    Fade(0, 0.2, std::move(onComplete));
    PlayHideSound();
}

}  // namespace Tidewell::Purchasing
