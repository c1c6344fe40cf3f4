/*
 * Runs a one-shot skeleton effect: Awake makes the skeleton, and Emit starts a routine that moves
 * the node, plays the animation and waits for it to end. The pool pointer, set when the view is
 * taken, then decides between despawning and destroying the node.
 */
#include "board_view/Pieces/SeagullView.h"

#include "board_view/Pieces/PieceArt.h"
#include "platform/skeleton/WaitForAnimationComplete.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<SeagullView> registration;

}  // namespace

void SeagullView::Awake() {
    Engine::Node& on = _animation.Get() != nullptr ? *_animation.Get() : GetNode();
    _skeletonAnimation = PieceArt::SkeletonOn(on, PieceArt::Skeleton(_resources.get(), _skeleton));
}

void SeagullView::Inititalize() {
    if (auto* skeleton = Animation()) {
        skeleton->Initialize(true);
        skeleton->SetSortingOrder(Order);
    }
}

void SeagullView::Emit(Engine::Vector3 targetPosition) { StartRoutine(EmitRoutine(targetPosition)); }

Engine::Routine SeagullView::EmitRoutine(Engine::Vector3 targetPosition) {
    GetNode().SetWorldPosition(targetPosition);
    auto entry = PieceArt::PlayOnce(Animation(), DestroyAnimationName);
    // No entry means there is nothing to wait for, so the view is given up at once.
    if (entry) co_await Skeleton::WaitForAnimationComplete(entry);
    if (IViewPool<SeagullView>* pool = _pool) {
        pool->Despawn(*this);
    } else {
        Engine::Destroy(GetNode());
    }
}

void SeagullView::OnReturnedToPool() {
    _pool = nullptr;
    StopAllRoutines();
    GetNode().SetLocalScale(Engine::Vector3::One());
}

}  // namespace Tidewell::Game
