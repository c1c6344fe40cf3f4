#pragma once
// A buoy of one to three stages, plain or in a chip colour. One view shows one stage: a hit that lowers
// the stage removes this view and the board makes a new one for the next stage once this one has answered.
// Pooled, so Initialize sets everything afresh. Template: _skeletonAnimation names the skeleton's node,
// _buoySkeletonDataAsset ... _buoy3SkeletonDataAsset the data of stages 1 to 3.
#include "board/Elements/Base/ElementColor.h"
#include "board_view/BaseElementView.h"
#include "board_view/Factories/PooledViewFactory.h"
#include "board_view/Obstacles/ObstacleViewRules.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <optional>
#include <string>

namespace Tidewell::Game {

class Buoy;

class BuoyView : public ObstacleRemovalView<BaseElementView> {
public:
    using Factory = PooledViewFactory<BuoyView, BaseElementView>;

    static constexpr const char* DestroySoundId = "buoy_goal";
    static constexpr const char* IdleAnimationName = "idle";
    static constexpr const char* DestroyAnimationName = "destroy";
    static constexpr const char* DevastationAnimationName = "destroy2";

    // Throws "Unknown element type" for a stage outside 1 to 3.
    void Initialize(const Buoy& element, bool hasIdle);
    // "buoy" for no colour or a value outside the seven.
    static const char* PickSkin(std::optional<ElementColor> color);
    // Throws "Unknown element type" for a stage outside 1 to 3.
    const std::string& GetSkeletonDataAssetByLevel(int level) const;
    const char* PickDestroyAnimation(bool byBooster) const;

    float Alpha() const override;
    void SetAlpha(float alpha) override;
    int Layer() const override;
    void SetLayer(int layer) override;
    // A buoy that counts for a goal leaves silently a frame later; any other plays its destroy animation.
    void RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) override;
    void OnReturnedToPool() override;

    Skeleton::SkeletonAnimation* Main() const { return _skeleton.Get(); }
    int Level() const { return _level; }

    JSON_FIELDS_DERIVED(BaseElementView, _skeletonAnimation, _buoySkeletonDataAsset, _buoy2SkeletonDataAsset,
                        _buoy3SkeletonDataAsset)

protected:
    void Awake() override;

private:
    Engine::Routine GoalRoutine(std::uint64_t id, Action onComplete);

    UI::ComponentRef<Engine::Node> _skeletonAnimation;
    std::string _buoySkeletonDataAsset;
    std::string _buoy2SkeletonDataAsset;
    std::string _buoy3SkeletonDataAsset;
    Engine::Ref<Skeleton::SkeletonAnimation> _skeleton;
    int _level = 0;
    bool _hasIdle = false;
};

}  // namespace Tidewell::Game
