/*
 * Extends the coin-pack card to a kit. Awake hides the two reward templates, Initialize fills the
 * card and collects the copies in RewardViews, and the mediator flies those views once the kit is
 * bought. Layouts has to be set before Initialize, which passes it on to make the copies.
 */
#include "commerce/Store/GameStoreWindowKitItemView.h"

#include <algorithm>

#include "commerce/Store/PayoutRewardViews.h"
#include "core/Localization/T.h"
#include "core/Purchasing/StoreProductType.h"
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

void GameStoreWindowKitItemView::Initialize(const StoreProduct& product) {
    // InitializeCommon is used instead of the base Initialize because a kit's title is a
    // localization key to print, not a best or popular mark.
    InitializeCommon(product);
    _titleLabel->SetText(Localization::T::GetString(product.Title()));

    const auto& kits = _kitViewAtlas.sprites;
    // A kit whose id has no picture in the atlas keeps its current sprite and coin label position.
    if (std::find(kits.begin(), kits.end(), product.ID()) != kits.end()) {
        _previewImage->SetSprite(product.ID());
        if (Render::SpritePtr sprite = _previewImage->Sprite()) {
            if (auto* rect = _currencyLabel->GetNode().GetComponent<UI::RectTransform>())
                rect->SetAnchoredPosition(sprite->PivotPixels());
        }
    }
    _currencyLabel->SetText(std::to_string(HardCurrencyAmount(product)));

    const auto views =
        MakePayoutRewardViews(Layouts, *_boosterRewardView, *_livesRewardView, product.Payouts(), product.ID(), "kit");
    RewardViews.insert(RewardViews.end(), views.begin(), views.end());
}

void GameStoreWindowKitItemView::SetPink() {
    _pink = true;
    _background->SetSprite(_pinkBackground.Get());
    _plateBackground->SetSprite(_pinkPlate.Get());
}

}  // namespace Tidewell::Purchasing
