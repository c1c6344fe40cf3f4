/*
 * Draws a bubble round another element's view and keeps the two together. The bubble takes its
 * sorting order from the wrapped view, and SetAlpha fades both. SwitchElementView places the
 * bubble afresh for the new view. On removal the bubble's own animation decides when onComplete is
 * due, whatever happens to the piece inside.
 */
#include "board_view/Obstacles/DirtDecoratorView.h"

#include "board/Elements/Decorators/DirtDecorator.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/ChipView.h"
#include "board_view/Pieces/PieceArt.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<DirtDecoratorView> registration;

}  // namespace

void DirtDecoratorView::Awake() {
    BaseElementView::Awake();
    if (Engine::Node* node = _skeletonAnimation.Get())
        _bubble = PieceArt::SkeletonOn(*node, PieceArt::Skeleton(Resources(), _skeleton));
}

void DirtDecoratorView::Initialize(const DirtDecorator& element, bool hasIdle) {
    _hasIdle = hasIdle;
    _trap = element.Trap;
    // The forced rebuild clears what an earlier animation left on the skeleton.
    if (auto* bubble = Bubble()) bubble->Initialize(true);
    BaseElementView* inner = ElementView();
    // The wrapped view should be set before this call; without one the bubble falls back to the
    // Animation layer.
    InitLayer(inner != nullptr ? inner->Layer() : FieldViewUtils::Layers::Animation);
}

float DirtDecoratorView::Alpha() const { return PieceArt::AlphaOf(Bubble()); }

void DirtDecoratorView::SetAlpha(float alpha) {
    if (auto* bubble = Bubble()) bubble->SetAlpha(alpha);
    if (BaseElementView* inner = ElementView()) inner->SetAlpha(alpha);
}

int DirtDecoratorView::Layer() const { return PieceArt::OrderOf(Bubble()); }

void DirtDecoratorView::SetLayer(int layer) {
    if (auto* bubble = Bubble()) bubble->SetSortingOrder(layer);
}

void DirtDecoratorView::InitLayer(int layer) {
    ElementLayer = layer;
    BaseElementView* inner = ElementView();
    // A wrapped view at order 410 puts the bubble at 410, whatever `layer` says. With none, a
    // layer of 600 and an offset of 10 give 610. ElementLayer records `layer` in both cases.
    SetLayer(inner != nullptr ? inner->Layer() : layer + LayerOffset);
}

void DirtDecoratorView::SetElementView(BaseElementView* elementView) {
    BaseDecoratorView::SetElementView(elementView);
    // The cast gives null for other kinds of view and for a null pointer, so just chips are told
    // that they are decorated.
    if (auto* chip = dynamic_cast<ChipView*>(elementView)) chip->Decorate();
}

void DirtDecoratorView::SwitchElementView(BaseElementView* elementView) {
    BaseDecoratorView::SwitchElementView(elementView);
    InitLayer(elementView != nullptr ? elementView->Layer() : FieldViewUtils::Layers::Animation);
}

void DirtDecoratorView::RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) {
    (void)isTargetElement;
    PlaySound(DestroySoundId);
    BaseElementView* inner = ElementView();
    // A booster takes the wrapped piece along: it runs its own removal beside the bubble's, with a
    // callback of its own in place of onComplete. Otherwise the piece is merely hidden and not
    // removed.
    if (ObstacleViewRules::RemovedByBooster(options)) {
        if (inner != nullptr)
            inner->RemoveElement(false, options, ObstacleViewRules::ForgetWhenReleased(*this, *inner));
    } else if (inner != nullptr) {
        inner->Hide();
    }
    SetLayer(FieldViewUtils::Layers::Animation);
    auto entry = PieceArt::PlayOnce(Bubble(), DestroyAnimationName);
    FinishRemoval(std::move(entry), std::move(onComplete));
}

void DirtDecoratorView::PoseForReveal() {
    if (auto* bubble = Bubble()) bubble->State().ClearTracks();
    // This hides the wrapped piece as well, and Reveal brings both back.
    SetAlpha(0);
}

void DirtDecoratorView::Reveal(bool isDecorated) {
    (void)isDecorated;
    SetAlpha(1);
    PieceArt::PlayOnce(Bubble(), SpawnAnimationName);
}

void DirtDecoratorView::SpawnElement(bool withNestedAnimation, Action onComplete) {
    (void)withNestedAnimation;
    PieceArt::PlayOnce(Bubble(), _trap ? SpawnTrapAnimationName : SpawnAnimationName);
    if (_hasIdle) PieceArt::QueueLooping(Bubble(), IdleAnimationName);
    PlaySound(BubbleGoalSoundId);
    // The answer comes at once, while the spawn animation is still playing, so it cannot be used
    // to time its end.
    if (onComplete) onComplete();
}

}  // namespace Tidewell::Game
