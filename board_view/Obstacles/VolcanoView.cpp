/*
 * Shows a volcano at one of two levels and plays its way out. Initialize picks the skeleton data
 * by level and keeps the level, which RemoveElement later uses with options.Disappear to choose
 * among three endings. Each ending passes a one-shot track entry and the callback to
 * FinishRemoval; the two methods named as routines are plain functions, not coroutines.
 */
#include "board_view/Obstacles/VolcanoView.h"

#include "board/Elements/Pieces/Volcano.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/PieceArt.h"
#include "platform/ui/ComponentRegistry.h"

#include <stdexcept>
#include <utility>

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
    // Looked up first, so a bad level throws before _level or the skeleton changes.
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
    // Disappear outranks the level: such a volcano plays "destroy" at level 1 or 2 alike and
    // lingers for RemovalTail. Otherwise level 1 plays the switch in reverse and level 2 plays it
    // forwards, both without that tail.
    if (options.Disappear) {
        FinishRemoval(PieceArt::PlayOnce(Main(), DestroyAnimationName), std::move(onComplete), RemovalTail);
    } else if (_level < 2) {
        ActivateElementRoutine(std::move(onComplete));
    } else {
        DeactivateElementRoutine(std::move(onComplete));
    }
}

void VolcanoView::ActivateElementRoutine(Action onComplete) {
    // A level-1 volcano takes the level-2 look and plays the switch backwards on it.
    if (auto* main = Main()) {
        // With _level at 1 this asks for level 2, the cold data; _level itself stays 1. The swap
        // has to come before PlayOnce, which plays on the new skeleton.
        main->SetSkeletonData(PieceArt::Skeleton(Resources(), GetSkeletonDataAssetByLevel(_level + 1)));
        main->Initialize(true);
    }
    FinishRemoval(PieceArt::PlayOnce(Main(), ReverseAnimationName), std::move(onComplete));
}

void VolcanoView::DeactivateElementRoutine(Action onComplete) {
    FinishRemoval(PieceArt::PlayOnce(Main(), DestroyAnimationName), std::move(onComplete));
}

}  // namespace Tidewell::Game
