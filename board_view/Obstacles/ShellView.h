#pragma once
// A shell of one to four layers with water around it. One view shows one layer count: a hit removes this
// view and the board makes the next one once this one has answered. A shell of more layers draws above one
// of fewer. The audio player is optional here: without one the shell is silent. Template:
// _skeletonAnimation and _skeletonWavesAnimation name the skeletons' nodes, _shellSkeletonDataAsset ...
// _shell4SkeletonDataAsset and _shellWavesSkeletonDataAsset ... _shell4WavesSkeletonDataAsset their data by
// layer count.
#include "board_view/BaseElementView.h"
#include "board_view/Obstacles/ObstacleViewRules.h"
#include "core/Views/ViewFactory.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <string>

namespace Tidewell::Game {

class Shell;

class ShellView : public ObstacleRemovalView<BaseElementView> {
public:
    using Factory = ViewFactory<ShellView>;

    static constexpr const char* IdleAnimationName = "idle";
    static constexpr const char* DestroyAnimationName = "destroy";
    static constexpr const char* TapAnimationName = "pointer";
    static constexpr const char* OpenSoindId = "pearl_open";
    static constexpr const char* DestroySoundId = "pearl_goal";
    // How long the removal lingers after its animation.
    static constexpr double RemovalTail = 0.025;

    // Throws "Unknown element type" for a layer count outside 1 to 4.
    void Initialize(const Shell& element, bool hasWaves, bool hasIdle);
    const std::string& GetSkeletonDataAssetByLevel(int level) const;
    const std::string& GetSkeletonWaveDataAssetByLevel(int level) const;

    float Alpha() const override;
    void SetAlpha(float alpha) override;
    int Layer() const override;
    // The waves stay at their own order whatever the shell's.
    void SetLayer(int layer) override;
    void RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) override;
    void Touch() override;

    Skeleton::SkeletonAnimation* Main() const { return _skeleton.Get(); }
    Skeleton::SkeletonAnimation* Waves() const { return _waves.Get(); }
    int Level() const { return _level; }

    JSON_FIELDS_DERIVED(BaseElementView, _skeletonAnimation, _skeletonWavesAnimation, _shellSkeletonDataAsset,
                        _shell2SkeletonDataAsset, _shell3SkeletonDataAsset, _shell4SkeletonDataAsset,
                        _shellWavesSkeletonDataAsset, _shell2WavesSkeletonDataAsset, _shell3WavesSkeletonDataAsset,
                        _shell4WavesSkeletonDataAsset)

protected:
    void Awake() override;

private:
    UI::ComponentRef<Engine::Node> _skeletonAnimation;
    UI::ComponentRef<Engine::Node> _skeletonWavesAnimation;
    std::string _shellSkeletonDataAsset;
    std::string _shell2SkeletonDataAsset;
    std::string _shell3SkeletonDataAsset;
    std::string _shell4SkeletonDataAsset;
    std::string _shellWavesSkeletonDataAsset;
    std::string _shell2WavesSkeletonDataAsset;
    std::string _shell3WavesSkeletonDataAsset;
    std::string _shell4WavesSkeletonDataAsset;
    Engine::Ref<Skeleton::SkeletonAnimation> _skeleton;
    Engine::Ref<Skeleton::SkeletonAnimation> _waves;
    int _level = 0;
    bool _hasWaves = false;
    bool _hasIdle = false;
};

}  // namespace Tidewell::Game
