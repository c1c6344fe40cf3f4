#pragma once
// A storm cell that the plague step spreads to neighbouring cells, with its shadow on the floor. Pooled.
// A storm spread during play grows in with "spawn" and answers only when that has ended; a removed storm
// answers 0.1 s after the hit and dissolves on while the board goes on. Template: MainSkeleton and
// SkeletonShadowAnimation name the skeletons' nodes, _skeleton and _shadowSkeleton their data.
#include "board_view/BaseElementView.h"
#include "board_view/Factories/PooledViewFactory.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <array>
#include <optional>
#include <string>

namespace Tidewell::Game {

class Plague;

class PlagueView : public BaseElementView {
public:
    using Factory = PooledViewFactory<PlagueView, BaseElementView>;

    static constexpr const char* DestroyAnimationName = "destroy";
    static constexpr const char* SpawnAnimationName = "spawn";
    static constexpr const char* DestroySoundId = "storm_goal";
    static constexpr std::array<const char*, 3> IdleAnimationNames{"idle", "idle2", "idle3"};
    // The longest wait before a board's storm starts to idle, and before a spread one does after "spawn".
    static constexpr float LongestIdleDelay = 6;
    static constexpr float LongestSpawnIdleDelay = 0.5F;
    // When a removal answers, counted from the hit.
    static constexpr double RemovalAnswerDelay = 0.1;

    void Initialize(const Plague& element, bool hasIdle);

    float Alpha() const override;
    // The shadow keeps its own alpha.
    void SetAlpha(float alpha) override;
    int Layer() const override;
    void SetLayer(int layer) override;
    void InitLayer(int layer) override;
    void RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) override;
    void SpawnElement(bool withNestedAnimation, Action onComplete) override;
    void OnReturnedToPool() override;

    Skeleton::SkeletonAnimation* Main() const { return _main.Get(); }
    Skeleton::SkeletonAnimation* Shadow() const { return _shadow.Get(); }

    JSON_FIELDS_DERIVED(BaseElementView, MainSkeleton, SkeletonShadowAnimation, _skeleton, _shadowSkeleton)

protected:
    void Awake() override;

private:
    Engine::Routine SpawnElementRoutine(std::uint64_t id, Action onComplete);
    Engine::Routine RemovalRoutine(std::uint64_t id, Action onComplete);

    UI::ComponentRef<Engine::Node> MainSkeleton;
    UI::ComponentRef<Engine::Node> SkeletonShadowAnimation;
    std::string _skeleton;
    std::string _shadowSkeleton;
    Engine::Ref<Skeleton::SkeletonAnimation> _main;
    Engine::Ref<Skeleton::SkeletonAnimation> _shadow;
    bool _hasIdle = false;
};

}  // namespace Tidewell::Game
