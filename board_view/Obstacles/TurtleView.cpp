/*
 * Plays a turtle's idle, hint and removal on a single skeleton. Its data does not depend on the
 * element, so Awake loads it and Initialize only restarts the skeleton, with the idle if asked
 * for. The stored idle flag tells Hint whether to return to the loop, while RemoveElement picks
 * layer and animation by whether the turtle counts for a goal.
 */
#include "board_view/Obstacles/TurtleView.h"

#include "board/Elements/Pieces/Turtle.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/PieceArt.h"
#include "platform/ui/ComponentRegistry.h"

#include <utility>

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<TurtleView> registration;

}  // namespace

void TurtleView::Awake() {
    BaseElementView::Awake();
    if (Engine::Node* node = MainSkeleton.Get())
        _main = PieceArt::SkeletonOn(*node, PieceArt::Skeleton(Resources(), _skeleton));
}

void TurtleView::Initialize(const Turtle& element, bool hasIdle) {
    (void)element;
    _hasIdle = hasIdle;
    InitLayer(FieldViewUtils::Layers::Base);
    if (auto* main = Main()) {
        main->Initialize(true);
        if (hasIdle) PieceArt::SetLooping(main, IdleAnimationName);
    }
}

float TurtleView::Alpha() const { return PieceArt::AlphaOf(Main()); }

void TurtleView::SetAlpha(float alpha) {
    if (auto* main = Main()) main->SetAlpha(alpha);
}

int TurtleView::Layer() const { return PieceArt::OrderOf(Main()); }

void TurtleView::SetLayer(int layer) {
    if (auto* main = Main()) main->SetSortingOrder(layer);
}

void TurtleView::Hint() {
    PieceArt::PlayOnce(Main(), HintAnimationName);
    // Queued behind the nod, so the loop resumes after it instead of cutting it off.
    if (_hasIdle) PieceArt::QueueLooping(Main(), IdleAnimationName);
    BaseElementView::Hint();
}

void TurtleView::RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) {
    (void)options;
    PlaySound(DestroySoundId);
    // Without a goal, a LayerOffset of 10 gives 10 + 650 = 660; for a goal no offset is added
    // here.
    SetLayer(isTargetElement ? FieldViewUtils::Layers::Animation : LayerOffset + RemovalLayer);
    const char* animation = isTargetElement ? DestroyTargetAnimationName : DestroyAnimationName;
    FinishRemoval(PieceArt::PlayOnce(Main(), animation), std::move(onComplete));
}

}  // namespace Tidewell::Game
