/*
 * Drives a joker's main skeleton, its optional wave skeleton and the wake behind it through spawn,
 * movement and removal. Initialize stores _hasWaves and _hint, which the later methods read to
 * decide whether waves and wake take part and whether the piece is a hint. The wake stays
 * collapsed to zero width until StartMove opens it, and TrailRoutine then feeds it the speed
 * inherited from the base view on each fixed step. Removal runs as a routine that ends by
 * reporting completion and disposing the view, and OnReturnedToPool readies the skeletons and the
 * strip for another use.
 */
#include "board_view/Pieces/JokerView.h"

#include "board/Elements/Pieces/Joker.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/PieceArt.h"
#include "platform/skeleton/WaitForAnimationComplete.h"
#include "platform/ui/ComponentRegistry.h"

#include <limits>

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<JokerView> registration;

// The trail sprite's pixels per world unit.
constexpr float TrailPixelsPerUnit = 120;

}  // namespace

// Both fallbacks meet here: an empty colour skips the lookup, and a null from ColorSkin is
// replaced. The results are string literals, so callers may keep the pointer.
const char* JokerView::SkinOf(std::optional<ElementColor> color) {
    const char* skin = color ? PieceArt::ColorSkin(*color) : nullptr;
    return skin != nullptr ? skin : "default";
}

void JokerView::Awake() {
    BaseElementView::Awake();
    // Null data makes a component without a skeleton; Redirect supplies the data once the
    // direction is known. A node reference that is not set leaves _main or _waves null, which the
    // other methods allow for.
    if (Engine::Node* node = _skeletonAnimation.Get()) _main = PieceArt::SkeletonOn(*node, nullptr);
    if (Engine::Node* node = _skeletonWavesAnimation.Get()) _waves = PieceArt::SkeletonOn(*node, nullptr);
}

void JokerView::Initialize(const Joker& joker, bool hasWaves) {
    // Both flags must be set before the calls below: Redirect reads them to choose the waves and
    // the hint's alpha, and InitLayer reads _hasWaves.
    _hasWaves = hasWaves;
    _hint = joker.Hint;
    if (hasWaves) AddTrail(joker.GetDirection());
    Redirect(joker.GetDirection());
    if (auto* main = Main()) main->SetInitialSkinName("red");
    if (Engine::Node* node = _skeletonWavesAnimation.Get()) node->SetActive(hasWaves);
    InitLayer(FieldViewUtils::Layers::Base + 1);
}

void JokerView::AddTrail(ElementDirection direction) {
    (void)direction;
    JokerTrailView* trail = Trail();
    Render::SpritePtr sprite = PieceArt::Sprite(_trailSprite);
    if (trail == nullptr) return;
    // Pixels become world units: a 240 by 480 sprite gives a strip 2 wide and 4 long, and the rect
    // starts at x -1 so that it is centred on the wake's node. Without a sprite the strip has no
    // size.
    const Render::Vector2 size = sprite ? sprite->PixelSize() * (1 / TrailPixelsPerUnit) : Render::Vector2{};
    const Render::Rect rect{-size.x / 2, 0, size.x, size.y};
    const Render::Vector2 pixels = sprite ? sprite->PixelSize() : Render::Vector2{};
    trail->DrawSprite(sprite, rect, {0, 0, pixels.x, pixels.y}, TrailOrder);
    trail->UpdateMesh();
}

// Hides the wake by scaling its width to nothing while the node stays active; StartMove restores
// the full scale.
void JokerView::CollapseTrail() {
    if (Engine::Node* wake = TrailTransform()) wake->SetLocalScale({0, 1, 0});
}

// The strip is built along its node's +y, so unrotated it points up, behind a joker heading down.
// The other cases turn it against their own direction and shift it a quarter unit the same way. An
// unlisted direction keeps the last placement, but the wake is still collapsed.
void JokerView::PositionTrail(ElementDirection direction) {
    Engine::Node* wake = TrailTransform();
    if (wake == nullptr) return;
    switch (direction) {
        case ElementDirection::Down:
            wake->SetLocalPosition({0, 0.25F, 0});
            wake->SetLocalRotation(0);
            break;
        case ElementDirection::Left:
            wake->SetLocalPosition({0.25F, 0, 0});
            wake->SetLocalRotation(-90);
            break;
        case ElementDirection::Up:
            wake->SetLocalPosition({0, -0.25F, 0});
            wake->SetLocalRotation(180);
            break;
        case ElementDirection::Right:
            wake->SetLocalPosition({-0.25F, 0, 0});
            wake->SetLocalRotation(90);
            break;
        default:
            break;
    }
    CollapseTrail();
}

float JokerView::Alpha() const { return PieceArt::AlphaOf(Main()); }

void JokerView::SetAlpha(float alpha) {
    if (auto* main = Main()) main->SetAlpha(alpha);
    if (auto* waves = Waves()) waves->SetAlpha(alpha);
}

int JokerView::Layer() const { return PieceArt::OrderOf(Main()); }

// Moves the main skeleton alone: the waves get their fixed order in InitLayer, and the strip is
// drawn at TrailOrder.
void JokerView::SetLayer(int layer) {
    if (auto* main = Main()) main->SetSortingOrder(layer);
}

void JokerView::InitLayer(int layer) {
    BaseElementView::InitLayer(layer);
    if (auto* waves = Waves()) waves->SetSortingOrder(FieldViewUtils::Layers::Waves);
    // One above the joker's own layer, kept for TrailParticleOrder(); Initialize passes Base + 1,
    // which makes it Base + 2.
    if (_hasWaves) _trailParticleOrder = layer + 1;
}

void JokerView::Install(bool withAnimation) {
    BaseElementView::Install(withAnimation);
    PlaySound(SpawnSoundId);
}

void JokerView::SpawnElement(bool withNestedAnimation, Action onComplete) {
    (void)withNestedAnimation;
    PlaySound(SpawnSoundId);
    // Completion is reported before this call returns, so the caller must be ready for the
    // callback by then.
    if (onComplete) onComplete();
}

void JokerView::Redirect(ElementDirection direction) {
    PieceArt::Redirect(Main(), Resources(), direction, _skeletonAnimationDown, _skeletonAnimationLeft,
                       _skeletonAnimationUp, _skeletonAnimationRight);
    if (_hasWaves) {
        PieceArt::Redirect(Waves(), Resources(), direction, _skeletonWavesAnimationDown, _skeletonWavesAnimationLeft,
                           _skeletonWavesAnimationUp, _skeletonWavesAnimationRight);
        PositionTrail(direction);
    }
    // Comes after the rebuilds so that the half alpha is set on the skeletons in their new form,
    // the waves included.
    if (_hint) SetAlpha(0.5F);
}

void JokerView::StartMove() {
    if (const auto* main = Main()) {
        const std::string& current = main->AnimationName();
        // A joker already in its moving loop keeps it, since setting the clip again would restart
        // it from the beginning. The early return also leaves the wake's scale and particles as
        // they are.
        if (current == MovingAnimationName || current == DisappearAnimationName) return;
    }
    PieceArt::SetLooping(Main(), MovingAnimationName);
    if (_hasWaves) {
        PieceArt::SetLooping(Waves(), MovingAnimationName);
        if (Engine::Node* wake = TrailTransform()) wake->SetLocalScale(Engine::Vector3::One());
        if (ParticleSystem* particles = TrailParticles()) particles->Play();
    }
}

void JokerView::StopMove(ElementDirection direction, Action onComplete) {
    PieceArt::PlayOnce(Main(), MoveFinishAnimationName);
    if (_hasWaves) PieceArt::PlayOnce(Waves(), MoveFinishAnimationName);
    // The callback is handed on to the base view; this override never calls it itself.
    BaseElementView::StopMove(direction, std::move(onComplete));
}

void JokerView::MoveToPointWithAcceleration(Render::Vector2 target, Action onComplete) {
    BaseElementView::MoveToPointWithAcceleration(target, std::move(onComplete));
    if (!_hasWaves) return;
    // One routine at a time may update the strip. An old one left running would also clear
    // TrailUpdateRoutine at its end and so lose the handle of the new one.
    if (TrailUpdateRoutine.IsValid()) StopRoutine(TrailUpdateRoutine);
    TrailUpdateRoutine = StartRoutine(TrailRoutine());
}

Engine::Routine JokerView::TrailRoutine() {
    // The bound is the smallest positive float, so in effect the loop runs until the speed reaches
    // zero. The wake is looked up again on each step, and a missing one skips the update without
    // ending the loop.
    while (Velocity > std::numeric_limits<float>::denorm_min()) {
        if (JokerTrailView* trail = Trail()) trail->UpdateMovement(Velocity, Settings().MaxVelocity);
        co_await Engine::WaitFixedStep{};
    }
    TrailUpdateRoutine = {};
}

void JokerView::Disappear(float velocity) {
    if (_hasWaves) CollapseTrail();
    auto exit = [velocity](Skeleton::SkeletonAnimation* skeleton) {
        // Track 1 leaves the clip on track 0 in place. The playback rate follows the given speed,
        // so twice the velocity plays the exit twice as fast; a missing skeleton yields no entry
        // and is skipped.
        if (auto entry = PieceArt::PlayOnce(skeleton, DisappearAnimationName, 1)) {
            entry->SetTimeScale(velocity / DisappearVelocityFactor);
            entry->SetTrackTime(DisappearAnimStartTime);
        }
    };
    exit(Main());
    if (_hasWaves) exit(Waves());
}

void JokerView::RemoveJokerElement(const Joker& joker, std::optional<ElementColor> color, bool ignoreDestroyAinmation,
                                   Action onComplete) {
    (void)joker;
    // A hint skips the routine and goes straight to the callback and Dispose. Any other joker does
    // the same if the routine does not start, after releasing its hold.
    if (!_hint) {
        const std::uint64_t id = Hold([onComplete] {
            if (onComplete) onComplete();
        });
        if (StartRoutine(RemovalRoutine(id, color, ignoreDestroyAinmation, onComplete)).IsValid()) return;
        Release(id);
    }
    if (onComplete) onComplete();
    Dispose();
}

// Takes its arguments by value because a coroutine outlives the call that started it; the joker
// reference is deliberately not passed in.
Engine::Routine JokerView::RemovalRoutine(std::uint64_t id, std::optional<ElementColor> color,
                                          bool ignoreDestroyAinmation, Action onComplete) {
    if (ignoreDestroyAinmation) {
        co_await Engine::WaitFrame{};
    } else {
        if (_hasWaves)
            if (ParticleSystem* particles = TrailParticles()) particles->Stop();
        PlaySound(ExplodeSoundId);
        std::shared_ptr<Skeleton::TrackEntry> entry;
        if (auto* main = Main()) {
            // The skin is chosen before the rebuild, which builds the skeleton with it, and
            // "destroy" starts only afterwards, on the rebuilt skeleton.
            main->State().ClearTracks();
            main->SetInitialSkinName(SkinOf(color));
            main->Initialize(true);
            entry = PieceArt::PlayOnce(main, DestroyAnimationName);
        }
        if (_hasWaves && Waves() != nullptr && Waves()->AnimationName() == MovingAnimationName)
            PieceArt::PlayOnce(Waves(), MoveFinishAnimationName);
        // Only the main skeleton's clip is waited for; without one there is no entry and the
        // routine goes straight on to completion.
        if (entry) co_await Skeleton::WaitForAnimationComplete(entry);
    }
    // The callback runs only if the hold was still there to release, and before Dispose gives up
    // the view.
    if (Release(id) && onComplete) onComplete();
    Dispose();
}

void JokerView::OnReturnedToPool() {
    BaseElementView::OnReturnedToPool();
    TrailUpdateRoutine = {};
    GetNode().SetLocalScale(Engine::Vector3::One());
    if (auto* main = Main()) {
        main->State().ClearTracks();
        main->SetToSetupPose();
    }
    if (_hasWaves) {
        // Without this _offset would still equal the quad count, and the next AddTrail would leave
        // the old geometry in place. _hasWaves still describes the use that has just ended;
        // Initialize sets it anew.
        if (JokerTrailView* trail = Trail()) trail->Reset();
        if (auto* waves = Waves()) {
            waves->State().ClearTracks();
            waves->SetToSetupPose();
        }
    }
}

}  // namespace Tidewell::Game
