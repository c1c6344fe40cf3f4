/*
 * Shows one stage of a buoy, with skin, data set and destroy animation chosen from the element's
 * colour and level. Since the view is pooled, Initialize rebuilds the skeleton for each use and
 * OnReturnedToPool resets it. RemoveElement has two ways out: a destroy animation passed to
 * FinishRemoval, or, for a goal, a held callback that GoalRoutine answers one frame later before
 * it disposes of the view.
 */
#include "board_view/Obstacles/BuoyView.h"

#include "board/Elements/Pieces/Buoy.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/PieceArt.h"
#include "platform/ui/ComponentRegistry.h"

#include <stdexcept>
#include <utility>

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<BuoyView> registration;

}  // namespace

void BuoyView::Awake() {
    BaseElementView::Awake();
    // Bound without data, because the stage is not known until Initialize.
    if (Engine::Node* node = _skeletonAnimation.Get()) _skeleton = PieceArt::SkeletonOn(*node, nullptr);
}

const char* BuoyView::PickSkin(std::optional<ElementColor> color) {
    const char* skin = color ? PieceArt::ColorSkin(*color) : nullptr;
    return skin != nullptr ? skin : "buoy";
}

const std::string& BuoyView::GetSkeletonDataAssetByLevel(int level) const {
    switch (level) {
        case 1:
            return _buoySkeletonDataAsset;
        case 2:
            return _buoy2SkeletonDataAsset;
        case 3:
            return _buoy3SkeletonDataAsset;
        default:
            throw std::logic_error("Unknown element type");
    }
}

const char* BuoyView::PickDestroyAnimation(bool byBooster) const {
    // A booster on stage 3 gives "destroy2"; on stage 1, or with no booster on any stage, the
    // answer is "destroy".
    return byBooster && _level > 1 ? DevastationAnimationName : DestroyAnimationName;
}

void BuoyView::Initialize(const Buoy& element, bool hasIdle) {
    _hasIdle = hasIdle;
    const char* skin = PickSkin(element.Color);
    // Looked up before _level and the skeleton are touched, so a stage outside the range throws
    // and leaves both as they were.
    const std::string& data = GetSkeletonDataAssetByLevel(element.Level);
    _level = element.Level;
    if (auto* main = Main()) {
        // Data and skin must be in place before the forced Initialize, which builds from them; the
        // idle loop comes after it, as a rebuild would drop it.
        main->SetSkeletonData(PieceArt::Skeleton(Resources(), data));
        main->SetInitialSkinName(skin);
        main->Initialize(true);
        if (hasIdle) PieceArt::SetLooping(main, IdleAnimationName);
    }
    InitLayer(FieldViewUtils::Layers::Base);
}

float BuoyView::Alpha() const { return PieceArt::AlphaOf(Main()); }

void BuoyView::SetAlpha(float alpha) {
    if (auto* main = Main()) main->SetAlpha(alpha);
}

int BuoyView::Layer() const { return PieceArt::OrderOf(Main()); }

void BuoyView::SetLayer(int layer) {
    if (auto* main = Main()) main->SetSortingOrder(layer);
}

void BuoyView::RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) {
    if (!isTargetElement) {
        PlaySound(DestroySoundId);
        SetLayer(ObstacleViewRules::RemovalLayer(options));
        auto entry = PieceArt::PlayOnce(Main(), PickDestroyAnimation(ObstacleViewRules::RemovedByBooster(options)));
        FinishRemoval(std::move(entry), std::move(onComplete));
        return;
    }
    // Collected for a goal: silently and without an animation, a frame later.
    const std::uint64_t id = Hold([onComplete] {
        if (onComplete) onComplete();
    });
    if (StartRoutine(GoalRoutine(id, onComplete)).IsValid()) return;
    // A hidden view runs no routine: it answers and goes at once.
    if (Release(id) && onComplete) onComplete();
    Dispose();
}

// The parameters are taken by value because the coroutine goes on after RemoveElement has
// returned, when references to its arguments would dangle.
Engine::Routine BuoyView::GoalRoutine(std::uint64_t id, Action onComplete) {
    co_await Engine::WaitFrame{};
    // The callback goes out only if Release accepts the id, while Dispose runs either way.
    if (Release(id) && onComplete) onComplete();
    Dispose();
}

void BuoyView::OnReturnedToPool() {
    BaseElementView::OnReturnedToPool();
    ObstacleViewRules::ResetSkeleton(Main());
}

}  // namespace Tidewell::Game
