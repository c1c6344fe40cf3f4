#pragma once
// A box round a piece, plain or in a colour's skin, over water waves; the wrapped piece is not drawn while
// the box stands, and the box draws one below the pieces of its layer. Its removal plays "destroy" with no
// cross-fade, over the board, or under a passing destroyer (600).
// Template: _skeletonAnimation and _skeletonWavesAnimation name the skeletons' nodes, _skeleton and
// _wavesSkeleton their data (both with the skins of PickSkin).
#include "board/Elements/Base/ElementColor.h"
#include "board_view/Obstacles/ObstacleViewRules.h"
#include "core/Views/ViewFactory.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <optional>
#include <string>

namespace Tidewell::Game {

class BoxDecorator;

class BoxDecoratorView : public ObstacleRemovalView<BaseDecoratorView> {
public:
    using Factory = ViewFactory<BoxDecoratorView>;

    static constexpr const char* IdleAnimationName = "idle";
    static constexpr const char* DestroyAnimationName = "destroy";
    static constexpr const char* RevealAnimationName = "spawn";
    static constexpr const char* DestroySoundId = "box_goal";
    static constexpr const char* PlainSkin = "box";

    // The colour's skin; "box" for none or a value outside the seven.
    static const char* PickSkin(std::optional<ElementColor> color);

    void Initialize(const BoxDecorator& element, bool hasWaves, bool hasIdle);

    float Alpha() const override;
    void SetAlpha(float alpha) override;
    int Layer() const override;
    void SetLayer(int layer) override;
    // One below `layer`; the waves at 300.
    void InitLayer(int layer) override;
    void RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) override;
    void PoseForReveal() override;
    void Reveal(bool isDecorated) override;

    Skeleton::SkeletonAnimation* Box() const { return _box.Get(); }
    Skeleton::SkeletonAnimation* Waves() const { return _waves.Get(); }

    JSON_FIELDS_DERIVED(BaseElementView, _skeletonAnimation, _skeletonWavesAnimation, _skeleton, _wavesSkeleton)

protected:
    void Awake() override;

private:
    void PlayAnimation(const std::string& name);

    UI::ComponentRef<Engine::Node> _skeletonAnimation;
    UI::ComponentRef<Engine::Node> _skeletonWavesAnimation;
    std::string _skeleton;
    std::string _wavesSkeleton;
    Engine::Ref<Skeleton::SkeletonAnimation> _box;
    Engine::Ref<Skeleton::SkeletonAnimation> _waves;
    bool _hasWaves = false;
    bool _hasIdle = false;
};

}  // namespace Tidewell::Game
