#pragma once
// Tentacles locked round a piece: one tentacle per level (up to three), each over its own water waves, with
// the wrapped piece's view on the body. The tentacles draw one above the wrapped view (1400 + 1 without
// one). A peel plays "destroy" on the outermost tentacle only, hiding the rest and the wrapped view at
// once (the board shows what remains in a fresh view); a Police or Bomb blast destroys every tentacle and
// plays the wrapped view's own removal. The reveal brings the tentacles in one after another.
// Template: _tentacleSkeletonAnimation1..3 and _tentacleWaveSkeletonAnimation1..3 name the skeletons'
// nodes (the second and third hidden), _tentacleSkeleton1..3 and _tentacleWavesSkeleton their data.
#include "board_view/Obstacles/ObstacleViewRules.h"
#include "core/Views/ViewFactory.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <array>
#include <string>

namespace Tidewell::Game {

class RopeDecorator;

class RopeDecoratorView : public ObstacleRemovalView<BaseDecoratorView> {
public:
    using Factory = ViewFactory<RopeDecoratorView>;

    static constexpr const char* IdleAnimationName = "idle";
    static constexpr const char* SpawnAnimationName = "spawn";
    static constexpr const char* DestroyAnimationName = "destroy";
    static constexpr const char* DestroySoundId = "tentacle_goal";
    static constexpr int MaxLevel = 3;
    // The reveal's delays between the tentacles, and the longest random wait before an idle starts.
    static constexpr double SecondTentacleDelay = 0.1;
    static constexpr double ThirdTentacleDelay = 0.2;
    static constexpr float MaxIdleDelay = 2.5F;

    // A level outside 1 to 3 shows the nearest of them.
    void Initialize(const RopeDecorator& element, bool hasWaves, bool hasIdle);

    float Alpha() const override;
    void SetAlpha(float alpha) override;
    int Layer() const override;
    void SetLayer(int layer) override;
    void InitLayer(int layer) override;
    void UpdateLayerOffset(int layerOffset) override;
    void RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) override;
    void PoseForReveal() override;
    void Reveal(bool isDecorated) override;
    void SpawnElement(bool withNestedAnimation, Action onComplete) override;
    void SetElementView(BaseElementView* elementView) override;
    void SwitchElementView(BaseElementView* elementView) override;

    int Level() const { return _level; }
    // 1 to 3; null past the template.
    Skeleton::SkeletonAnimation* Tentacle(int index) const;
    Skeleton::SkeletonAnimation* TentacleWaves(int index) const;

    JSON_FIELDS_DERIVED(BaseElementView, _tentacleSkeletonAnimation1, _tentacleSkeletonAnimation2,
                        _tentacleSkeletonAnimation3, _tentacleWaveSkeletonAnimation1, _tentacleWaveSkeletonAnimation2,
                        _tentacleWaveSkeletonAnimation3, _tentacleSkeleton1, _tentacleSkeleton2, _tentacleSkeleton3,
                        _tentacleWavesSkeleton)

protected:
    void Awake() override;

private:
    Engine::Routine RevealRoutine();
    void RevealTentacle(int index);
    // The tentacle's and its waves' nodes shown or hidden.
    void ShowTentacle(int index, bool shown);
    // "destroy" once on the tentacle (and its waves with waves); the tentacle's entry.
    std::shared_ptr<Skeleton::TrackEntry> DestroyTentacle(int index);

    UI::ComponentRef<Engine::Node> _tentacleSkeletonAnimation1;
    UI::ComponentRef<Engine::Node> _tentacleSkeletonAnimation2;
    UI::ComponentRef<Engine::Node> _tentacleSkeletonAnimation3;
    UI::ComponentRef<Engine::Node> _tentacleWaveSkeletonAnimation1;
    UI::ComponentRef<Engine::Node> _tentacleWaveSkeletonAnimation2;
    UI::ComponentRef<Engine::Node> _tentacleWaveSkeletonAnimation3;
    std::string _tentacleSkeleton1;
    std::string _tentacleSkeleton2;
    std::string _tentacleSkeleton3;
    std::string _tentacleWavesSkeleton;

    std::array<Engine::Ref<Skeleton::SkeletonAnimation>, MaxLevel> _tentacles;
    std::array<Engine::Ref<Skeleton::SkeletonAnimation>, MaxLevel> _waves;
    int _level = 1;
    bool _hasWaves = false;
    bool _hasIdle = false;
};

}  // namespace Tidewell::Game
