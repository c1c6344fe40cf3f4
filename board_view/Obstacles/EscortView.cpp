/*
 * Runs the animations and sounds of a train's head, and of its cars through the derived view. Both
 * enter by Setup, which clears the removal flag, turns the body and picks its sorting order.
 * Sounds come from virtual getters, so a derived view changes them without overriding the moves.
 */
#include "board_view/Obstacles/EscortView.h"

#include "board/Elements/Pieces/Escort.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/PieceArt.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<EscortView> registration;

}  // namespace

void EscortView::Initialize(const Escort& escort, bool hasIdle) { Setup(escort.GetDirection(), hasIdle, HeadLayer); }

void EscortView::Setup(ElementDirection direction, bool hasIdle, int layer) {
    _ifAnimationRemoving = false;
    _hasWaves = false;
    _hasIdle = hasIdle;
    Redirect(direction);
    InitLayer(layer);
    if (hasIdle) PieceArt::SetLooping(Body(), IdleAnimationName);
}

void EscortView::SetAlpha(float alpha) {
    if (auto* body = Body()) body->SetAlpha(alpha);
}

void EscortView::Redirect(ElementDirection direction) { RedirectSkeletons(direction); }

void EscortView::StartMove() {
    // Steps follow each other without a restart of the loop or its sound, and a body already
    // leaving keeps its exit animation.
    if (BodyPlays(MovingAnimationName, DisappearAnimationName)) return;
    PlaySound(StartMoveSound());
    PieceArt::SetLooping(Body(), MovingAnimationName);
}

void EscortView::StopMove(ElementDirection direction, Action onComplete) {
    PlaySound(CollisionSoundId);
    PlayAnimation(MoveFinishAnimationName);
    DirectedPieceView::StopMove(direction, std::move(onComplete));
}

void EscortView::RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) {
    (void)isTargetElement;
    (void)options;
    // The flag is set before the answer goes out, so an onComplete that asks for the removal again
    // ends here.
    if (_ifAnimationRemoving) return;
    _ifAnimationRemoving = true;
    SetLayer(FieldViewUtils::Layers::Animation);
    PlaySound(DestroySound());
    RemoveAtOnce(std::move(onComplete));
}

}  // namespace Tidewell::Game
