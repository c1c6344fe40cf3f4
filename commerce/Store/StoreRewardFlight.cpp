/*
 * Sends a card's reward views flying one at a time. Launch creates a fly object, places it by the
 * view's index, copies the view onto its spot at zero scale and starts a tween that grows the
 * copy. When the tween completes, the collect signal for lives or boosters receives the fly
 * object. The caller keeps the column counter between calls, so the views of one card must be
 * launched in order from k = 0.
 */
#include "commerce/Store/StoreRewardFlight.h"

#include <optional>
#include <utility>

#include "commerce/Rewards/BoosterWithAmountRewardView.h"
#include "commerce/Rewards/InfinityLivesRewardView.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell::Purchasing {

// The factory and the loader are not owned and must outlive this object; a null loader is accepted
// here and handled in Launch.
StoreRewardFlight::StoreRewardFlight(FlyObjectView::Factory& flyObjectViewFactory,
                                     std::shared_ptr<BoosterBonusCollectSignal> boosterBonusCollectSignal,
                                     std::shared_ptr<HealthBonusCollectSignal> healthBonusCollectSignal,
                                     UI::LayoutLoader* layouts)
    : _flyObjectViewFactory(flyObjectViewFactory), _boosterBonusCollectSignal(std::move(boosterBonusCollectSignal)),
      _healthBonusCollectSignal(std::move(healthBonusCollectSignal)), _layouts(layouts) {}

// Starts with the node itself and climbs to the root, overwriting the result at each canvas, so
// the last one found is the outermost.
Engine::Node* StoreRewardFlight::OutermostCanvas(Engine::Node& node) {
    Engine::Node* found = nullptr;
    for (Engine::Node* at = &node; at != nullptr; at = at->Parent())
        if (at->GetComponent<UI::Canvas>() != nullptr) found = at;
    return found;
}

void StoreRewardFlight::Launch(Engine::Node& owner, BaseRewardView& view, int k, int count, int& column) const {
    view.PrepareForCollection();
    FlyObjectView& flight = _flyObjectViewFactory.Create();
    if (Engine::Node* canvas = OutermostCanvas(owner)) flight.GetNode().SetParent(canvas, false);

    // Pairs of places either side of the centre; an odd count keeps the centre for the first.
    const bool even = count % 2 == 0;
    // A new column opens with the first view of each pair. For count 3, x runs 0.5, 0.68, 0.32;
    // for count 4 it runs 0.32, 0.68, 0.14, 0.86.
    if ((even && k % 2 == 0) || (!even && k % 2 == 1)) ++column;
    const float side = k % 2 == 0 ? -0.18f : 0.18f;
    const float x = 0.5f + side * static_cast<float>(column);
    if (auto* rect = flight.GetNode().GetComponent<UI::RectTransform>()) {
        rect->SetAnchors({x, 0.5f}, {x, 0.5f});
        rect->SetAnchoredPosition({0, 0});
    }

    if (_layouts == nullptr) {
        Engine::Log::Error("The store window has no layout loader to fly its rewards");
        // The fly object already exists by now, so both early exits dispose of it rather than
        // leave it on the canvas.
        flight.Dispose();
        return;
    }
    UI::LayoutResult copied = _layouts->Copy(view.GetNode(), view.GetNode().Parent());
    Engine::Node* copy = copied.Root();
    if (copy == nullptr) {
        flight.Dispose();
        return;
    }
    // Read only after the fly object has its parent and anchors, since those decide its world
    // position.
    copy->SetWorldPosition(flight.GetNode().WorldPosition());
    copy->SetLocalScale({0, 0, 0});

    const bool lives = dynamic_cast<InfinityLivesRewardView*>(&view) != nullptr;
    std::optional<Game::BoosterType> booster;
    if (auto* boosterView = dynamic_cast<BoosterWithAmountRewardView*>(&view)) booster = boosterView->BoosterType;

    // The tween ends 0.35 + 0.1 * k seconds later, when the fly object may be gone, hence the Ref
    // and its null check. The signals are captured by value, so the callback does not need this
    // StoreRewardFlight to be alive.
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
    // This value falls by 0.1 per view just as the tween's delay rises by 0.1, so the two add up
    // to 0.3 for every k.
    flight.Initialize(*copy, {0, 0}, RewardScale, 0.3f - static_cast<float>(k) * 0.1f, booster);
    flight.GetNode().SetLocalScale({1, 1, 1});
}

}  // namespace Tidewell::Purchasing
