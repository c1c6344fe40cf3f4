#pragma once
// A block: a skeleton that idles closed ("idle_off") and, when the block opens, plays "action" and then
// idles open ("idle_on"); water waves do the same on boards with animations. A block is never removed:
// it keeps the base RemoveElement. Template: MainSkeleton and SkeletonWavesAnimation name the skeletons'
// nodes, _skeleton and _wavesSkeleton their data.
#include "board_view/BaseElementView.h"
#include "core/Views/ViewFactory.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <string>

namespace Tidewell::Game {

class Block;

class BlockView : public BaseElementView {
public:
    using Factory = ViewFactory<BlockView>;

    static constexpr const char* IdleOffAnimationName = "idle_off";
    static constexpr const char* ActionAnimationName = "action";
    static constexpr const char* IdleOnAnimationName = "idle_on";

    void Initialize(const Block& block, bool hasWaves, bool hasIdle);
    void ActivateElement();

    float Alpha() const override;
    void SetAlpha(float alpha) override;
    int Layer() const override;
    void SetLayer(int layer) override;
    void InitLayer(int layer) override;

    Skeleton::SkeletonAnimation* Main() const { return _main.Get(); }
    Skeleton::SkeletonAnimation* Waves() const { return _waves.Get(); }

    JSON_FIELDS_DERIVED(BaseElementView, MainSkeleton, SkeletonWavesAnimation, _skeleton, _wavesSkeleton)

protected:
    void Awake() override;

private:
    UI::ComponentRef<Engine::Node> MainSkeleton;
    UI::ComponentRef<Engine::Node> SkeletonWavesAnimation;
    std::string _skeleton;
    std::string _wavesSkeleton;
    Engine::Ref<Skeleton::SkeletonAnimation> _main;
    Engine::Ref<Skeleton::SkeletonAnimation> _waves;
    bool _hasWaves = false;
    bool _hasIdle = false;
};

}  // namespace Tidewell::Game
