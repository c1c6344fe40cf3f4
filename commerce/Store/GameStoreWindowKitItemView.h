#pragma once
// The store window's kit card: a coin-pack card with the kit's translated title, its picture from the kit
// atlas (named by product id; the picture's pivot places the coin amount) and one reward view per
// booster and unlimited-lives payout, copied from the two templates (hidden when the card is made), the
// lives last. SetPink() gives the card the highlighted kit's backgrounds.
// Settings (layout data): those of the coin-pack card, _titleLabel, _boosterRewardView, _livesRewardView,
// _kitViewAtlas (a SpriteAtlas), _background, _plateBackground, _pinkBackground, _pinkPlate (sprites).
#include <memory>
#include <vector>

#include "commerce/Rewards/BaseRewardView.h"
#include "commerce/Store/GameStoreBoosterRewardView.h"
#include "commerce/Store/GameStoreInfinityLivesRewardView.h"
#include "commerce/Store/GameStoreWindowProductItemView.h"
#include "core/Widgets/Images/SpriteAtlas.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/SpriteRef.h"

namespace Tidewell::Purchasing {

class GameStoreWindowKitItemView : public GameStoreWindowProductItemView {
public:
    std::vector<BaseRewardView*> RewardViews;
    // The loader that copies the reward templates; set by the window before Initialize.
    UI::LayoutLoader* Layouts = nullptr;

    void Initialize(const StoreProduct& product) override;
    void SetPink();
    bool Pink() const { return _pink; }

    JSON_FIELDS_DERIVED(GameStoreWindowProductItemView, _titleLabel, _boosterRewardView, _livesRewardView,
                        _kitViewAtlas, _background, _plateBackground, _pinkBackground, _pinkPlate)

protected:
    void Awake() override;

private:
    UI::LayoutMember<UI::Label> _titleLabel;
    UI::LayoutMember<GameStoreBoosterRewardView> _boosterRewardView;
    UI::LayoutMember<GameStoreInfinityLivesRewardView> _livesRewardView;
    SpriteAtlas _kitViewAtlas;
    UI::LayoutMember<UI::Image> _background;
    UI::LayoutMember<UI::Image> _plateBackground;
    UI::SpriteRef _pinkBackground;
    UI::SpriteRef _pinkPlate;
    bool _pink = false;
};

}  // namespace Tidewell::Purchasing
