#pragma once
// The reward views of a card's booster and unlimited-lives payouts: active copies of the card's two reward
// templates, made under the booster template's parent (lives last), in payout order. Payouts of other types,
// and boosters `BoosterOf` does not know, show nothing. `Payout` is any record with Type, Subtype and Amount
// (store and sale-chain payouts). Without a loader each view that would be made is one logged error naming
// `card`.
#include <optional>
#include <string>
#include <vector>

#include "commerce/BoosterOf.h"
#include "commerce/Rewards/BaseRewardView.h"
#include "commerce/Store/GameStoreBoosterRewardView.h"
#include "commerce/Store/GameStoreInfinityLivesRewardView.h"
#include "core/Purchasing/StoreProductType.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Purchasing {

template <class Payout>
std::vector<BaseRewardView*> MakePayoutRewardViews(UI::LayoutLoader* layouts, GameStoreBoosterRewardView& boosters,
                                                   GameStoreInfinityLivesRewardView& lives,
                                                   const std::vector<Payout>& payouts, const std::string& productId,
                                                   const std::string& card) {
    const auto copyOf = [&]<class T>(T& source) -> T* {
        if (layouts == nullptr) {
            Engine::Log::Error("The {0} card {1} has no layout loader to show its rewards", card, productId);
            return nullptr;
        }
        UI::LayoutResult copy = layouts->Copy(source.GetNode(), boosters.GetNode().Parent());
        T* view = copy.template RootComponent<T>();
        if (view != nullptr) view->GetNode().SetActive(true);
        return view;
    };
    std::vector<BaseRewardView*> views;
    for (const Payout& payout : payouts) {
        if (payout.Type == PayoutType::Booster) {
            const std::optional<Game::BoosterType> type = BoosterOf(payout.Subtype, productId);
            if (!type) continue;
            auto* view = copyOf(boosters);
            if (view == nullptr) continue;
            view->Initialize(*type, payout.Amount);
            views.push_back(view);
        } else if (payout.Type == PayoutType::InfinityLives) {
            auto* view = copyOf(lives);
            if (view == nullptr) continue;
            view->Initialize(payout.Amount);
            view->GetNode().SetAsLastSibling();
            views.push_back(view);
        }
    }
    return views;
}

}  // namespace Tidewell::Purchasing
