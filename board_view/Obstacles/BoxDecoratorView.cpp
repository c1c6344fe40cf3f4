/*
 * Draws the box as two skeletons, box and waves, which share a skin and are rebuilt in it by
 * Initialize. Awake must have bound the skeletons first; a missing one is skipped by the null
 * checks. The box alone carries the view's alpha and layer readings, and its track entry is the
 * one that FinishRemoval receives. PoseForReveal and Reveal work as a pair, the first hiding what
 * the second shows.
 */
#include "board_view/Obstacles/BoxDecoratorView.h"

#include "board/Elements/Decorators/BoxDecorator.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/PieceArt.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<BoxDecoratorView> registration;

// Rebuilds the skeleton in the given skin. The initial skin is set first so that the forced
// Initialize already builds with it. The rebuild also drops the running animation, so callers
// start the idle loop afterwards.
void Rebuild(Skeleton::SkeletonAnimation* skeleton, const char* skin) {
    if (skeleton == nullptr) return;
    skeleton->SetInitialSkinName(skin);
    skeleton->Initialize(true);
    skeleton->SetSkin(skin);
}

}  // namespace

const char* BoxDecoratorView::PickSkin(std::optional<ElementColor> color) {
    if (!color) return PlainSkin;
    // ColorSkin gives null for a colour it has no skin for, which ends in the plain skin just as
    // no colour does.
    const char* skin = PieceArt::ColorSkin(*color);
    return skin != nullptr ? skin : PlainSkin;
}

void BoxDecoratorView::Awake() {
    BaseElementView::Awake();
    if (Engine::Node* node = _skeletonAnimation.Get())
        _box = PieceArt::SkeletonOn(*node, PieceArt::Skeleton(Resources(), _skeleton));
    if (Engine::Node* node = _skeletonWavesAnimation.Get())
        _waves = PieceArt::SkeletonOn(*node, PieceArt::Skeleton(Resources(), _wavesSkeleton));
}

void BoxDecoratorView::Initialize(const BoxDecorator& element, bool hasWaves, bool hasIdle) {
    _hasWaves = hasWaves;
    _hasIdle = hasIdle;
    const char* skin = PickSkin(element.Color);
    Rebuild(Box(), skin);
    if (hasIdle) PieceArt::SetLooping(Box(), IdleAnimationName);
    // The node is switched in both cases, so waves that the template shows are hidden when the
    // flag is off.
    if (Engine::Node* node = _skeletonWavesAnimation.Get()) node->SetActive(hasWaves);
    if (hasWaves) {
        Rebuild(Waves(), skin);
        PieceArt::SetLooping(Waves(), IdleAnimationName);
    }
    InitLayer(FieldViewUtils::Layers::Base);
}

float BoxDecoratorView::Alpha() const { return PieceArt::AlphaOf(Box()); }

void BoxDecoratorView::SetAlpha(float alpha) {
    if (auto* box = Box()) box->SetAlpha(alpha);
    if (auto* waves = Waves()) waves->SetAlpha(alpha);
}

int BoxDecoratorView::Layer() const { return PieceArt::OrderOf(Box()); }

void BoxDecoratorView::SetLayer(int layer) {
    if (auto* box = Box()) box->SetSortingOrder(layer);
}

void BoxDecoratorView::InitLayer(int layer) {
    // ElementLayer is kept without the offset. With a layer of 400 and an offset of 10, it becomes
    // 399 and the box sorts at 409, while the waves ignore both numbers.
    ElementLayer = layer - 1;
    SetLayer(ElementLayer + LayerOffset);
    if (auto* waves = Waves()) waves->SetSortingOrder(FieldViewUtils::Layers::Waves);
}

void BoxDecoratorView::PlayAnimation(const std::string& name) {
    ObstacleViewRules::PlayOnceThenIdle(Box(), Waves(), name, _hasIdle, _hasWaves);
}

void BoxDecoratorView::RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) {
    (void)isTargetElement;
    PlaySound(DestroySoundId);
    SetLayer(ObstacleViewRules::RemovalLayer(options));
    auto destroy = [](Skeleton::SkeletonAnimation* skeleton) -> std::shared_ptr<Skeleton::TrackEntry> {
        if (skeleton == nullptr) return nullptr;
        auto entry = skeleton->State().SetAnimation(0, DestroyAnimationName, false);
        // With no mix time the box breaks from its first frame instead of blending out of the idle
        // pose.
        if (entry) entry->SetMixDuration(0);
        return entry;
    };
    auto entry = destroy(Box());
    // The waves' entry is dropped on purpose: the end of the removal hangs on the box alone.
    if (_hasWaves) destroy(Waves());
    FinishRemoval(std::move(entry), std::move(onComplete));
}

void BoxDecoratorView::PoseForReveal() {
    if (auto* box = Box()) box->State().ClearTracks();
    if (auto* waves = Waves()) waves->State().ClearTracks();
    SetAlpha(0);
}

void BoxDecoratorView::Reveal(bool isDecorated) {
    BaseElementView::Reveal(isDecorated);
    SetAlpha(1);
    PlayAnimation(RevealAnimationName);
}

}  // namespace Tidewell::Game
