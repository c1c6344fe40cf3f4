#pragma once
// The ordinary coloured piece, a boat: a directional skeleton whose skin is the chip's colour, water
// waves around it (only on boards with animations) and a mark on top when the chip carries one. Falls
// play "move_middle", landings "move_end", touches "tap", removals one of three destroy animations at
// random. Pooled; hint copies draw at half alpha and leave at once.
// Template: MainSkeleton, SkeletonWavesAnimation and _markAnimation name the nodes the skeletons are
// made on; _skeletonAnimationDown ... Right and _skeletonWavesAnimationDown ... Right the data by
// direction, _markSkeleton the mark's data.
#include "board/Elements/Base/ElementColor.h"
#include "board/Obstacles/IChipMarkViews.h"
#include "board_view/BaseElementView.h"
#include "board_view/Factories/PooledViewFactory.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <array>
#include <string>

namespace Tidewell::Game {

class Chip;

class ChipView : public BaseElementView, public IChipMarkView {
public:
    using Factory = PooledViewFactory<ChipView, BaseElementView>;

    static constexpr const char* IdleAnimationName = "idle";
    static constexpr const char* TouchAnimationName = "tap";
    static constexpr const char* MovingAnimationName = "move_middle";
    static constexpr const char* MoveFinishAnimationName = "move_end";
    static constexpr const char* HintAnimationName = "pointer";
    static constexpr const char* RevealAnimationName = "spawn";
    static constexpr const char* DisappearAnimationName = "move_exit";
    static constexpr const char* MarkMoveAnimationName = "move";
    static constexpr const char* TouchSoundId = "tap_chips";
    static constexpr const char* CollisionSoundId = "chips_collision";
    static constexpr const char* StartMoveSoundId = "star_chips_move";
    static constexpr std::array<const char*, 3> DestroyAnimationNames{"match", "match2", "match3"};
    // The mark while it is spawned on a chip that had none.
    static constexpr int SpawnedMarkOrder = 1999;

    // Throws "Unknown element type" for a colour outside the seven.
    static const char* SkinOf(ElementColor color);

    void Initialize(const Chip& chip, bool hasWaves, bool hasIdle);

    float Alpha() const override;
    void SetAlpha(float alpha) override;
    int Layer() const override;
    void SetLayer(int layer) override;

    void Redirect(ElementDirection direction) override;
    void StartMove() override;
    void StopMove(ElementDirection direction, Action onComplete) override;
    void Bump(ElementDirection direction) override;
    void Disappear(float velocity) override;
    void PoseForReveal() override;
    void Reveal(bool isDecorated) override;
    void SpawnElement(bool withNestedAnimation, Action onComplete) override;
    void Touch() override;
    void Hint() override;
    void RemoveElement(bool ignoreDestroyAinmation, const RemoveElementOptions& options, Action onComplete) override;
    void Decorate();
    void SpawnMark() override;
    void RemoveMark();
    void OnReturnedToPool() override;

    Skeleton::SkeletonAnimation* Main() const { return _main.Get(); }
    Skeleton::SkeletonAnimation* Waves() const { return _waves.Get(); }
    Skeleton::SkeletonAnimation* Mark() const { return _markSkeletonAnimation.Get(); }
    ElementColor Color() const { return _color; }
    bool HasMark() const { return _mark; }
    bool IsHint() const { return _hint; }
    bool HasWaves() const { return _hasWaves; }

    JSON_FIELDS_DERIVED(BaseElementView, MainSkeleton, SkeletonWavesAnimation, _markAnimation, _skeletonAnimationDown,
                        _skeletonAnimationLeft, _skeletonAnimationUp, _skeletonAnimationRight,
                        _skeletonWavesAnimationDown, _skeletonWavesAnimationLeft, _skeletonWavesAnimationUp,
                        _skeletonWavesAnimationRight, _markSkeleton)

protected:
    void Awake() override;

private:
    void PlayAnimation(const std::string& name);
    Engine::Routine RemovalRoutine(std::uint64_t id, bool ignoreDestroyAinmation, Action onComplete);
    Engine::Routine MarkRevealRoutine();

    UI::ComponentRef<Engine::Node> MainSkeleton;
    UI::ComponentRef<Engine::Node> SkeletonWavesAnimation;
    UI::ComponentRef<Engine::Node> _markAnimation;
    std::string _skeletonAnimationDown;
    std::string _skeletonAnimationLeft;
    std::string _skeletonAnimationUp;
    std::string _skeletonAnimationRight;
    std::string _skeletonWavesAnimationDown;
    std::string _skeletonWavesAnimationLeft;
    std::string _skeletonWavesAnimationUp;
    std::string _skeletonWavesAnimationRight;
    std::string _markSkeleton;

    Engine::Ref<Skeleton::SkeletonAnimation> _main;
    Engine::Ref<Skeleton::SkeletonAnimation> _waves;
    Engine::Ref<Skeleton::SkeletonAnimation> _markSkeletonAnimation;
    ElementColor _color = ElementColor::Purple;
    bool _mark = false;
    bool _hint = false;
    bool _hasWaves = false;
    bool _hasIdle = false;
};

}  // namespace Tidewell::Game
