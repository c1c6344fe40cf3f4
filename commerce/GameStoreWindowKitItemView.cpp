/*
 * Fills a store card for a kit product: title, preview picture, hard currency amount and one small
 * view per booster or infinite-lives payout. The two reward views wired into the layout serve as
 * templates: Awake hides them, and Initialize shows copies of them made by CopyOf. Layouts has to
 * be set before Initialize, or the card appears without its rewards. The copies are collected in
 * RewardViews in payout order.
 */
#include "commerce/GameStoreWindowKitItemView.h"

#include <algorithm>
#include <optional>

#include "commerce/BoosterOf.h"
#include "commerce/StoreProductType.h"
#include "core/Localization/T.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/render/Sprite.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell::Purchasing {

namespace {
const UI::ComponentRegistration<GameStoreWindowKitItemView> registration;
}  // namespace

void GameStoreWindowKitItemView::Awake() {
    _boosterRewardView->GetNode().SetActive(false);
    _livesRewardView->GetNode().SetActive(false);
}

// Clones a template node and returns the view on the clone's root. The result is null without a
// layout loader or when the root holds no T, so callers must test it.
template <class T>
T* GameStoreWindowKitItemView::CopyOf(T& source) {
    if (Layouts == nullptr) {
        Engine::Log::Error("The kit card {0} has no layout loader to show its rewards", ProductId);
        return nullptr;
    }
    // Copies go under the booster template's parent, the lives as well.
    UI::LayoutResult copy = Layouts->Copy(source.GetNode(), _boosterRewardView->GetNode().Parent());
    T* view = copy.template RootComponent<T>();
    // The template has been inactive since Awake, so its copy has to be switched on to be seen.
    if (view != nullptr) view->GetNode().SetActive(true);
    return view;
}

void GameStoreWindowKitItemView::Initialize(const StoreProduct& product) {
    InitializeCommon(product);
    _titleLabel->SetText(Localization::T::GetString(product.Title()));

    const auto& kits = _kitViewAtlas.sprites;
    // Atlas sprites are matched by product ID. A kit without a sprite of that name keeps the
    // layout's own picture and label position.
    if (std::find(kits.begin(), kits.end(), product.ID()) != kits.end()) {
        _previewImage->SetSprite(product.ID());
        if (Render::SpritePtr sprite = _previewImage->Sprite()) {
            // The sprite's pivot, in pixels, marks where the currency label sits, so each kit
            // picture can place the amount differently.
            if (auto* rect = _currencyLabel->GetNode().GetComponent<UI::RectTransform>())
                rect->SetAnchoredPosition(sprite->PivotPixels());
        }
    }
    _currencyLabel->SetText(std::to_string(HardCurrencyAmount(product)));

    for (const StoreProductPayout& payout : product.Payouts()) {
        if (payout.Type == PayoutType::Booster) {
            const std::optional<Game::BoosterType> type = BoosterOf(payout.Subtype, product.ID());
            // A subtype that maps to no booster gets no view; the remaining payouts are still
            // shown.
            if (!type) continue;
            auto* view = CopyOf(*_boosterRewardView);
            if (view == nullptr) continue;
            view->Initialize(*type, payout.Amount);
            RewardViews.push_back(view);
        } else if (payout.Type == PayoutType::InfinityLives) {
            auto* view = CopyOf(*_livesRewardView);
            if (view == nullptr) continue;
            view->Initialize(payout.Amount);
            // Moves the lives behind the siblings present so far; RewardViews keeps the payout
            // order regardless.
            view->GetNode().SetAsLastSibling();
            RewardViews.push_back(view);
        }
    }
}

void GameStoreWindowKitItemView::SetPink() {
    _pink = true;
    _background->SetSprite(_pinkBackground.Get());
    _plateBackground->SetSprite(_pinkPlate.Get());
}

}  // namespace Tidewell::Purchasing
