/*
 * Draws a lock of up to MaxLevel tentacles over a piece, one for each level, with optional waves.
 * Awake builds the skeletons, and Initialize fixes the level and flags that the later methods
 * read, so it has to run before them. Layers and alpha pass through to the wrapped piece, with the
 * tentacles kept one order above it. A removal either takes lock and piece together or plays off
 * the top level alone, and FinishRemoval then ends it.
 */
#include "board_view/Obstacles/RopeDecoratorView.h"

#include "board/Elements/Decorators/RopeDecorator.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/ChipView.h"
#include "board_view/Pieces/PieceArt.h"
#include "core/Random/LooksRandom.h"
#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"

#include <algorithm>

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<RopeDecoratorView> registration;

// Levels count from 1 and the arrays from 0. The range is checked before the call, because index 0
// would wrap to a huge size_t.
std::size_t At(int index) { return static_cast<std::size_t>(index - 1); }

}  // namespace

void RopeDecoratorView::Awake() {
    BaseElementView::Awake();
    const std::array<Engine::Node*, MaxLevel> tentacles{
        _tentacleSkeletonAnimation1.Get(), _tentacleSkeletonAnimation2.Get(), _tentacleSkeletonAnimation3.Get()};
    const std::array<Engine::Node*, MaxLevel> waves{_tentacleWaveSkeletonAnimation1.Get(),
                                                    _tentacleWaveSkeletonAnimation2.Get(),
                                                    _tentacleWaveSkeletonAnimation3.Get()};
    // Each tentacle has its own skeleton data, while the waves all share one. A node the template
    // leaves out keeps an empty ref.
    const std::array<const std::string*, MaxLevel> data{&_tentacleSkeleton1, &_tentacleSkeleton2, &_tentacleSkeleton3};
    for (std::size_t i = 0; i < tentacles.size(); ++i) {
        if (tentacles.at(i) != nullptr)
            _tentacles.at(i) = PieceArt::SkeletonOn(*tentacles.at(i), PieceArt::Skeleton(Resources(), *data.at(i)));
        if (waves.at(i) != nullptr)
            _waves.at(i) = PieceArt::SkeletonOn(*waves.at(i), PieceArt::Skeleton(Resources(), _tentacleWavesSkeleton));
    }
}

// Null stands for an index out of range as well as for a tentacle the template lacks, so callers
// test the result.
Skeleton::SkeletonAnimation* RopeDecoratorView::Tentacle(int index) const {
    return index >= 1 && index <= MaxLevel ? _tentacles.at(At(index)).Get() : nullptr;
}

Skeleton::SkeletonAnimation* RopeDecoratorView::TentacleWaves(int index) const {
    return index >= 1 && index <= MaxLevel ? _waves.at(At(index)).Get() : nullptr;
}

void RopeDecoratorView::ShowTentacle(int index, bool shown) {
    if (auto* tentacle = Tentacle(index)) tentacle->GetNode().SetActive(shown);
    if (auto* waves = TentacleWaves(index)) waves->GetNode().SetActive(shown && _hasWaves);
}

void RopeDecoratorView::Initialize(const RopeDecorator& element, bool hasWaves, bool hasIdle) {
    _hasWaves = hasWaves;
    _hasIdle = hasIdle;
    // The level is clamped because it bounds the loops below: a Level of 0 still shows one
    // tentacle, and one above MaxLevel shows MaxLevel.
    _level = std::clamp(element.Level, 1, MaxLevel);
    for (int index = 1; index <= MaxLevel; ++index) {
        // At level 2, tentacles 1 and 2 are set up, while the third is switched off and skipped.
        const bool shown = index <= _level;
        if (index > 1) ShowTentacle(index, shown);
        if (!shown) continue;
        if (auto* tentacle = Tentacle(index)) {
            tentacle->Initialize(true);
            if (hasIdle) PieceArt::SetLooping(tentacle, IdleAnimationName);
        }
        if (hasWaves)
            if (auto* waves = TentacleWaves(index)) waves->Initialize(true);
    }
    if (!hasWaves)
        for (int index = 1; index <= MaxLevel; ++index)
            if (auto* waves = TentacleWaves(index)) waves->GetNode().SetActive(false);
    InitLayer(ElementView() != nullptr ? FieldViewUtils::Layers::Base : FieldViewUtils::Layers::Animation);
}

// The first tentacle speaks for all here and in Layer, since the setters give every tentacle the
// same value.
float RopeDecoratorView::Alpha() const { return PieceArt::AlphaOf(Tentacle(1)); }

void RopeDecoratorView::SetAlpha(float alpha) {
    for (int index = 1; index <= MaxLevel; ++index) {
        if (auto* tentacle = Tentacle(index)) tentacle->SetAlpha(alpha);
        if (_hasWaves)
            if (auto* waves = TentacleWaves(index)) waves->SetAlpha(alpha);
    }
    // The wrapped piece fades with its lock.
    if (BaseElementView* inner = ElementView()) inner->SetAlpha(alpha);
}

int RopeDecoratorView::Layer() const { return PieceArt::OrderOf(Tentacle(1)); }

void RopeDecoratorView::SetLayer(int layer) {
    for (int index = 1; index <= MaxLevel; ++index)
        if (auto* tentacle = Tentacle(index)) tentacle->SetSortingOrder(layer);
}

void RopeDecoratorView::InitLayer(int layer) {
    ElementLayer = layer;
    if (BaseElementView* inner = ElementView()) {
        // The content is placed first, because its resulting order is read on the next line. With
        // layer 600 and an offset of 5 it is given 605, and if it reports 605 the tentacles take
        // 606. Without content they take 606 directly.
        inner->InitLayer(layer + LayerOffset);
        SetLayer(inner->Layer() + 1);
    } else {
        SetLayer(layer + LayerOffset + 1);
    }
    // The waves keep their own fixed order whatever layer the lock gets.
    for (int index = 1; index <= MaxLevel; ++index)
        if (auto* waves = TentacleWaves(index)) waves->SetSortingOrder(FieldViewUtils::Layers::Waves);
}

void RopeDecoratorView::UpdateLayerOffset(int layerOffset) {
    BaseElementView::UpdateLayerOffset(layerOffset);
    if (BaseElementView* inner = ElementView()) inner->UpdateLayerOffset(layerOffset);
}

void RopeDecoratorView::SetElementView(BaseElementView* elementView) {
    BaseDecoratorView::SetElementView(elementView);
    // The tentacles share their piece's order once the cell's offset is set: drawn after it, they lock it in.
    if (elementView != nullptr) elementView->GetNode().SetAsFirstSibling();
    // Only a chip is told that it is decorated; the cast gives null for other pieces and for a
    // null view.
    if (auto* chip = dynamic_cast<ChipView*>(elementView)) chip->Decorate();
}

void RopeDecoratorView::SwitchElementView(BaseElementView* elementView) {
    BaseDecoratorView::SwitchElementView(elementView);
    // The lock is sorted anew around the new piece, with that piece's current order as the base
    // layer.
    InitLayer(elementView != nullptr ? elementView->Layer() : FieldViewUtils::Layers::Animation);
}

// Only the tentacle's entry is returned, so a removal does not wait for the waves.
std::shared_ptr<Skeleton::TrackEntry> RopeDecoratorView::DestroyTentacle(int index) {
    auto entry = PieceArt::PlayOnce(Tentacle(index), DestroyAnimationName);
    if (_hasWaves) PieceArt::PlayOnce(TentacleWaves(index), DestroyAnimationName);
    return entry;
}

void RopeDecoratorView::RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) {
    (void)isTargetElement;
    PlaySound(DestroySoundId);
    std::shared_ptr<Skeleton::TrackEntry> waited;
    if (ObstacleViewRules::RemovedByBooster(options)) {
        // Lock and content go together.
        waited = DestroyTentacle(1);
        for (int index = 2; index <= _level; ++index) DestroyTentacle(index);
        if (BaseElementView* inner = ElementView())
            inner->RemoveElement(false, options, ObstacleViewRules::ForgetWhenReleased(*this, *inner));
    } else {
        // One level is peeled; what remains comes in a fresh view.
        if (BaseElementView* inner = ElementView()) inner->Hide();
        // At level 3 the first two tentacles are hidden at once and the third plays its destroy
        // animation, which is the one waited for.
        for (int index = 1; index < _level; ++index) ShowTentacle(index, false);
        waited = DestroyTentacle(_level);
    }
    FinishRemoval(std::move(waited), std::move(onComplete));
}

void RopeDecoratorView::PoseForReveal() {
    for (int index = 1; index <= _level; ++index) {
        // The tracks set by Initialize are cleared, so no idle runs while the lock is invisible
        // and the reveal starts from empty tracks.
        if (auto* tentacle = Tentacle(index)) tentacle->State().ClearTracks();
        if (_hasWaves)
            if (auto* waves = TentacleWaves(index)) waves->State().ClearTracks();
    }
    // This also hides the wrapped piece, while the reveal routine raises only the tentacles and
    // waves.
    SetAlpha(0);
}

void RopeDecoratorView::Reveal(bool isDecorated) {
    (void)isDecorated;
    StartRoutine(RevealRoutine());
}

void RopeDecoratorView::RevealTentacle(int index) {
    if (auto* tentacle = Tentacle(index)) {
        tentacle->SetAlpha(1);
        PieceArt::PlayOnce(tentacle, SpawnAnimationName);
        // The random delay keeps the tentacles from idling in step after the reveal.
        if (_hasIdle)
            PieceArt::QueueLooping(tentacle, IdleAnimationName, LooksRandom::Shared().Range(0.0F, MaxIdleDelay));
    }
    if (_hasWaves)
        if (auto* waves = TentacleWaves(index)) {
            waves->SetAlpha(1);
            PieceArt::PlayOnce(waves, SpawnAnimationName);
        }
}

// The first tentacle appears without a wait. The delays add up, so the third comes
// SecondTentacleDelay plus ThirdTentacleDelay after the first.
Engine::Routine RopeDecoratorView::RevealRoutine() {
    RevealTentacle(1);
    if (_level > 1) {
        co_await Engine::WaitSeconds{SecondTentacleDelay};
        RevealTentacle(2);
    }
    if (_level > 2) {
        co_await Engine::WaitSeconds{ThirdTentacleDelay};
        RevealTentacle(3);
    }
}

// The answer comes within the call, even while the spawn animations still play, and without
// withNestedAnimation nothing is played.
void RopeDecoratorView::SpawnElement(bool withNestedAnimation, Action onComplete) {
    if (withNestedAnimation) {
        for (int index = 1; index <= _level; ++index) {
            auto* tentacle = Tentacle(index);
            PieceArt::PlayOnce(tentacle, SpawnAnimationName);
            if (_hasIdle) PieceArt::QueueLooping(tentacle, IdleAnimationName);
            if (_hasWaves) PieceArt::PlayOnce(TentacleWaves(index), SpawnAnimationName);
        }
    }
    if (onComplete) onComplete();
}

}  // namespace Tidewell::Game
