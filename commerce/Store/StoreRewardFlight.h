#pragma once
// The flight of a store card's booster and lives views to their lobby panels after a purchase: each view is
// copied onto a fly object placed across the outermost canvas (one in the middle, pairs either side 0.18 of
// the width apart), grows in, and its collect signal fires once it has grown. The store window and the
// sale-chain window launch their cards' views through it.
#include <memory>

#include "commerce/Fly/FlyObjectView.h"
#include "commerce/Rewards/BaseRewardView.h"
#include "core/Signals/ProjectSignals.h"
#include "platform/engine/Node.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Purchasing {

class StoreRewardFlight {
public:
    static constexpr float RewardScale = 1.7f;

    StoreRewardFlight(FlyObjectView::Factory& flyObjectViewFactory,
                      std::shared_ptr<BoosterBonusCollectSignal> boosterBonusCollectSignal,
                      std::shared_ptr<HealthBonusCollectSignal> healthBonusCollectSignal, UI::LayoutLoader* layouts);

    // The outermost canvas above the node, or null.
    static Engine::Node* OutermostCanvas(Engine::Node& node);

    // Launches view `k` of `count`; `column` counts the places taken either side (starts at 0). `owner` is
    // the window's node, under whose outermost canvas the flight goes.
    void Launch(Engine::Node& owner, BaseRewardView& view, int k, int count, int& column) const;

private:
    FlyObjectView::Factory& _flyObjectViewFactory;
    std::shared_ptr<BoosterBonusCollectSignal> _boosterBonusCollectSignal;
    std::shared_ptr<HealthBonusCollectSignal> _healthBonusCollectSignal;
    UI::LayoutLoader* _layouts;
};

}  // namespace Tidewell::Purchasing
