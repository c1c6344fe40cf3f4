#pragma once
// A volcano that switches between level 2 (cold) and level 1 (erupting) with each hit. One view shows one
// level: a hit removes this view, playing the switch, and the board makes the next level's view once this
// one has answered; when every volcano erupts they all leave with "destroy". Plays no sounds. Template:
// _skeletonAnimation names the skeleton's node, _volcanoOffSkeletonDataAsset the data of level 2,
// _volcanoOnSkeletonDataAsset that of level 1.
#include "board_view/BaseElementView.h"
#include "board_view/Obstacles/ObstacleViewRules.h"
#include "core/Views/ViewFactory.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <string>

namespace Tidewell::Game {

class Volcano;

class VolcanoView : public ObstacleRemovalView<BaseElementView> {
public:
    using Factory = ViewFactory<VolcanoView>;

    static constexpr const char* IdleAnimationName = "idle";
    static constexpr const char* DestroyAnimationName = "destroy";
    static constexpr const char* ReverseAnimationName = "destroy_reverse";
    // How long the final removal lingers after its animation.
    static constexpr double RemovalTail = 0.025;

    // Throws "Unknown element type" for a level other than 1 or 2.
    void Initialize(const Volcano& element, bool hasIdle);
    const std::string& GetSkeletonDataAssetByLevel(int level) const;

    float Alpha() const override;
    void SetAlpha(float alpha) override;
    int Layer() const override;
    void SetLayer(int layer) override;
    void RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) override;

    Skeleton::SkeletonAnimation* Main() const { return _skeleton.Get(); }
    int Level() const { return _level; }

    JSON_FIELDS_DERIVED(BaseElementView, _skeletonAnimation, _volcanoOffSkeletonDataAsset, _volcanoOnSkeletonDataAsset)

protected:
    void Awake() override;

private:
    void ActivateElementRoutine(Action onComplete);
    void DeactivateElementRoutine(Action onComplete);

    UI::ComponentRef<Engine::Node> _skeletonAnimation;
    std::string _volcanoOffSkeletonDataAsset;
    std::string _volcanoOnSkeletonDataAsset;
    Engine::Ref<Skeleton::SkeletonAnimation> _skeleton;
    int _level = 0;
    bool _hasIdle = false;
};

}  // namespace Tidewell::Game
