#pragma once
// A barge that turns on arrows and falls until it leaves over the board's edge: a directional body over
// water waves. It keeps "move_middle" across the steps of one fall, lands on "move_end", plays "move_exit"
// paced by its speed on its last step, and goes at once when removed.
#include "board_view/Obstacles/DirectedPieceView.h"
#include "core/Views/ViewFactory.h"

namespace Tidewell::Game {

class Barge;

class BargeView : public DirectedPieceView {
public:
    using Factory = ViewFactory<BargeView>;

    static constexpr const char* IdleAnimationName = "idle";
    static constexpr const char* MovingAnimationName = "move_middle";
    static constexpr const char* MoveFinishAnimationName = "move_end";
    static constexpr const char* DisappearAnimationName = "move_exit";
    static constexpr const char* BumpAnimationName = "pointer";

    void Initialize(const Barge& barge, bool hasWaves, bool hasIdle);

    void SetAlpha(float alpha) override;
    void StartMove() override;
    void StopMove(ElementDirection direction, Action onComplete) override;
    void Bump(ElementDirection direction) override;
    void Disappear(float velocity) override;
    void RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) override;
    void Redirect(ElementDirection direction) override;
};

}  // namespace Tidewell::Game
