#pragma once
// A sleeping bubble over a piece, the wrapped piece's view on its body; the bubble shares its content's
// sorting order (1400 without one). A bubble a trap makes during play foams in ("spawn_foam"); one of the
// opening board comes in with the reveal's "spawn". Its removal plays "destroy" over the board; a Police
// or Bomb blast also plays the wrapped view's own removal, any other removal hides the wrapped view (the
// board shows the freed piece in a fresh view). Without an audio player it is silent.
// Template: _skeletonAnimation names the bubble's node, _skeleton its data.
#include "board_view/Obstacles/ObstacleViewRules.h"
#include "core/Views/ViewFactory.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <string>

namespace Tidewell::Game {

class DirtDecorator;

class DirtDecoratorView : public ObstacleRemovalView<BaseDecoratorView> {
public:
    using Factory = ViewFactory<DirtDecoratorView>;

    static constexpr const char* IdleAnimationName = "idle";
    static constexpr const char* DestroyAnimationName = "destroy";
    static constexpr const char* SpawnAnimationName = "spawn";
    static constexpr const char* SpawnTrapAnimationName = "spawn_foam";
    static constexpr const char* DestroySoundId = "bubble_goal";
    static constexpr const char* BubbleGoalSoundId = "bubble_release";

    void Initialize(const DirtDecorator& element, bool hasIdle);

    float Alpha() const override;
    void SetAlpha(float alpha) override;
    int Layer() const override;
    void SetLayer(int layer) override;
    void InitLayer(int layer) override;
    void RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) override;
    void PoseForReveal() override;
    void Reveal(bool isDecorated) override;
    void SpawnElement(bool withNestedAnimation, Action onComplete) override;
    void SetElementView(BaseElementView* elementView) override;
    void SwitchElementView(BaseElementView* elementView) override;

    Skeleton::SkeletonAnimation* Bubble() const { return _bubble.Get(); }
    bool Trap() const { return _trap; }

    JSON_FIELDS_DERIVED(BaseElementView, _skeletonAnimation, _skeleton)

protected:
    void Awake() override;

private:
    UI::ComponentRef<Engine::Node> _skeletonAnimation;
    std::string _skeleton;
    Engine::Ref<Skeleton::SkeletonAnimation> _bubble;
    bool _trap = false;
    bool _hasIdle = false;
};

}  // namespace Tidewell::Game
