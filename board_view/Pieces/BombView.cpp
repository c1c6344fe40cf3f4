/*
 * Carries a bomb piece through spawn, movement, explosion or quiet removal, and return to the
 * pool. Awake creates the renderers; Initialize then stores the hint and waves flags and calls
 * Redirect, which loads the directional skeletons and places the light. Later steps read those
 * flags to decide whether waves are animated and whether removal explodes. Spawning and removal
 * share a pattern: Hold a callback, start a routine, and in the routine call onComplete only if
 * Release(id) returns true.
 */
#include "board_view/Pieces/BombView.h"

#include "board/Elements/Pieces/Bomb.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/PieceArt.h"
#include "platform/skeleton/WaitForAnimationComplete.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<BombView> registration;

}  // namespace

void BombView::Awake() {
    BaseElementView::Awake();
    // Main and waves start without data because theirs depends on the direction and is set in
    // Redirect. The match skeletons use one set for all directions and get it here.
    if (Engine::Node* node = _skeletonAnimation.Get()) _main = PieceArt::SkeletonOn(*node, nullptr);
    if (Engine::Node* node = _skeletonWavesAnimation.Get()) _waves = PieceArt::SkeletonOn(*node, nullptr);
    if (Engine::Node* node = _skeletonMatchAnimation.Get())
        _match = PieceArt::SkeletonOn(*node, PieceArt::Skeleton(Resources(), _matchSkeleton));
    if (Engine::Node* node = _skeletonMatchWavesAnimation.Get())
        _matchWaves = PieceArt::SkeletonOn(*node, PieceArt::Skeleton(Resources(), _matchWavesSkeleton));
    if (Engine::Node* node = _light.Get()) {
        auto* light = node->GetComponent<Render::SpriteRenderer>();
        // A renderer already on the node is kept; _lightSprite is used only when one has to be
        // added.
        if (light == nullptr) light = &node->AddComponent<Render::SpriteRenderer>(PieceArt::Sprite(_lightSprite));
        light->SetAlpha(0);
        _lightRenderer = light;
    }
}

void BombView::Initialize(const Bomb& bomb, bool hasWaves) {
    _hint = bomb.Hint;
    _hasWaves = hasWaves;
    // Redirect reads _hint and _hasWaves, so both have to be set by now.
    Redirect(bomb.GetDirection());
    InitLayer(FieldViewUtils::Layers::Base + 1);
    if (Engine::Node* node = _skeletonWavesAnimation.Get()) node->SetActive(hasWaves);
    if (Engine::Node* node = _skeletonMatchWavesAnimation.Get()) node->SetActive(hasWaves);
}

float BombView::Alpha() const { return PieceArt::AlphaOf(Main()); }

void BombView::SetAlpha(float alpha) {
    for (auto* skeleton : {Main(), Waves(), Match(), MatchWaves()})
        if (skeleton != nullptr) skeleton->SetAlpha(alpha);
}

int BombView::Layer() const { return PieceArt::OrderOf(Main()); }

void BombView::SetLayer(int layer) {
    // Only the main skeleton changes here; the explosion, waves and light keep the fixed orders
    // from InitLayer.
    if (auto* main = Main()) main->SetSortingOrder(layer);
}

void BombView::InitLayer(int layer) {
    BaseElementView::InitLayer(layer);
    if (auto* match = Match()) match->SetSortingOrder(FieldViewUtils::Layers::Animation);
    if (auto* waves = Waves()) waves->SetSortingOrder(FieldViewUtils::Layers::Waves);
    if (auto* light = Light()) light->SetSortingOrder(LightOrder);
}

void BombView::Install(bool withAnimation) {
    BaseElementView::Install(withAnimation);
    PlaySound(SpawnSoundId);
}

void BombView::SpawnElement(bool withNestedAnimation, Action onComplete) {
    (void)withNestedAnimation;
    // The held callback also puts the layer back, so a spawn that ends through it doesn't leave
    // the piece on the Animation layer.
    const std::uint64_t id = Hold([this, onComplete] {
        if (!Decorated()) SetLayer(FieldViewUtils::Layers::Base + 1);
        if (onComplete) onComplete();
    });
    if (StartRoutine(SpawnRoutine(id, onComplete)).IsValid()) return;
    if (Release(id) && onComplete) onComplete();
}

Engine::Routine BombView::SpawnRoutine(std::uint64_t id, Action onComplete) {
    // The piece is raised for one fixed step only. A decorated piece keeps its layer throughout.
    if (!Decorated()) SetLayer(FieldViewUtils::Layers::Animation);
    co_await Engine::WaitFixedStep{};
    if (!Decorated()) SetLayer(FieldViewUtils::Layers::Base + 1);
    if (Release(id) && onComplete) onComplete();
}

void BombView::Redirect(ElementDirection direction) {
    PieceArt::Redirect(Main(), Resources(), direction, _skeletonAnimationDown, _skeletonAnimationLeft,
                       _skeletonAnimationUp, _skeletonAnimationRight);
    if (auto* match = Match()) match->Initialize(true);
    if (_hasWaves) {
        PieceArt::Redirect(Waves(), Resources(), direction, _skeletonWavesAnimationDown, _skeletonWavesAnimationLeft,
                           _skeletonWavesAnimationUp, _skeletonWavesAnimationRight);
        if (auto* matchWaves = MatchWaves()) matchWaves->Initialize(true);
    }
    PositionLight(direction);
    // Applied on each turn, after the skeletons have been set up again, so a hint stays at half
    // alpha.
    if (_hint) SetAlpha(0.5F);
}

// Positions are set, not added, so repeated turns don't pile up. The light sits 0.4 from the
// centre on the side the piece faces; any direction but Left, Right and Up counts as Down.
void BombView::PositionLight(ElementDirection direction) {
    Engine::Node* light = LightTransform();
    if (light == nullptr) return;
    switch (direction) {
        case ElementDirection::Left:
            light->SetLocalPosition({-0.4F, 0, 0});
            light->SetLocalRotation(90);
            break;
        case ElementDirection::Right:
            light->SetLocalPosition({0.4F, 0, 0});
            light->SetLocalRotation(90);
            break;
        case ElementDirection::Up:
            light->SetLocalPosition({0, 0.4F, 0});
            light->SetLocalRotation(0);
            break;
        default:
            light->SetLocalPosition({0, -0.4F, 0});
            light->SetLocalRotation(0);
            break;
    }
}

void BombView::StartMove() {
    if (const auto* main = Main()) {
        const std::string& current = main->AnimationName();
        // A piece already moving or leaving is left alone, so repeated calls neither restart the
        // loop nor cut off the exit.
        if (current == MoveStartAnimationName || current == MovingAnimationName || current == DisappearAnimationName)
            return;
    }
    PieceArt::SetLooping(Main(), MovingAnimationName);
    if (_hasWaves) PieceArt::SetLooping(Waves(), MovingAnimationName);
}

void BombView::Disappear(float velocity) {
    auto exit = [velocity](Skeleton::SkeletonAnimation* skeleton) {
        if (auto entry = PieceArt::PlayOnce(skeleton, DisappearAnimationName, 1)) {
            // The exit keeps pace with the piece: a velocity equal to DisappearVelocityFactor
            // plays at normal speed, twice that at double speed.
            entry->SetTimeScale(velocity / DisappearVelocityFactor);
            entry->SetTrackTime(DisappearAnimStartTime);
        }
    };
    exit(Main());
    if (_hasWaves) exit(Waves());
}

void BombView::RemoveBombElement(const Bomb& bomb, const std::vector<Render::Vector2Int>& slots,
                                 std::function<void(int)> onWaveExplode, Action onComplete) {
    (void)bomb;
    (void)slots;
    // A hint goes straight to onComplete and Dispose, without onWaveExplode. A routine that can't
    // start ends the same way, after its hold is released.
    if (!_hint) {
        const std::uint64_t id = Hold([onComplete] {
            if (onComplete) onComplete();
        });
        if (StartRoutine(ExplosionRoutine(id, std::move(onWaveExplode), onComplete)).IsValid()) return;
        Release(id);
    }
    if (onComplete) onComplete();
    Dispose();
}

void BombView::FlashLight() {
    Render::SpriteRenderer* light = Light();
    if (light == nullptr) return;
    light->SetAlpha(0);
    // The tween callbacks check this Ref each time, so they do nothing once the light is gone.
    Engine::Ref<Render::SpriteRenderer> handle(light);
    auto get = [handle] { return handle.Get() != nullptr ? handle.Get()->Alpha() : 0.0F; };
    auto set = [handle](float alpha) {
        if (auto* each = handle.Get()) each->SetAlpha(alpha);
    };
    // Up to full in 0.2 seconds, then down in 0.15, so the flash lasts 0.35 seconds.
    Tween::To(get, set, 1.0F, 0.2).SetEase(Tween::Ease::InQuint).SetTarget(*light).OnComplete([get, set, handle] {
        if (auto* each = handle.Get()) Tween::To(get, set, 0.0F, 0.15).SetTarget(*each);
    });
}

// The arguments are taken by value because the routine is suspended at its waits and can outlive
// the caller's locals.
Engine::Routine BombView::ExplosionRoutine(std::uint64_t id, std::function<void(int)> onWaveExplode,
                                           Action onComplete) {
    auto finish = PieceArt::PlayOnce(Main(), MoveFinishAnimationName);
    if (_hasWaves) PieceArt::PlayOnce(Waves(), MoveFinishAnimationName);
    if (finish) co_await Skeleton::WaitForAnimationComplete(finish);
    PlaySound(ExplodeSoundId);
    PieceArt::PlayOnce(Main(), DestroyAnimationName);
    if (_hasWaves) PieceArt::PlayOnce(MatchWaves(), DestroyAnimationName);
    FlashLight();
    auto blast = PieceArt::PlayOnce(Match(), DestroyAnimationName);
    // Called as the blast starts, so the board can react while the explosion is still playing;
    // onComplete waits for its end.
    if (onWaveExplode) onWaveExplode(0);
    if (blast) co_await Skeleton::WaitForAnimationComplete(blast);
    SetLayer(0);
    if (Release(id) && onComplete) onComplete();
    Dispose();
}

void BombView::DisappearBombElement(const Bomb& bomb, Action onComplete) {
    (void)bomb;
    const std::uint64_t id = Hold([onComplete] {
        if (onComplete) onComplete();
    });
    if (StartRoutine(DisappearRoutine(id, onComplete)).IsValid()) return;
    if (Release(id) && onComplete) onComplete();
    Dispose();
}

Engine::Routine BombView::DisappearRoutine(std::uint64_t id, Action onComplete) {
    co_await Engine::WaitFrame{};
    if (Release(id) && onComplete) onComplete();
    Dispose();
}

void BombView::OnReturnedToPool() {
    BaseElementView::OnReturnedToPool();
    auto reset = [](Skeleton::SkeletonAnimation* skeleton) {
        if (skeleton == nullptr) return;
        // A pooled view is used again, so running animations and the last pose are cleared. Waves
        // are reset only if this use had them, so _hasWaves must still hold its value here.
        skeleton->State().ClearTracks();
        skeleton->SetToSetupPose();
    };
    reset(Main());
    reset(Match());
    if (_hasWaves) {
        reset(Waves());
        reset(MatchWaves());
    }
    // A flash cut short would otherwise leave the light lit for the next use.
    if (auto* light = Light()) light->SetAlpha(0);
}

}  // namespace Tidewell::Game
