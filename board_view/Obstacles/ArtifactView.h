#pragma once
// A treasure that falls with the pieces and leaves for a level goal: a directional body over water waves
// (waves only on boards with animations). It draws 50 above its cell while it falls, lands on "move_end",
// and its removal plays "match" over the board with the goal sound at its end. It starts without an
// animation of its own: the board's reveal plays "spawn".
#include "board_view/Obstacles/DirectedPieceView.h"
#include "core/Views/ViewFactory.h"

#include <string>

namespace Tidewell::Game {

class Artifact;

class ArtifactView : public DirectedPieceView {
public:
    using Factory = ViewFactory<ArtifactView>;

    static constexpr const char* DestroySoundId = "penguin_goal";
    static constexpr const char* IdleAnimationName = "idle";
    static constexpr const char* MovingAnimationName = "move_middle";
    static constexpr const char* MoveFinishAnimationName = "move_end";
    static constexpr const char* HintAnimationName = "pointer";
    static constexpr const char* RevealAnimationName = "spawn";
    // How far above its cell's order the piece draws while it falls.
    static constexpr int MovingLayerStep = 50;

    std::string DestroyAnimationName = "match";

    void Initialize(const Artifact& element, bool hasWaves, bool hasIdle);

    void SetAlpha(float alpha) override;
    void StartMove() override;
    void StopMove(ElementDirection direction, Action onComplete) override;
    void Bump(ElementDirection direction) override;
    void RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) override;
    void PoseForReveal() override;
    void Reveal(bool isDecorated) override;
    void Redirect(ElementDirection direction) override;
    void Hint() override;

protected:
    void Setup(ElementDirection direction, bool hasWaves, bool hasIdle);
};

}  // namespace Tidewell::Game
