#pragma once
// The unlimited-lives reward of the store's kit cards and the sale-chain cards; its shine comes on when
// the reward is handed over to a flight.
// Settings (layout data): _timeLabel, _shine (hidden when the view is made).
#include "commerce/Rewards/InfinityLivesRewardView.h"
#include "platform/ui/ComponentRef.h"

namespace Tidewell::Purchasing {

class GameStoreInfinityLivesRewardView : public InfinityLivesRewardView {
public:
    void PrepareForCollection() override;

    JSON_FIELDS_DERIVED(InfinityLivesRewardView, _shine)

protected:
    void Awake() override;

private:
    UI::LayoutMember<Engine::Node> _shine;
};

}  // namespace Tidewell::Purchasing
