/*
 * Shows a shell and the water around it as two skeletons whose data both follow the layer count.
 * Awake binds the skeletons to their nodes without data; Initialize then loads the data, starts
 * the idles and stores the level and flags that Touch and RemoveElement read later. Removal hands
 * the "destroy" track entry to FinishRemoval along with the callback. A template without one of
 * the nodes leaves that skeleton null, and Initialize and the setters pass over it.
 */
#include "board_view/Obstacles/ShellView.h"

#include "board/Elements/Pieces/Shell.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/PieceArt.h"
#include "platform/ui/ComponentRegistry.h"

#include <stdexcept>
#include <utility>

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<ShellView> registration;

}  // namespace

void ShellView::Awake() {
    BaseElementView::Awake();
    if (Engine::Node* node = _skeletonAnimation.Get()) _skeleton = PieceArt::SkeletonOn(*node, nullptr);
    if (Engine::Node* node = _skeletonWavesAnimation.Get()) _waves = PieceArt::SkeletonOn(*node, nullptr);
}

const std::string& ShellView::GetSkeletonDataAssetByLevel(int level) const {
    switch (level) {
        case 1:
            return _shellSkeletonDataAsset;
        case 2:
            return _shell2SkeletonDataAsset;
        case 3:
            return _shell3SkeletonDataAsset;
        case 4:
            return _shell4SkeletonDataAsset;
        default:
            throw std::logic_error("Unknown element type");
    }
}

const std::string& ShellView::GetSkeletonWaveDataAssetByLevel(int level) const {
    switch (level) {
        case 1:
            return _shellWavesSkeletonDataAsset;
        case 2:
            return _shell2WavesSkeletonDataAsset;
        case 3:
            return _shell3WavesSkeletonDataAsset;
        case 4:
            return _shell4WavesSkeletonDataAsset;
        default:
            throw std::logic_error("Unknown element type");
    }
}

void ShellView::Initialize(const Shell& element, bool hasWaves, bool hasIdle) {
    // Both lookups come before any state changes, so a count outside 1 to 4 throws with the view
    // as it was, even when hasWaves is false.
    const std::string& data = GetSkeletonDataAssetByLevel(element.Level);
    const std::string& wavesData = GetSkeletonWaveDataAssetByLevel(element.Level);
    _hasWaves = hasWaves;
    _hasIdle = hasIdle;
    _level = element.Level;
    if (auto* main = Main()) {
        main->SetSkeletonData(PieceArt::Skeleton(Resources(), data));
        // The order matters: data first, then the forced set-up, then the idle on the skeleton
        // just set up.
        main->Initialize(true);
        if (hasIdle) PieceArt::SetLooping(main, IdleAnimationName);
    }
    if (Engine::Node* node = _skeletonWavesAnimation.Get()) node->SetActive(hasWaves);
    if (hasWaves)
        if (auto* waves = Waves()) {
            waves->SetSkeletonData(PieceArt::Skeleton(Resources(), wavesData));
            waves->Initialize(true);
            PieceArt::SetLooping(waves, IdleAnimationName);
        }
    // A three-layer shell gets Base + 3, one above a two-layer shell at Base + 2.
    InitLayer(FieldViewUtils::Layers::Base + element.Level);
}

float ShellView::Alpha() const { return PieceArt::AlphaOf(Main()); }

void ShellView::SetAlpha(float alpha) {
    if (auto* main = Main()) main->SetAlpha(alpha);
    if (auto* waves = Waves()) waves->SetAlpha(alpha);
}

int ShellView::Layer() const { return PieceArt::OrderOf(Main()); }

void ShellView::SetLayer(int layer) {
    if (auto* main = Main()) main->SetSortingOrder(layer);
    if (auto* waves = Waves()) waves->SetSortingOrder(FieldViewUtils::Layers::Waves);
}

void ShellView::Touch() {
    BaseElementView::Touch();
    // The tap plays once with the idle queued behind it; without _hasIdle nothing follows the tap.
    // The waves go back to their idle whenever _hasWaves is set, whatever _hasIdle says, just as
    // Initialize starts them.
    PieceArt::PlayOnce(Main(), TapAnimationName);
    if (_hasIdle) PieceArt::QueueLooping(Main(), IdleAnimationName);
    if (_hasWaves) {
        PieceArt::PlayOnce(Waves(), TapAnimationName);
        PieceArt::QueueLooping(Waves(), IdleAnimationName);
    }
}

void ShellView::RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) {
    (void)isTargetElement;
    SetLayer(ObstacleViewRules::RemovalLayer(options));
    auto entry = PieceArt::PlayOnce(Main(), DestroyAnimationName);
    // The last layer opens up to its pearl; any other cracks open.
    PlaySound(_level > 1 ? OpenSoindId : DestroySoundId);
    FinishRemoval(std::move(entry), std::move(onComplete), RemovalTail);
}

}  // namespace Tidewell::Game
