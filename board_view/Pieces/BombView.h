#pragma once
// The bomb booster piece, a tugboat: a directional skeleton with water waves, an explosion skeleton
// drawn above the board and a light that flashes when it goes off. Pooled; hint copies draw at half
// alpha and leave at once without exploding. It tells the board when its blast goes off
// (`onWaveExplode`) before it reports the end (`onComplete`).
// Template: _skeletonAnimation, _skeletonWavesAnimation, _skeletonMatchAnimation and
// _skeletonMatchWavesAnimation name the skeletons' nodes; the ...Down ... Right strings the main and
// waves data by direction, _matchSkeleton and _matchWavesSkeleton the explosion's; _light the light's
// node and _lightSprite its sprite name.
#include "board_view/BaseElementView.h"
#include "board_view/Factories/PooledViewFactory.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Vector2Int.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <functional>
#include <string>
#include <vector>

namespace Tidewell::Game {

class Bomb;

class BombView : public BaseElementView {
public:
    using Factory = PooledViewFactory<BombView, BaseElementView>;

    static constexpr const char* MoveStartAnimationName = "move_start";
    static constexpr const char* MovingAnimationName = "move_middle";
    static constexpr const char* MoveFinishAnimationName = "move_end";
    static constexpr const char* DestroyAnimationName = "match";
    static constexpr const char* DisappearAnimationName = "move_exit";
    static constexpr const char* SpawnSoundId = "tugboat_use";
    static constexpr const char* ExplodeSoundId = "tugboat_active";
    static constexpr int LightOrder = 302;

    void Initialize(const Bomb& bomb, bool hasWaves);
    void PositionLight(ElementDirection direction);

    float Alpha() const override;
    void SetAlpha(float alpha) override;
    int Layer() const override;
    void SetLayer(int layer) override;
    void InitLayer(int layer) override;

    void Install(bool withAnimation) override;
    void SpawnElement(bool withNestedAnimation, Action onComplete) override;
    void Redirect(ElementDirection direction) override;
    void StartMove() override;
    void Disappear(float velocity) override;
    void RemoveBombElement(const Bomb& bomb, const std::vector<Render::Vector2Int>& slots,
                           std::function<void(int)> onWaveExplode, Action onComplete);
    void DisappearBombElement(const Bomb& bomb, Action onComplete);
    void OnReturnedToPool() override;

    Skeleton::SkeletonAnimation* Main() const { return _main.Get(); }
    Skeleton::SkeletonAnimation* Waves() const { return _waves.Get(); }
    Skeleton::SkeletonAnimation* Match() const { return _match.Get(); }
    Skeleton::SkeletonAnimation* MatchWaves() const { return _matchWaves.Get(); }
    Render::SpriteRenderer* Light() const { return _lightRenderer.Get(); }
    Engine::Node* LightTransform() const { return _light.Get(); }
    bool IsHint() const { return _hint; }

    JSON_FIELDS_DERIVED(BaseElementView, _skeletonAnimation, _skeletonWavesAnimation, _skeletonMatchAnimation,
                        _skeletonMatchWavesAnimation, _skeletonAnimationDown, _skeletonAnimationLeft,
                        _skeletonAnimationUp, _skeletonAnimationRight, _skeletonWavesAnimationDown,
                        _skeletonWavesAnimationLeft, _skeletonWavesAnimationUp, _skeletonWavesAnimationRight,
                        _matchSkeleton, _matchWavesSkeleton, _light, _lightSprite)

protected:
    void Awake() override;

private:
    Engine::Routine SpawnRoutine(std::uint64_t id, Action onComplete);
    Engine::Routine ExplosionRoutine(std::uint64_t id, std::function<void(int)> onWaveExplode, Action onComplete);
    Engine::Routine DisappearRoutine(std::uint64_t id, Action onComplete);
    void FlashLight();

    UI::ComponentRef<Engine::Node> _skeletonAnimation;
    UI::ComponentRef<Engine::Node> _skeletonWavesAnimation;
    UI::ComponentRef<Engine::Node> _skeletonMatchAnimation;
    UI::ComponentRef<Engine::Node> _skeletonMatchWavesAnimation;
    std::string _skeletonAnimationDown;
    std::string _skeletonAnimationLeft;
    std::string _skeletonAnimationUp;
    std::string _skeletonAnimationRight;
    std::string _skeletonWavesAnimationDown;
    std::string _skeletonWavesAnimationLeft;
    std::string _skeletonWavesAnimationUp;
    std::string _skeletonWavesAnimationRight;
    std::string _matchSkeleton;
    std::string _matchWavesSkeleton;
    UI::ComponentRef<Engine::Node> _light;
    std::string _lightSprite;

    Engine::Ref<Skeleton::SkeletonAnimation> _main;
    Engine::Ref<Skeleton::SkeletonAnimation> _waves;
    Engine::Ref<Skeleton::SkeletonAnimation> _match;
    Engine::Ref<Skeleton::SkeletonAnimation> _matchWaves;
    Engine::Ref<Render::SpriteRenderer> _lightRenderer;
    bool _hint = false;
    bool _hasWaves = false;
};

}  // namespace Tidewell::Game
