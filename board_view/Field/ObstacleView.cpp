/*
 * Builds the water and wave skeletons and picks what they play. Initialize makes them and stores
 * the two flags; Bump reads those flags and the renderers, so it has to come after Initialize.
 */
#include "board_view/Field/ObstacleView.h"

#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/PieceArt.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<ObstacleView> registration;

}  // namespace

void ObstacleView::Initialize(const Slot& slot, bool hasWaves, bool hasIdle) {
    _hasWaves = hasWaves;
    _hasIdle = hasIdle;
    // A template that names no node gets the skeleton on the view's own node.
    Engine::Node& water = _skeletonAnimation.Get() != nullptr ? *_skeletonAnimation.Get() : GetNode();
    _renderer = &PieceArt::SkeletonOn(water, PieceArt::Skeleton(_resources.get(), _water));
    _renderer->SetSortingOrder(FieldViewUtils::Layers::GetLayerOffset(&slot) + FieldViewUtils::Layers::Base);
    if (_hasIdle) PieceArt::SetLooping(_renderer.Get(), IdleAnimationName);
    if (_hasWaves && _skeletonWavesAnimation.Get() != nullptr) {
        _rendererWaves =
            &PieceArt::SkeletonOn(*_skeletonWavesAnimation.Get(), PieceArt::Skeleton(_resources.get(), _waves));
        // A fixed order with no cell offset: 300 stays below the floor layer, which starts at 400.
        _rendererWaves->SetSortingOrder(WavesOrder);
    }
}

void ObstacleView::Bump() {
    PieceArt::PlayOnce(_renderer.Get(), ActionAnimationName);
    if (_hasIdle) PieceArt::QueueLooping(_renderer.Get(), IdleAnimationName);
    if (_hasWaves) PieceArt::PlayOnce(_rendererWaves.Get(), ActionAnimationName);
}

}  // namespace Tidewell::Game
