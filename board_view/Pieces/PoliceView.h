#pragma once
// The police booster piece, a patrol boat that does not fall: when it is used it starts, drives across
// the board to an end point, brakes there and leaves one tile further on. It tells the board when its
// run begins to clear (`onWaveExplode`) before it reports the end (`onComplete`). Pooled; a hint copy
// draws at half alpha, drives and brakes but neither clears nor leaves through the exit point.
// Template: _skeletonAnimation names the skeleton's node, the ...Down ... Right strings its data by
// direction.
#include "board_view/BaseElementView.h"
#include "board_view/Factories/PooledViewFactory.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <functional>
#include <string>

namespace Tidewell::Game {

class Police;

class PoliceView : public BaseElementView {
public:
    using Factory = PooledViewFactory<PoliceView, BaseElementView>;

    static constexpr const char* MoveStartAnimationName = "move_start";
    static constexpr const char* MoveAnimationName = "move_middle";
    static constexpr const char* MoveFinishAnimationName = "move_end";
    static constexpr const char* DisappearAnimationName = "move_exit";
    static constexpr const char* SpawnSoundId = "patrol_use";
    static constexpr const char* ExplodeSoundId = "patrol_active";
    // The first leg's seconds per world unit of the whole run, and how far before the end it stops.
    static constexpr float SecondsPerUnit = 0.03F;
    static constexpr float BrakingDistance = 2.5F;

    void Initialize(const Police& police);

    float Alpha() const override;
    void SetAlpha(float alpha) override;
    int Layer() const override;
    void SetLayer(int layer) override;

    void SpawnElement(bool withNestedAnimation, Action onComplete) override;
    // `endPosition` is in the local space of the view's parent.
    void RemovePoliceElement(const Police& police, Render::Vector2 endPosition, std::function<void(int)> onWaveExplode,
                             Action onComplete);
    void OnReturnedToPool() override;

    Skeleton::SkeletonAnimation* Main() const { return _main.Get(); }
    bool IsHint() const { return _hint; }

    JSON_FIELDS_DERIVED(BaseElementView, _skeletonAnimation, _skeletonAnimationDown, _skeletonAnimationLeft,
                        _skeletonAnimationUp, _skeletonAnimationRight)

protected:
    void Awake() override;

private:
    Engine::Routine SpawnRoutine(std::uint64_t id, Action onComplete);
    Engine::Routine DriveRoutine(std::uint64_t id, ElementDirection direction, Render::Vector2 endPosition,
                                 std::function<void(int)> onWaveExplode, Action onComplete);

    UI::ComponentRef<Engine::Node> _skeletonAnimation;
    std::string _skeletonAnimationDown;
    std::string _skeletonAnimationLeft;
    std::string _skeletonAnimationUp;
    std::string _skeletonAnimationRight;
    Engine::Ref<Skeleton::SkeletonAnimation> _main;
    bool _hint = false;
};

}  // namespace Tidewell::Game
