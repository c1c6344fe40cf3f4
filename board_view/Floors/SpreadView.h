#pragma once
// A spread tile: a main skeleton at the floor layer and, on boards with animations, a waves skeleton 100
// below it. It spawns (with the release sound) when it spreads from a match, points when hinted, and idles.
// A spread on a lock-trap cell never spawns or points.
// Settings (layout data): _spreadRegular, _spreadTrap, _waves (skeleton resource names). The waves skeleton
// is on a child node "Waves".
#include "board/Elements/Pieces/Spread.h"
#include "board_view/Floors/BaseFloorView.h"
#include "platform/json/Fields.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <string>
#include <string_view>

namespace Tidewell::Game {

class SpreadView : public BaseFloorView {
public:
    using Factory = ViewFactory<SpreadView>;
    static constexpr const char* IdleAnimationName = "idle";
    static constexpr const char* SpawnAnimationName = "spawn";
    static constexpr const char* HintAnimationName = "pointer";
    static constexpr const char* SpawnSoundId = "lily_release";

    JSON_FIELDS(_spreadRegular, _spreadTrap, _waves)

    void Initialize(const Spread& spread, bool hasWaves, bool hasIdle);
    void Install(bool withAnimation) override;
    void Hint() override;
    void SpawnFloor(bool withNestedAnimation, Action onComplete) override;
    void PlayAnimation(std::string_view name);
    void Hide() { SetAlpha(0); }

    float Alpha() const override { return _main->Alpha(); }
    void SetAlpha(float alpha) override;
    int Layer() const override { return _main->SortingOrder(); }
    void SetLayer(int layer) override;

    Skeleton::SkeletonAnimation* MainSkeleton() const { return _main; }
    Skeleton::SkeletonAnimation* SkeletonWavesAnimation() const { return _wavesSkeleton; }

protected:
    void Awake() override;

private:
    std::string _spreadRegular = "Skeletons/Board/Spread";
    std::string _spreadTrap = "Skeletons/Board/SpreadTrap";
    std::string _waves = "Skeletons/Board/SpreadWaves";
    Skeleton::SkeletonAnimation* _main = nullptr;
    Skeleton::SkeletonAnimation* _wavesSkeleton = nullptr;
    bool _hasTrap = false;
    bool _hasWaves = false;
    bool _hasIdle = false;
};

}  // namespace Tidewell::Game
