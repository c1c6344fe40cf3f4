#pragma once
// The head of an escort train: a directional body without waves. A step starts "move_middle" with the
// start sound (kept across steps), a stop plays "move_out" with the collision sound, and a removal goes at
// once with the destroy sound; a second removal while the first runs is ignored and not answered. The
// head's exit from the board shows nothing (EscortDummyView's cars play "move_exit").
#include "board_view/Obstacles/DirectedPieceView.h"
#include "core/Views/ViewFactory.h"

namespace Tidewell::Game {

class Escort;

class EscortView : public DirectedPieceView {
public:
    using Factory = ViewFactory<EscortView>;

    static constexpr const char* DestroySoundId = "duck_remove";
    static constexpr const char* CollisionSoundId = "chips_collision";
    static constexpr const char* StartMoveSoundId = "duck_move";
    static constexpr const char* IdleAnimationName = "idle";
    static constexpr const char* MovingAnimationName = "move_middle";
    static constexpr const char* MoveFinishAnimationName = "move_out";
    static constexpr const char* DisappearAnimationName = "move_exit";
    static constexpr int HeadLayer = 1000;

    void Initialize(const Escort& escort, bool hasIdle);

    void SetAlpha(float alpha) override;
    void StartMove() override;
    void StopMove(ElementDirection direction, Action onComplete) override;
    void RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) override;
    void Redirect(ElementDirection direction) override;

    bool Removing() const { return _ifAnimationRemoving; }

protected:
    void Setup(ElementDirection direction, bool hasIdle, int layer);
    virtual const char* StartMoveSound() const { return StartMoveSoundId; }
    virtual const char* DestroySound() const { return DestroySoundId; }

private:
    bool _ifAnimationRemoving = false;
};

}  // namespace Tidewell::Game
