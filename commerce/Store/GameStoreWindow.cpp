/*
 * Builds the coin store with two sets of cards, a full list and a short one, and moves between
 * them. InitializeByMediator makes the full cards, then InitShortViewItems picks a few products
 * for the short view and adds the show-more card. Cards are made through CreateItemView, which
 * sends their presses out as PurchaseRequested. _itemViews holds the cards of both views in the
 * order they appear, and PlayItemsShowAnimation shows those whose view is active. Initialize has
 * to run before InitializeByMediator, since it clears the connections the cards use.
 */
#include "commerce/Store/GameStoreWindow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "commerce/Fly/FlyAlpha.h"
#include "commerce/Store/GameStoreWindowOptions.h"
#include "commerce/Store/WorldUnits.h"
#include "core/Purchasing/StoreProductType.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Purchasing {

namespace {

const UI::ComponentRegistration<GameStoreWindow> registration;

bool IsOfType(const StoreProduct& product, const char* type) { return product.ProductType() == type; }

}  // namespace

// Takes the node's canvas group or adds one; Show and Fade rely on the pointer being set.
void GameStoreWindow::Awake() {
    _canvasGroup = GetComponent<UI::CanvasGroup>();
    if (_canvasGroup == nullptr) _canvasGroup = &GetNode().AddComponent<UI::CanvasGroup>();
}

void GameStoreWindow::Initialize(std::shared_ptr<Tidewell::WindowOptions> options) {
    BaseWindow::Initialize(std::move(options));
    _connections.Clear();
    if (_closeButton) _connections.Add(_closeButton->OnClick().AddListener([this] { Close(); }));
    if (_showLessButton) _connections.Add(_showLessButton->OnClick().AddListener([this] { ShowLessItems(); }));
}

bool GameStoreWindow::Purchased(const std::string& productId) const {
    return std::find(_purchasedProducts.begin(), _purchasedProducts.end(), productId) != _purchasedProducts.end();
}

void GameStoreWindow::InitializeByMediator(const std::vector<StoreProductPtr>& products,
                                           const std::vector<std::string>& purchasedProducts) {
    if (auto options = OptionsAs<GameStoreWindowOptions>()) {
        if (options->DisableAddButton) _hardCurrencyPanelView->DisableAddButton();
        if (options->EnableCloseButton) {
            if (_closeButtonObject) _closeButtonObject->SetActive(true);
            // Aside along the panel's own axes, by 0.75 layout units.
            Engine::Node& panel = _hardCurrencyPanelRect->GetNode();
            // The rotation is in degrees and cos and sin need radians. At 0 degrees the panel
            // moves by the step towards negative x, at 90 degrees towards negative y.
            const float angle = panel.WorldRotation() * std::numbers::pi_v<float> / 180;
            const float step = 0.75f * WorldUnits::UnitAt(panel);
            panel.SetWorldPosition(panel.WorldPosition() -
                                   Engine::Vector3{step * std::cos(angle), step * std::sin(angle), 0});
        }
    }
    _products = products;
    _purchasedProducts = purchasedProducts;
    _itemViews.clear();
    ProductViews.clear();

    // The smallest pack and the limited offer stand in for each other in the full view: before the
    // offer is bought the offer shows, afterwards the pack does.
    const bool limitedOfferBought = Purchased(LimitedOfferID);
    for (const StoreProductPtr& product : _products) {
        const std::string& id = product->ID();
        bool offered = false;
        if (id == SmallestPackID) offered = limitedOfferBought;
        else if (id == LimitedOfferID) offered = !limitedOfferBought;
        else offered = IsOfType(*product, StoreProductType::Currency) || IsOfType(*product, StoreProductType::Kit);
        if (offered) CreateItemView(product, true);
    }
    // Must follow the full cards and precede the animation: the short cards have to be in
    // _itemViews before it walks the list.
    InitShortViewItems();
    PlayItemsShowAnimation();
}

void GameStoreWindow::InitShortViewItems() {
    std::vector<StoreProductPtr> currency;
    std::vector<StoreProductPtr> kits;
    for (const StoreProductPtr& product : _products) {
        if (IsOfType(*product, StoreProductType::Currency)) currency.push_back(product);
        else if (IsOfType(*product, StoreProductType::Kit)) kits.push_back(product);
    }
    // With nothing to sell, the show-more card is not made either.
    if (currency.empty() && kits.empty()) return;
    // A coin pack reads the flag of the kit at its own position.
    std::vector<bool> bought(std::max(currency.size(), kits.size()), false);
    // The flags are as many as the longer list has entries, so both loops below stay in range.
    // Coin packs beyond the last kit keep false.
    for (std::size_t i = 0; i < kits.size(); ++i) bought[i] = Purchased(kits[i]->ID());

    std::vector<StoreProductPtr> packs;
    const auto currencyCount = static_cast<int>(currency.size());
    // Takes up to three packs, passing over flagged ones while enough remain. With six packs and
    // flags on 0 and 1 it takes 2, 3 and 4. With five packs and flags on 0, 1 and 3 it takes 2, 3
    // and 4 as well, because the last three are accepted whatever their flag.
    for (int j = 0; j < currencyCount && packs.size() < 3; ++j)
        if (!bought[j] || j >= currencyCount - 3) packs.push_back(currency[j]);

    StoreProductPtr kit;
    const auto kitCount = static_cast<int>(kits.size());
    for (int i = 0; i < kitCount && !kit; ++i) {
        // Takes the first kit not yet bought. When all are bought the last one is shown again,
        // unless it is the limited offer; then kit stays null and the short view has no kit card.
        const bool boughtSpecial = kits[i]->ID() == LimitedOfferID && Purchased(LimitedOfferID);
        if (!bought[i] || (i >= kitCount - 1 && !boughtSpecial)) kit = kits[i];
    }

    if (kit) CreateItemView(kit, false);
    for (const StoreProductPtr& pack : packs) CreateItemView(pack, false);

    if (kit) {
        // ProductViews holds the cards of both views, so the chosen kit turns pink in the full
        // list as well as in the short one.
        for (GameStoreWindowProductItemView* view : ProductViews) {
            auto* kitView = dynamic_cast<GameStoreWindowKitItemView*>(view);
            if (kitView != nullptr && kitView->ProductId == kit->ID()) kitView->SetPink();
        }
    }

    if (!_layouts) {
        Engine::Log::Error("The store window has no layout loader to make its cards");
        return;
    }
    // Made after the coin packs in the same container and added last to _itemViews, so its turn in
    // the animation comes after theirs.
    UI::LayoutResult made = _layouts->Instantiate(_showMoreItemTemplate, *_hardCurItemsViewSmall);
    auto* showMore = made.RootComponent<GameStoreWindowShowMoreItemView>();
    if (showMore == nullptr) {
        // Removes a loaded layout that lacks the expected component, so no dead card stays among
        // the packs.
        if (made.Root() != nullptr) Engine::Destroy(*made.Root());
        Engine::Log::Error("The store window's show-more card {0} did not load", _showMoreItemTemplate);
        return;
    }
    showMore->Initialize();
    _connections.Add(showMore->ButtonClicked.Add([this] { ShowMoreItems(); }));
    _connections.Add(showMore->ButtonClicked.Add([this] { PlayButtonSound(); }));
    _itemViews.push_back(showMore);
}

// Makes one card for the full or the short view and wires its presses. Returns null after logging
// when there is no loader or the layout does not give a product card; the callers here ignore the
// result, so such a card is simply absent.
GameStoreWindowProductItemView* GameStoreWindow::CreateItemView(const StoreProductPtr& product, bool fullView) {
    if (!_layouts) {
        Engine::Log::Error("The store window has no layout loader to make its cards");
        return nullptr;
    }
    const bool coins = IsOfType(*product, StoreProductType::Currency);
    // A product that is not of the Currency type is treated as a kit, for the container and the
    // layout alike.
    Engine::Node& container = coins ? (fullView ? *_hardCurItemsViewFull : *_hardCurItemsViewSmall)
                                    : (fullView ? *_packItemsViewFull : *_packItemsViewSmall);
    const std::string& layout = coins ? _productItemTemplate : _kitItemTemplate;
    UI::LayoutResult made = _layouts->Instantiate(layout, container);
    auto* view = made.RootComponent<GameStoreWindowProductItemView>();
    if (view == nullptr) {
        if (made.Root() != nullptr) Engine::Destroy(*made.Root());
        Engine::Log::Error("The store window's card {0} did not load", layout);
        return nullptr;
    }
    // Named by product, so a card can be found by its path.
    view->GetNode().SetName(product->ID());
    // Set before Initialize, so the kit already has the loader while it is being filled. The
    // pointer does not own the loader; the window's _layouts does.
    if (auto* kit = dynamic_cast<GameStoreWindowKitItemView*>(view)) kit->Layouts = _layouts.get();
    view->Initialize(*product);
    const std::string id = product->ID();
    _connections.Add(view->BuyButtonClicked.Add([this, id] { PurchaseRequested.Raise(id); }));
    _connections.Add(view->BuyButtonClicked.Add([this] { PlayButtonSound(); }));
    _itemViews.push_back(view);
    // ProductViews leaves out the show-more card, which goes into _itemViews alone.
    ProductViews.push_back(view);
    return view;
}

void GameStoreWindow::PlayItemsShowAnimation() {
    float delay = 0;
    for (GameStoreWindowBaseItemView* view : _itemViews) {
        // Cards of the hidden view take no delay. A short view with a kit, three packs and the
        // show-more card starts them at 0, 0.1, 0.2, 0.3 and 0.4 s.
        if (!view->GetNode().ActiveInHierarchy()) continue;
        view->Show(delay);
        delay += 0.1f;
    }
}

void GameStoreWindow::ShowMoreItems() {
    _shortView->SetActive(false);
    _fullView->SetActive(true);
    // Set on each opening, so the list does not come back at the place where it was last left.
    if (_fullViewScroll) _fullViewScroll->SetVerticalNormalizedPosition(1);
    PlayItemsShowAnimation();
}

void GameStoreWindow::ShowLessItems() { StartRoutine(ShowLessRoutine()); }

Engine::Routine GameStoreWindow::ShowLessRoutine() {
    co_await Engine::WaitRealSeconds{0.24};
    // The short view has to be active before the animation, which passes over cards that are not
    // active in the hierarchy.
    _shortView->SetActive(true);
    _fullView->SetActive(false);
    // Hides the cards of both views first; the call below then brings back those of the short
    // view.
    for (GameStoreWindowBaseItemView* view : _itemViews) view->Hide();
    PlayItemsShowAnimation();
}

void GameStoreWindow::PlayButtonSound() {
    if (_audioPlayer) _audioPlayer->Play(ButtonClickID, false, false);
}

void GameStoreWindow::Fade(float alpha, double seconds, std::function<void()> onComplete) {
    // Stops the earlier fade, so that Show and Hide never drive the alpha at the same time.
    _fade.Kill();
    _fade = FlyAlpha::FadeWindow(*_canvasGroup, GetNode(), alpha, seconds, std::move(onComplete));
}

void GameStoreWindow::Show(std::function<void()> onComplete) {
    // Starts the window faint but not fully clear, then fades it to 1.
    _canvasGroup->SetAlpha(0.1f);
    Fade(1, 0.3, std::move(onComplete));
    PlayShowSound();
}

void GameStoreWindow::Hide(std::function<void()> onComplete) {
    Fade(0, 0.2, std::move(onComplete));
    PlayHideSound();
}

}  // namespace Tidewell::Purchasing
