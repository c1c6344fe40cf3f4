#pragma once
// A pad (a floor under 2 × 2 cells, placed at their shared corner): idles below the pieces until the board
// frees it, then plays its transition, idles above and plays the whale's goal sound.
// Settings (layout data): _skeleton (a skeleton resource name).
#include "board/Elements/Floors/Pad.h"
#include "board_view/Floors/BaseFloorView.h"
#include "platform/json/Fields.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <string>

namespace Tidewell::Game {

class PadView : public BaseFloorView {
public:
    using Factory = ViewFactory<PadView>;
    static constexpr const char* IdleBelowAnimationName = "idle_passive";
    static constexpr const char* IdleAboveAnimationName = "idle_active";
    static constexpr const char* ActionAnimationName = "transition";
    static constexpr const char* whaleGoalSoundId = "whale_goal";

    JSON_FIELDS(_skeleton)

    void Initialize(const Pad& pad, bool hasIdle);
    void FreePad();

    float Alpha() const override { return _skeletonAnimation->Alpha(); }
    void SetAlpha(float alpha) override { _skeletonAnimation->SetAlpha(alpha); }
    int Layer() const override { return _skeletonAnimation->SortingOrder(); }
    void SetLayer(int layer) override { _skeletonAnimation->SetSortingOrder(layer); }
    Skeleton::SkeletonAnimation* SkeletonAnimation() const { return _skeletonAnimation; }

protected:
    void Awake() override;

private:
    std::string _skeleton = "Skeletons/Board/Pad";
    Skeleton::SkeletonAnimation* _skeletonAnimation = nullptr;
    bool _hasIdle = false;
};

}  // namespace Tidewell::Game
