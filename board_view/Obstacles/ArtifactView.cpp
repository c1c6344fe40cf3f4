/*
 * Shows a treasure from its reveal through its falls to its removal. Initialize goes through
 * Setup, which stores the flags, builds the skeletons for the direction and sets the layer; the
 * move, bump, hint and reveal calls then swap animations on those skeletons. The waves follow the
 * body where _hasWaves is set. RemoveElement ends the sequence by handing the body's track entry
 * and the caller's callback to FinishRemoval.
 */
#include "board_view/Obstacles/ArtifactView.h"

#include "board/Elements/Pieces/Artifact.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/PieceArt.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<ArtifactView> registration;

}  // namespace

void ArtifactView::Initialize(const Artifact& element, bool hasWaves, bool hasIdle) {
    Setup(element.GetDirection(), hasWaves, hasIdle);
}

// The flags are stored before Redirect because RedirectSkeletons reads _hasWaves to decide whether
// the waves are rebuilt too.
void ArtifactView::Setup(ElementDirection direction, bool hasWaves, bool hasIdle) {
    _hasWaves = hasWaves;
    _hasIdle = hasIdle;
    Redirect(direction);
    InitLayer(FieldViewUtils::Layers::Base);
    ShowWaves(hasWaves);
}

void ArtifactView::SetAlpha(float alpha) {
    if (auto* body = Body()) body->SetAlpha(alpha);
    if (_hasWaves)
        if (auto* waves = Waves()) waves->SetAlpha(alpha);
}

void ArtifactView::Redirect(ElementDirection direction) { RedirectSkeletons(direction); }

void ArtifactView::StartMove() {
    // The step of 50 added here is taken off in StopMove, so the two calls must come in pairs.
    SetLayer(Layer() + LayerOffset + MovingLayerStep);
    PieceArt::SetLooping(Body(), MovingAnimationName);
    if (_hasWaves) PieceArt::SetLooping(Waves(), MovingAnimationName);
}

void ArtifactView::StopMove(ElementDirection direction, Action onComplete) {
    SetLayer(Layer() + LayerOffset - MovingLayerStep);
    PlayAnimation(MoveFinishAnimationName);
    DirectedPieceView::StopMove(direction, std::move(onComplete));
}

void ArtifactView::Bump(ElementDirection direction) {
    if (_hasWaves) {
        PieceArt::PlayOnce(Waves(), HintAnimationName);
        PieceArt::QueueLooping(Waves(), IdleAnimationName);
    }
    DirectedPieceView::Bump(direction);
}

void ArtifactView::Hint() { PlayAnimation(HintAnimationName); }

void ArtifactView::PoseForReveal() {
    if (auto* body = Body()) body->State().ClearTracks();
    if (_hasWaves)
        if (auto* waves = Waves()) waves->State().ClearTracks();
    // The piece stays invisible until Reveal sets the alpha back to 1.
    SetAlpha(0);
}

void ArtifactView::Reveal(bool isDecorated) {
    DirectedPieceView::Reveal(isDecorated);
    SetAlpha(1);
    PlayAnimation(RevealAnimationName);
}

void ArtifactView::RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) {
    (void)isTargetElement;
    (void)options;
    SetLayer(FieldViewUtils::Layers::Animation);
    if (auto* body = Body()) body->State().ClearTracks();
    auto entry = PieceArt::PlayOnce(Body(), DestroyAnimationName);
    // Waves still looping the fall get its landing; waves in another animation are left as they
    // are.
    if (_hasWaves && Waves() != nullptr && Waves()->AnimationName() == MovingAnimationName)
        PieceArt::PlayOnce(Waves(), MoveFinishAnimationName);
    // The goal sound comes when the treasure is gone.
    FinishRemoval(std::move(entry), std::move(onComplete), 0, DestroySoundId);
}

}  // namespace Tidewell::Game
