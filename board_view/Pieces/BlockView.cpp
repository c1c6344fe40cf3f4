/*
 * Builds a block's main and wave skeletons in Awake, resets them in Initialize and moves them from
 * closed to open in ActivateElement. The two flags stored by Initialize decide what
 * ActivateElement plays, so Initialize has to come first. Either skeleton may be absent, which the
 * alpha and layer methods allow for.
 */
#include "board_view/Pieces/BlockView.h"

#include "board/Elements/Pieces/Block.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/PieceArt.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<BlockView> registration;

}  // namespace

void BlockView::Awake() {
    BaseElementView::Awake();
    if (Engine::Node* node = MainSkeleton.Get())
        _main = PieceArt::SkeletonOn(*node, PieceArt::Skeleton(Resources(), _skeleton));
    if (Engine::Node* node = SkeletonWavesAnimation.Get())
        _waves = PieceArt::SkeletonOn(*node, PieceArt::Skeleton(Resources(), _wavesSkeleton));
}

void BlockView::Initialize(const Block& block, bool hasWaves, bool hasIdle) {
    (void)block;
    _hasWaves = hasWaves;
    _hasIdle = hasIdle;
    InitLayer(FieldViewUtils::Layers::Base);
    if (auto* main = Main()) {
        main->Initialize(true);
        // Without hasIdle the main skeleton gets no animation until ActivateElement.
        if (hasIdle) PieceArt::SetLooping(main, IdleOffAnimationName);
    }
    if (Engine::Node* node = SkeletonWavesAnimation.Get()) node->SetActive(hasWaves);
    if (hasWaves)
        if (auto* waves = Waves()) {
            waves->Initialize(true);
            PieceArt::SetLooping(waves, IdleOffAnimationName);
        }
}

void BlockView::ActivateElement() {
    PieceArt::PlayOnce(Main(), ActionAnimationName);
    // Queued behind the action, so the open idle starts when that ends. Without _hasIdle nothing
    // follows the action on the main skeleton.
    if (_hasIdle) PieceArt::QueueLooping(Main(), IdleOnAnimationName);
    if (_hasWaves) {
        PieceArt::PlayOnce(Waves(), ActionAnimationName);
        PieceArt::QueueLooping(Waves(), IdleOnAnimationName);
    }
}

float BlockView::Alpha() const {
    const auto* main = Main();
    return main != nullptr ? main->Alpha() : 1;
}

void BlockView::SetAlpha(float alpha) {
    if (auto* main = Main()) main->SetAlpha(alpha);
    if (auto* waves = Waves()) waves->SetAlpha(alpha);
}

int BlockView::Layer() const {
    const auto* main = Main();
    return main != nullptr ? main->SortingOrder() : 0;
}

void BlockView::SetLayer(int layer) {
    // The waves don't follow the block's layer; InitLayer gives them a fixed one.
    if (auto* main = Main()) main->SetSortingOrder(layer);
}

void BlockView::InitLayer(int layer) {
    BaseElementView::InitLayer(layer);
    if (auto* waves = Waves()) waves->SetSortingOrder(FieldViewUtils::Layers::Waves);
}

}  // namespace Tidewell::Game
