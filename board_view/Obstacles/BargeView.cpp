/*
 * Switches a barge's body and waves between idling, falling, landing and leaving. Initialize and
 * later turns both go through Redirect, which rebuilds the skeletons and starts their idle loops.
 * Disappear shows the exit while the barge still moves, so RemoveElement has nothing left to play
 * and only passes on the callback.
 */
#include "board_view/Obstacles/BargeView.h"

#include "board/Elements/Pieces/Barge.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/PieceArt.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<BargeView> registration;

}  // namespace

void BargeView::Initialize(const Barge& barge, bool hasWaves, bool hasIdle) {
    _hasWaves = hasWaves;
    _hasIdle = hasIdle;
    // Both flags must be set by now, since Redirect reads them.
    InitLayer(FieldViewUtils::Layers::Base);
    Redirect(barge.GetDirection());
    ShowWaves(hasWaves);
}

void BargeView::SetAlpha(float alpha) {
    if (auto* body = Body()) body->SetAlpha(alpha);
    if (auto* waves = Waves()) waves->SetAlpha(alpha);
}

void BargeView::Redirect(ElementDirection direction) {
    RedirectSkeletons(direction);
    // The rebuild has dropped the running animation, so idling has to be started again after a
    // turn.
    if (_hasIdle) PieceArt::SetLooping(Body(), IdleAnimationName);
    if (_hasWaves) PieceArt::SetLooping(Waves(), IdleAnimationName);
}

void BargeView::StartMove() {
    // On the second step of a fall the body already plays "move_middle", so the loop runs on
    // without jumping back to its first frame.
    if (BodyPlays(MovingAnimationName, DisappearAnimationName)) return;
    PieceArt::SetLooping(Body(), MovingAnimationName);
    if (_hasWaves) PieceArt::SetLooping(Waves(), MovingAnimationName);
}

void BargeView::StopMove(ElementDirection direction, Action onComplete) {
    PlayAnimation(MoveFinishAnimationName);
    DirectedPieceView::StopMove(direction, std::move(onComplete));
}

void BargeView::Bump(ElementDirection direction) {
    if (_hasWaves) {
        PieceArt::PlayOnce(Waves(), BumpAnimationName);
        PieceArt::QueueLooping(Waves(), IdleAnimationName);
    }
    DirectedPieceView::Bump(direction);
}

void BargeView::Disappear(float velocity) { PlayExit(DisappearAnimationName, velocity); }

void BargeView::RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) {
    (void)isTargetElement;
    (void)options;
    // Its exit has shown during its last fall step.
    RemoveAtOnce(std::move(onComplete));
}

}  // namespace Tidewell::Game
