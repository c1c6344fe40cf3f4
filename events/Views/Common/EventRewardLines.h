#pragma once
// The lines that list an event reward: its hard currency, one line per booster kind with its count (in the
// order each kind first appears), its unlimited lives; each line a shown copy of its template. The ranked
// tables' prize tooltips and the star tournament's box contents list their prizes so.
#include <utility>
#include <vector>

#include "commerce/Rewards/BoosterWithAmountRewardView.h"
#include "commerce/Rewards/HardCurRewardView.h"
#include "commerce/Rewards/InfinityLivesRewardView.h"
#include "core/Game/BoosterType.h"
#include "events/EventReward.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Events {

class EventRewardLines {
public:
    struct Templates {
        Purchasing::HardCurRewardView& HardCurrency;
        Purchasing::BoosterWithAmountRewardView& Booster;
        Purchasing::InfinityLivesRewardView& InfinityLives;
    };

    // {Bomb, Bomb, Joker} is {(Bomb, 2), (Joker, 1)}.
    static std::vector<std::pair<Game::BoosterType, int>> BoosterKinds(const EventReward& reward);
    // Empties `container` (its lines hidden at once, gone at the end of the frame), then lists `reward` in it.
    static void Show(UI::LayoutLoader* layouts, const Templates& templates, const EventReward& reward,
                     Engine::Node& container);
    // Hides every child of `container` at once; they go at the end of the frame.
    static void Clear(Engine::Node& container);

    // A copy of `source` under `parent`; null, and logged, without a layout loader.
    template <class TView>
    static TView* Copy(UI::LayoutLoader* layouts, TView& source, Engine::Node& parent) {
        if (layouts == nullptr) {
            Engine::Log::Error("No layout loader to copy {0}", source.GetNode().Name());
            return nullptr;
        }
        UI::LayoutResult copy = layouts->Copy(source.GetNode(), &parent);
        return copy.template RootComponent<TView>();
    }
};

}  // namespace Tidewell::Events
