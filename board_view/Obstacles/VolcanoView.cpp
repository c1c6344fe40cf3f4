#include "board_view/Obstacles/VolcanoView.h"

#include "board/Elements/Pieces/Volcano.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/PieceArt.h"
#include "platform/skeleton/WaitForAnimationComplete.h"
#include "platform/ui/ComponentRegistry.h"

#include <stdexcept>

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<VolcanoView> registration;

}  // namespace

void VolcanoView::Awake() {
    BaseElementView::Awake();
    if (Engine::Node* node = _skeletonAnimation.Get()) _skeleton = PieceArt::SkeletonOn(*node, nullptr);
}

const std::string& VolcanoView::GetSkeletonDataAssetByLevel(int level) const {
    if (level == 2) return _volcanoOffSkeletonDataAsset;
    if (level == 1) return _volcanoOnSkeletonDataAsset;
    throw std::logic_error("Unknown element type");
}

void VolcanoView::Initialize(const Volcano& element, bool hasIdle) {
    const std::string& data = GetSkeletonDataAssetByLevel(element.Level);
    _hasIdle = hasIdle;
    _level = element.Level;
    if (auto* main = Main()) {
        main->SetSkeletonData(PieceArt::Skeleton(Resources(), data));
        main->Initialize(true);
        if (hasIdle) PieceArt::SetLooping(main, IdleAnimationName);
    }
    InitLayer(FieldViewUtils::Layers::Base);
}

float VolcanoView::Alpha() const { return PieceArt::AlphaOf(Main()); }

void VolcanoView::SetAlpha(float alpha) {
    if (auto* main = Main()) main->SetAlpha(alpha);
}

int VolcanoView::Layer() const { return PieceArt::OrderOf(Main()); }

void VolcanoView::SetLayer(int layer) {
    if (auto* main = Main()) main->SetSortingOrder(layer);
}

void VolcanoView::RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) {
    (void)isTargetElement;
    SetLayer(FieldViewUtils::Layers::Animation);
    const std::uint64_t id = Hold([onComplete] {
        if (onComplete) onComplete();
    });
    Engine::Routine routine = options.Disappear ? DisappearRoutine(id, onComplete)
                              : _level < 2      ? ActivateElementRoutine(id, onComplete)
                                                : DeactivateElementRoutine(id, onComplete);
    if (StartRoutine(std::move(routine)).IsValid()) return;
    if (Release(id) && onComplete) onComplete();
    Dispose();
}

Engine::Routine VolcanoView::DisappearRoutine(std::uint64_t id, Action onComplete) {
    return Finish(id, DestroyAnimationName, RemovalTail, std::move(onComplete));
}

Engine::Routine VolcanoView::ActivateElementRoutine(std::uint64_t id, Action onComplete) {
    // A level-1 volcano takes the level-2 look and plays the switch backwards on it.
    if (auto* main = Main()) {
        main->SetSkeletonData(PieceArt::Skeleton(Resources(), GetSkeletonDataAssetByLevel(_level + 1)));
        main->Initialize(true);
    }
    return Finish(id, ReverseAnimationName, 0, std::move(onComplete));
}

Engine::Routine VolcanoView::DeactivateElementRoutine(std::uint64_t id, Action onComplete) {
    return Finish(id, DestroyAnimationName, 0, std::move(onComplete));
}

Engine::Routine VolcanoView::Finish(std::uint64_t id, const char* animation, double tail, Action onComplete) {
    if (auto entry = PieceArt::PlayOnce(Main(), animation)) co_await Skeleton::WaitForAnimationComplete(entry);
    if (tail > 0) co_await Engine::WaitSeconds{tail};
    if (Release(id) && onComplete) onComplete();
    Dispose();
}

}  // namespace Tidewell::Game
