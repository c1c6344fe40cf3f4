/*
 * Keeps two skeletons, body and waves, playing together. Awake makes sure both exist, so later
 * calls use their pointers unchecked; Initialize then picks the data and stores the trap, wave and
 * idle flags that steer Install, Hint and SpawnFloor. Spawning and hinting share PlayAnimation,
 * which plays one animation and queues the idles behind it.
 */
#include "board_view/Floors/SpreadView.h"

#include "board/Slot.h"
#include "board_view/BoardViewArt.h"
#include "board_view/FieldViewUtils.h"
#include "core/Random/LooksRandom.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<SpreadView> registration;

}  // namespace

void SpreadView::Awake() {
    _main = GetNode().GetComponent<Skeleton::SkeletonAnimation>();
    if (_main == nullptr) _main = &GetNode().AddComponent<Skeleton::SkeletonAnimation>();
    Engine::Node* waves = GetNode().FindChild("Waves");
    if (waves == nullptr) waves = &GetNode().CreateChild("Waves");
    _wavesSkeleton = waves->GetComponent<Skeleton::SkeletonAnimation>();
    if (_wavesSkeleton == nullptr) _wavesSkeleton = &waves->AddComponent<Skeleton::SkeletonAnimation>();
}

void SpreadView::Initialize(const Spread& spread, bool hasWaves, bool hasIdle) {
    _hasWaves = hasWaves;
    _hasIdle = hasIdle;
    const std::shared_ptr<Slot> slot = spread.GetSlot();
    _hasTrap = slot != nullptr && slot->TrapLock;
    // Sets both skeletons: cell (2, 5) has offset 2 − 50 + 111 = 63, so the body sorts at 463 and
    // the waves at 363.
    SetLayer(FieldViewUtils::Layers::Floor + FieldViewUtils::Layers::GetLayerOffset(&spread));
    _main->SetSkeletonData(
        BoardViewArt::LoadSkeleton(_services.Resources.get(), _hasTrap ? _spreadTrap : _spreadRegular));
    _main->Initialize(true);
    _wavesSkeleton->GetNode().SetActive(hasWaves);
    if (hasWaves) {
        _wavesSkeleton->SetSkeletonData(BoardViewArt::LoadSkeleton(_services.Resources.get(), _waves));
        _wavesSkeleton->Initialize(true);
    }
}

void SpreadView::SetAlpha(float alpha) {
    _main->SetAlpha(alpha);
    _wavesSkeleton->SetAlpha(alpha);
}

void SpreadView::SetLayer(int layer) {
    _main->SetSortingOrder(layer);
    _wavesSkeleton->SetSortingOrder(layer - 100);
}

void SpreadView::PlayAnimation(std::string_view name) {
    // Hints come through here too, so they make the same sound as a spawn.
    Play(SpawnSoundId);
    _main->State().SetAnimation(0, name, false);
    _main->Apply();
    if (_hasIdle) _main->State().AddAnimation(0, IdleAnimationName, true, 0);
    if (_hasWaves) {
        _wavesSkeleton->State().SetAnimation(0, name, false);
        _wavesSkeleton->Apply();
        // Does not depend on _hasIdle: the waves idle even where the body doesn't.
        _wavesSkeleton->State().AddAnimation(0, IdleAnimationName, true, 0);
    }
}

void SpreadView::Install(bool withAnimation) {
    if (withAnimation && !_hasTrap) {
        PlayAnimation(SpawnAnimationName);
        return;
    }
    // Trapped tiles land here even when an animation is asked for. One delay serves both
    // skeletons, so body and waves get the same wait.
    const float delay = LooksRandom::Shared().Range(0.0f, 0.5f);
    if (_hasIdle) _main->State().AddAnimation(0, IdleAnimationName, true, delay);
    if (_hasWaves) _wavesSkeleton->State().AddAnimation(0, IdleAnimationName, true, delay);
}

void SpreadView::Hint() {
    if (_hasTrap) return;
    _wavesSkeleton->State().ClearTracks();
    PlayAnimation(HintAnimationName);
}

void SpreadView::SpawnFloor(bool withNestedAnimation, Action onComplete) {
    (void)withNestedAnimation;
    if (!_hasTrap) PlayAnimation(SpawnAnimationName);
    // Called at once, not when the spawn animation ends, and for trapped tiles as well.
    if (onComplete) onComplete();
}

}  // namespace Tidewell::Game
