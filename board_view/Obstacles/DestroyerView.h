#pragma once
// A piece that drives one cell per move on its own step, destroying what it runs into: a directional body
// over water waves. Each step plays "move" once (not restarted while it is still current), each stop
// returns to the idle loops, and a blocked destroyer turns round through Redirect. It stays on the board;
// should the board remove it all the same, it answers and goes at once.
#include "board_view/Obstacles/DirectedPieceView.h"
#include "core/Views/ViewFactory.h"

namespace Tidewell::Game {

class Destroyer;

class DestroyerView : public DirectedPieceView {
public:
    using Factory = ViewFactory<DestroyerView>;

    static constexpr const char* IdleAnimationName = "idle";
    static constexpr const char* MovingAnimationName = "move";
    static constexpr const char* MovingWavesAnimationName = "move_middle";

    void Initialize(const Destroyer& destroyer, bool hasWaves, bool hasIdle);

    void SetAlpha(float alpha) override;
    void StartMove() override;
    void StopMove(ElementDirection direction, Action onComplete) override;
    void RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) override;
    void Redirect(ElementDirection direction) override;
};

}  // namespace Tidewell::Game
