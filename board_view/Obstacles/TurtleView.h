#pragma once
// A turtle: idles, nods at a hint, and leaves with "destroy_target" above the pieces when it counts for a
// goal, else with "destroy" just above the sand and floors. Template: MainSkeleton names the skeleton's
// node, _skeleton its data.
#include "board_view/BaseElementView.h"
#include "board_view/Obstacles/ObstacleViewRules.h"
#include "core/Views/ViewFactory.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <string>

namespace Tidewell::Game {

class Turtle;

class TurtleView : public ObstacleRemovalView<BaseElementView> {
public:
    using Factory = ViewFactory<TurtleView>;

    static constexpr const char* IdleAnimationName = "idle";
    static constexpr const char* DestroyAnimationName = "destroy";
    static constexpr const char* DestroyTargetAnimationName = "destroy_target";
    static constexpr const char* HintAnimationName = "pointer";
    static constexpr const char* DestroySoundId = "storm_goal";
    // Where a turtle that does not count for a goal draws while it leaves, above its cell's offset: over the
    // sand and floors, under the pieces.
    static constexpr int RemovalLayer = 650;

    void Initialize(const Turtle& element, bool hasIdle);

    float Alpha() const override;
    void SetAlpha(float alpha) override;
    int Layer() const override;
    void SetLayer(int layer) override;
    void RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) override;
    void Hint() override;

    Skeleton::SkeletonAnimation* Main() const { return _main.Get(); }

    JSON_FIELDS_DERIVED(BaseElementView, MainSkeleton, _skeleton)

protected:
    void Awake() override;

private:
    UI::ComponentRef<Engine::Node> MainSkeleton;
    std::string _skeleton;
    Engine::Ref<Skeleton::SkeletonAnimation> _main;
    bool _hasIdle = false;
};

}  // namespace Tidewell::Game
