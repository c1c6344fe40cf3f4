/*
 * Alternates a destroyer between its idle loops and a single "move" per step. Redirect serves both
 * the first set-up and each later turn, rebuilding the skeletons before it starts the idle loops
 * again. Removal skips animation and goes straight to the callback.
 */
#include "board_view/Obstacles/DestroyerView.h"

#include "board/Elements/Pieces/Destroyer.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/PieceArt.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<DestroyerView> registration;

}  // namespace

void DestroyerView::Initialize(const Destroyer& destroyer, bool hasWaves, bool hasIdle) {
    // Redirect below reads both flags, so they are stored first.
    _hasWaves = hasWaves;
    _hasIdle = hasIdle;
    InitLayer(FieldViewUtils::Layers::Base);
    Redirect(destroyer.GetDirection());
    ShowWaves(hasWaves);
}

void DestroyerView::SetAlpha(float alpha) {
    if (auto* body = Body()) body->SetAlpha(alpha);
    if (auto* waves = Waves()) waves->SetAlpha(alpha);
}

void DestroyerView::Redirect(ElementDirection direction) {
    RedirectSkeletons(direction);
    // The rebuild leaves the skeletons without an animation, hence the fresh start of the loops.
    if (_hasIdle) PieceArt::SetLooping(Body(), IdleAnimationName);
    if (_hasWaves) PieceArt::SetLooping(Waves(), IdleAnimationName);
}

void DestroyerView::StartMove() {
    if (BodyPlays(MovingAnimationName)) return;
    if (auto* body = Body()) body->State().SetAnimation(0, MovingAnimationName, false);
    // The waves loop while the body's "move" plays once, so the water keeps moving if the step
    // outlasts that animation.
    if (_hasWaves) PieceArt::SetLooping(Waves(), MovingWavesAnimationName);
}

void DestroyerView::StopMove(ElementDirection direction, Action onComplete) {
    if (_hasIdle) PieceArt::SetLooping(Body(), IdleAnimationName);
    if (_hasWaves) PieceArt::SetLooping(Waves(), IdleAnimationName);
    // The callback is moved into the base call, so onComplete must not be used after this line.
    DirectedPieceView::StopMove(direction, std::move(onComplete));
}

void DestroyerView::RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) {
    (void)isTargetElement;
    (void)options;
    // The board never removes a destroyer; a removal that comes all the same must not leave it waiting.
    RemoveAtOnce(std::move(onComplete));
}

}  // namespace Tidewell::Game
