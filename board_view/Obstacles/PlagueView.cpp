/*
 * Shows a storm cell from its spawn or opening pose through idling to its removal. Initialize sets
 * layers and skeletons and may queue an idle; SpawnElement and RemoveElement each run a routine
 * and register their answer with Hold, so that Release lets it out once. Alpha and SetLayer touch
 * the main skeleton only, while the shadow gets its order in InitLayer.
 */
#include "board_view/Obstacles/PlagueView.h"

#include "board/Elements/Pieces/Plague.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Obstacles/ObstacleViewRules.h"
#include "board_view/Pieces/PieceArt.h"
#include "core/Random/LooksRandom.h"
#include "platform/skeleton/WaitForAnimationComplete.h"
#include "platform/ui/ComponentRegistry.h"

#include <optional>

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<PlagueView> registration;

}  // namespace

void PlagueView::Awake() {
    BaseElementView::Awake();
    if (Engine::Node* node = MainSkeleton.Get())
        _main = PieceArt::SkeletonOn(*node, PieceArt::Skeleton(Resources(), _skeleton));
    if (Engine::Node* node = SkeletonShadowAnimation.Get())
        _shadow = PieceArt::SkeletonOn(*node, PieceArt::Skeleton(Resources(), _shadowSkeleton));
}

void PlagueView::Initialize(const Plague& element, bool hasIdle) {
    (void)element;
    _hasIdle = hasIdle;
    InitLayer(FieldViewUtils::Layers::Plague);
    if (auto* main = Main()) main->Initialize(true);
    if (auto* shadow = Shadow()) shadow->Initialize(true);
    if (hasIdle) {
        // Storms side by side do not idle in step.
        LooksRandom& random = LooksRandom::Shared();
        // With three names the bound is 3, and pick has to come out as 0, 1 or 2, since at()
        // throws on a higher index.
        const int pick = random.Range(0, static_cast<int>(IdleAnimationNames.size()));
        PieceArt::QueueLooping(Main(), IdleAnimationNames.at(static_cast<std::size_t>(pick)),
                               random.Range(0.0F, LongestIdleDelay));
    }
}

float PlagueView::Alpha() const { return PieceArt::AlphaOf(Main()); }

void PlagueView::SetAlpha(float alpha) {
    if (auto* main = Main()) main->SetAlpha(alpha);
}

int PlagueView::Layer() const { return PieceArt::OrderOf(Main()); }

void PlagueView::SetLayer(int layer) {
    if (auto* main = Main()) main->SetSortingOrder(layer);
}

void PlagueView::InitLayer(int layer) {
    BaseElementView::InitLayer(layer);
    // The shadow goes to the floor whatever layer is passed, and it stays there when a removal
    // lifts the storm with SetLayer.
    if (auto* shadow = Shadow()) shadow->SetSortingOrder(FieldViewUtils::Layers::Floor);
}

void PlagueView::SpawnElement(bool withNestedAnimation, Action onComplete) {
    (void)withNestedAnimation;
    const std::uint64_t id = Hold([onComplete] {
        if (onComplete) onComplete();
    });
    if (StartRoutine(SpawnElementRoutine(id, onComplete)).IsValid()) return;
    // A refused spawn only answers; unlike a refused removal it keeps the view, because the storm
    // stays on the board.
    if (Release(id) && onComplete) onComplete();
}

Engine::Routine PlagueView::SpawnElementRoutine(std::uint64_t id, Action onComplete) {
    if (auto entry = PieceArt::PlayOnce(Main(), SpawnAnimationName)) co_await Skeleton::WaitForAnimationComplete(entry);
    // The idle is queued once the spawn has ended, and the answer follows without waiting for the
    // idle's random delay.
    if (_hasIdle) {
        LooksRandom& random = LooksRandom::Shared();
        PieceArt::QueueLooping(Main(), IdleAnimationNames.at(static_cast<std::size_t>(random.Range(0, 2))),
                               random.Range(0.0F, LongestSpawnIdleDelay));
    }
    if (Release(id) && onComplete) onComplete();
}

void PlagueView::RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) {
    (void)isTargetElement;
    (void)options;
    const std::uint64_t id = Hold([onComplete] {
        if (onComplete) onComplete();
    });
    if (StartRoutine(RemovalRoutine(id, onComplete)).IsValid()) return;
    if (Release(id) && onComplete) onComplete();
    Dispose();
}

Engine::Routine PlagueView::RemovalRoutine(std::uint64_t id, Action onComplete) {
    PlaySound(DestroySoundId);
    SetLayer(FieldViewUtils::Layers::Animation);
    auto entry = PieceArt::PlayOnce(Main(), DestroyAnimationName);
    // Counted from now, so a "destroy" shorter than the answer's delay is not waited for twice.
    std::optional<Skeleton::WaitForAnimationComplete> dissolved;
    if (entry) dissolved.emplace(entry);
    co_await Engine::WaitSeconds{RemovalAnswerDelay};
    // The answer comes before the dissolve ends. With a 0.5 s animation the board goes on at 0.1 s
    // and the view is disposed of at about 0.5 s; with a 0.05 s one both happen at 0.1 s.
    if (Release(id) && onComplete) onComplete();
    if (dissolved) co_await *dissolved;
    Dispose();
}

void PlagueView::OnReturnedToPool() {
    BaseElementView::OnReturnedToPool();
    // The node and skeleton are used again, so neither a changed scale nor the last pose of the
    // destroy animation may reach the next storm.
    GetNode().SetLocalScale(Engine::Vector3::One());
    ObstacleViewRules::ResetSkeleton(Main());
}

}  // namespace Tidewell::Game
