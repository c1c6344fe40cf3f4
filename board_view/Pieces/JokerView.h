#pragma once
// The joker booster piece: a directional skeleton with water waves and, on boards with animations, a
// wake behind it while it falls (JokerTrailView plus a particle trail). Its removal turns it to the
// colour it clears and plays "destroy". Pooled; hint copies draw at half alpha and leave at once.
// Template: _skeletonAnimation and _skeletonWavesAnimation name the skeletons' nodes, the ...Down ...
// Right strings their data by direction; _trail, _trailSprite (a sprite name), _trailParticleSystem and
// _trailTransform the wake.
#include "board/Elements/Base/ElementColor.h"
#include "board_view/BaseElementView.h"
#include "board_view/Factories/PooledViewFactory.h"
#include "board_view/Pieces/JokerTrailView.h"
#include "core/Widgets/Particles/ParticleSystem.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <optional>
#include <string>

namespace Tidewell::Game {

class Joker;

class JokerView : public BaseElementView {
public:
    using Factory = PooledViewFactory<JokerView, BaseElementView>;

    static constexpr const char* MovingAnimationName = "move_middle";
    static constexpr const char* MoveFinishAnimationName = "move_end";
    static constexpr const char* DestroyAnimationName = "destroy";
    static constexpr const char* DisappearAnimationName = "move_exit";
    static constexpr const char* SpawnSoundId = "rainbow_use";
    static constexpr const char* ExplodeSoundId = "rainbow_active";
    static constexpr int TrailOrder = 301;

    // "default" for no colour or one outside the seven.
    static const char* SkinOf(std::optional<ElementColor> color);

    void Initialize(const Joker& joker, bool hasWaves);
    void AddTrail(ElementDirection direction);
    void PositionTrail(ElementDirection direction);

    float Alpha() const override;
    void SetAlpha(float alpha) override;
    int Layer() const override;
    void SetLayer(int layer) override;
    void InitLayer(int layer) override;

    void Install(bool withAnimation) override;
    void SpawnElement(bool withNestedAnimation, Action onComplete) override;
    void Redirect(ElementDirection direction) override;
    void StartMove() override;
    void StopMove(ElementDirection direction, Action onComplete) override;
    void MoveToPointWithAcceleration(Render::Vector2 target, Action onComplete) override;
    void Disappear(float velocity) override;
    void RemoveJokerElement(const Joker& joker, std::optional<ElementColor> color, bool ignoreDestroyAinmation,
                            Action onComplete);
    void OnReturnedToPool() override;

    Skeleton::SkeletonAnimation* Main() const { return _main.Get(); }
    Skeleton::SkeletonAnimation* Waves() const { return _waves.Get(); }
    JokerTrailView* Trail() const { return _trail.Get(); }
    Engine::Node* TrailTransform() const { return _trailTransform.Get(); }
    ParticleSystem* TrailParticles() const { return _trailParticleSystem.Get(); }
    int TrailParticleOrder() const { return _trailParticleOrder; }
    bool TrailRoutineRunning() const { return IsRunning(TrailUpdateRoutine); }
    bool IsHint() const { return _hint; }

    Engine::RoutineHandle TrailUpdateRoutine;

    JSON_FIELDS_DERIVED(BaseElementView, _skeletonAnimation, _skeletonWavesAnimation, _skeletonAnimationDown,
                        _skeletonAnimationLeft, _skeletonAnimationUp, _skeletonAnimationRight,
                        _skeletonWavesAnimationDown, _skeletonWavesAnimationLeft, _skeletonWavesAnimationUp,
                        _skeletonWavesAnimationRight, _trail, _trailSprite, _trailParticleSystem, _trailTransform)

protected:
    void Awake() override;

private:
    Engine::Routine TrailRoutine();
    Engine::Routine RemovalRoutine(std::uint64_t id, std::optional<ElementColor> color, bool ignoreDestroyAinmation,
                                   Action onComplete);
    void CollapseTrail();

    UI::ComponentRef<Engine::Node> _skeletonAnimation;
    UI::ComponentRef<Engine::Node> _skeletonWavesAnimation;
    std::string _skeletonAnimationDown;
    std::string _skeletonAnimationLeft;
    std::string _skeletonAnimationUp;
    std::string _skeletonAnimationRight;
    std::string _skeletonWavesAnimationDown;
    std::string _skeletonWavesAnimationLeft;
    std::string _skeletonWavesAnimationUp;
    std::string _skeletonWavesAnimationRight;
    UI::ComponentRef<JokerTrailView> _trail;
    std::string _trailSprite;
    UI::ComponentRef<ParticleSystem> _trailParticleSystem;
    UI::ComponentRef<Engine::Node> _trailTransform;

    Engine::Ref<Skeleton::SkeletonAnimation> _main;
    Engine::Ref<Skeleton::SkeletonAnimation> _waves;
    int _trailParticleOrder = 0;
    bool _hint = false;
    bool _hasWaves = false;
};

}  // namespace Tidewell::Game
