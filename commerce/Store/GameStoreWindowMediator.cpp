#include "commerce/Store/GameStoreWindowMediator.h"

#include "commerce/Store/GameStoreInfinityLivesRewardView.h"
#include "commerce/Store/GameStoreWindowKitItemView.h"
#include "core/Purchasing/StoreProductType.h"
#include "core/Windows/LostConnectionWindow.h"
#include "core/Windows/WindowType.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell::Purchasing {

namespace {

const UI::ComponentRegistration<GameStoreWindowMediator> registration;

constexpr float RewardScale = 1.7f;

// The outermost canvas above the node, or null.
Engine::Node* OutermostCanvas(Engine::Node& node) {
    Engine::Node* found = nullptr;
    for (Engine::Node* at = &node; at != nullptr; at = at->Parent())
        if (at->GetComponent<UI::Canvas>() != nullptr) found = at;
    return found;
}

}  // namespace

std::string GameStoreWindowMediator::PurchasedKey(const std::string& productId) {
    return "purchased_item_" + productId;
}

void GameStoreWindowMediator::OnRegister() {
    _connections.Add(View->PurchaseRequested.Add([this](const std::string& id) { OnPurchaseRequested(id); }));
    const std::vector<StoreProductPtr> products = _purchaseManager->GetAllProducts();
    std::vector<std::string> purchased;
    for (const StoreProductPtr& product : products)
        if (_preferences->HasKey(PurchasedKey(product->ID()))) purchased.push_back(product->ID());
    View->InitializeByMediator(products, purchased);
    _connections.Add(_storeProductBoughtSuccessSignal->Subscribe(
        [this](const StoreProductPtr& product) { OnProductBoughtSuccess(product); }));
    if (_switchMovePanelSignal) {
        _connections.Add(_switchMovePanelSignal->Subscribe(
            [this](Meta::MovePanelScreen screen, bool fastSwitch) { OnPanelSwitch(screen, fastSwitch); }));
    }
}

void GameStoreWindowMediator::OnPurchaseRequested(const std::string& productId) {
    if (!_purchaseManager->Initialized()) {
        _pushWindowSignal->Fire(WindowType<LostConnectionWindow>(), std::make_shared<WindowOptions>());
        View->Close();
        return;
    }
    if (_buyAttempts.TryAccept(Engine::Time::RealtimeSinceStartup())) _buyStoreProductSignal->Fire(productId);
}

void GameStoreWindowMediator::OnProductBoughtSuccess(const StoreProductPtr& product) {
    if (!product) return;
    GameStoreWindowProductItemView* card = nullptr;
    for (GameStoreWindowProductItemView* view : View->ProductViews) {
        if (view->ProductId == product->ID() && view->GetNode().ActiveInHierarchy()) {
            card = view;
            break;
        }
    }
    if (_switchMovePanelSignal) _switchMovePanelSignal->Fire(Meta::MovePanelScreen::RegionMap, true);
    if (card != nullptr) StartRoutine(SpawnBonusRoutine(product, Engine::Ref<GameStoreWindowProductItemView>(card)));
}

void GameStoreWindowMediator::OnPanelSwitch(Meta::MovePanelScreen screen, bool fastSwitch) {
    (void)screen;
    (void)fastSwitch;
}

Engine::Routine GameStoreWindowMediator::SpawnBonusRoutine(StoreProductPtr product,
                                                           Engine::Ref<GameStoreWindowProductItemView> itemView) {
    co_await Engine::WaitFrame{};
    if (_audioPlayer) _audioPlayer->Play(BuySoundId, false, false);

    for (const StoreProductPayout& payout : product->Payouts()) {
        if (payout.Type != PayoutType::HardCurrency) continue;
        FlyCoinChainView& chain = _flyChainViewFactory->Create();
        Engine::Node* playButton = GetNode().GetScene().GetRuntime().Scenes().FindWithTag("PlayButton");
        const Engine::Vector3 start = playButton != nullptr ? playButton->WorldPosition()
                                      : itemView            ? itemView->GetCurrencyIconPosition()
                                                            : GetNode().WorldPosition();
        chain.Initialize(payout.Amount, start, true);
        _hardCurrencyBonusCollectSignal->Fire(payout.Amount, &chain);
        break;
    }

    co_await Engine::WaitSeconds{1.5};

    if (auto* kit = dynamic_cast<GameStoreWindowKitItemView*>(itemView.Get())) {
        const std::vector<BaseRewardView*> views = kit->RewardViews;
        const auto count = static_cast<int>(views.size());
        int column = 0;
        for (int k = 0; k < count; ++k) LaunchReward(*views[k], k, count, column);
    }

    co_await Engine::WaitSeconds{2.55};
    View->Close();
}

void GameStoreWindowMediator::LaunchReward(BaseRewardView& view, int k, int count, int& column) {
    view.PrepareForCollection();
    FlyObjectView& flight = _flyObjectViewFactory->Create();
    if (Engine::Node* canvas = OutermostCanvas(GetNode())) flight.GetNode().SetParent(canvas, false);

    // Pairs of places either side of the centre; an odd count keeps the centre for the first.
    const bool even = count % 2 == 0;
    if ((even && k % 2 == 0) || (!even && k % 2 == 1)) ++column;
    const float side = k % 2 == 0 ? -0.18f : 0.18f;
    const float x = 0.5f + side * static_cast<float>(column);
    if (auto* rect = flight.GetNode().GetComponent<UI::RectTransform>()) {
        rect->SetAnchors({x, 0.5f}, {x, 0.5f});
        rect->SetAnchoredPosition({0, 0});
    }

    if (!_layouts) {
        Engine::Log::Error("The store window has no layout loader to fly its rewards");
        flight.Dispose();
        return;
    }
    UI::LayoutResult copied = _layouts->Copy(view.GetNode(), view.GetNode().Parent());
    Engine::Node* copy = copied.Root();
    if (copy == nullptr) {
        flight.Dispose();
        return;
    }
    copy->SetWorldPosition(flight.GetNode().WorldPosition());
    copy->SetLocalScale({0, 0, 0});

    const bool lives = dynamic_cast<InfinityLivesRewardView*>(&view) != nullptr;
    std::optional<Game::BoosterType> booster;
    if (auto* boosterView = dynamic_cast<BoosterWithAmountRewardView*>(&view)) booster = boosterView->BoosterType;

    Engine::Ref<FlyObjectView> flightRef(&flight);
    auto health = _healthBonusCollectSignal;
    auto boosters = _boosterBonusCollectSignal;
    Tween::Scale(*copy, RewardScale, 0.35)
        .SetEase(Tween::Ease::InOutSine)
        .SetDelay(0.1 * k)
        .SetTarget(*copy)
        .OnComplete([flightRef, lives, health, boosters] {
            FlyObjectView* fly = flightRef.Get();
            if (fly == nullptr) return;
            if (lives) health->Fire(fly);
            else boosters->Fire(fly);
            fly->ShowParticles();
        });
    flight.Initialize(*copy, {0, 0}, RewardScale, 0.3f - static_cast<float>(k) * 0.1f, booster);
    flight.GetNode().SetLocalScale({1, 1, 1});
}

}  // namespace Tidewell::Purchasing
