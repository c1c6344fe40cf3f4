#include "board_view/Obstacles/TurtleView.h"

#include "board/Elements/Pieces/Turtle.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/PieceArt.h"
#include "platform/skeleton/WaitForAnimationComplete.h"
#include "platform/ui/ComponentRegistry.h"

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
    if (_hasIdle) PieceArt::QueueLooping(Main(), IdleAnimationName);
    BaseElementView::Hint();
}

void TurtleView::RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) {
    (void)options;
    const std::uint64_t id = Hold([onComplete] {
        if (onComplete) onComplete();
    });
    if (StartRoutine(RemovalRoutine(id, isTargetElement, onComplete)).IsValid()) return;
    if (Release(id) && onComplete) onComplete();
    Dispose();
}

Engine::Routine TurtleView::RemovalRoutine(std::uint64_t id, bool isTargetElement, Action onComplete) {
    PlaySound(DestroySoundId);
    SetLayer(isTargetElement ? FieldViewUtils::Layers::Animation : LayerOffset + RemovalLayer);
    const char* animation = isTargetElement ? DestroyTargetAnimationName : DestroyAnimationName;
    if (auto entry = PieceArt::PlayOnce(Main(), animation)) co_await Skeleton::WaitForAnimationComplete(entry);
    if (Release(id) && onComplete) onComplete();
    Dispose();
}

}  // namespace Tidewell::Game
