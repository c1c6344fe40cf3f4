/*
 * Moves and wobbles a board piece view and keeps track of the completions it owes. Falls and swaps
 * run as routines, and each first stores a fallback through Hold. Whichever comes first, the
 * routine's end or FlushHeld, takes that record, so the other finds nothing left to answer.
 * Impulses feed _bodyVelocity, which FixedUpdate turns into a spring swing of the body child,
 * apart from the node's own motion. StopMove links the two by turning fall speed into an impulse.
 */
#include "board_view/BaseElementView.h"

#include "board_view/FieldViewUtils.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tidewell::Game {

namespace {

// Fall physics when no settings are given: everything at 0.
const GameSettings noSettings;

// The moves loop until the squared distance is no larger than this, in effect until it is 0.
// MoveTowards makes that reachable by returning the exact target on its last step.
constexpr float SmallestPositive = std::numeric_limits<float>::denorm_min();

float Dt() { return static_cast<float>(Engine::Time::FixedDeltaTime()); }

float SqrDistance(Engine::Vector3 a, Engine::Vector3 b) {
    const Engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// Steps by maxDelta without overshooting: from 0 to 10 with maxDelta 4 it gives 4, 8, then 10, as
// the remaining 2 is within reach. Equal points return early, which also avoids dividing by a zero
// length.
Engine::Vector3 MoveTowards(Engine::Vector3 from, Engine::Vector3 to, float maxDelta) {
    const Engine::Vector3 d = to - from;
    const float sqr = d.x * d.x + d.y * d.y + d.z * d.z;
    if (sqr == 0 || (maxDelta >= 0 && sqr <= maxDelta * maxDelta)) return to;
    const float length = std::sqrt(sqr);
    return from + d * (maxDelta / length);
}

Engine::Vector3 DirectionVector(ElementDirection direction) {
    switch (direction) {
        case ElementDirection::Up:
            return {0, 1, 0};
        case ElementDirection::Down:
            return {0, -1, 0};
        case ElementDirection::Left:
            return {-1, 0, 0};
        default:
            return {1, 0, 0};
    }
}

}  // namespace

const GameSettings& BaseElementView::Settings() const { return _settings ? *_settings : noSettings; }

void BaseElementView::Awake() {
    // Without a body in the template the view itself wobbles; nothing then hangs apart from it.
    if (_bodyTransform.Get() == nullptr) _bodyTransform.Set(&GetNode());
}

void BaseElementView::PlaySound(const char* soundId) const {
    if (_audioPlayer) _audioPlayer->Play(soundId, false, false);
}

void BaseElementView::FixedUpdate() {
    Engine::Node* body = _bodyTransform.Get();
    // When Awake has made the view its own body the spring is skipped, as it would pull the whole
    // piece towards its parent's origin.
    if (body != nullptr && body != &GetNode()) {
        const float dt = Dt();
        const Engine::Vector3 offset = body->LocalPosition();
        const Engine::Vector3 force = offset * -_springStiffness - _bodyVelocity * _springDamping;
        // The velocity is updated before the offset uses it. From rest at offset 1, with stiffness
        // 500, mass 1 and dt 0.02, the force is -500, the velocity becomes -10 and the offset 0.8.
        _bodyVelocity += force * (dt / EffectiveMass());
        body->SetLocalPosition(offset + _bodyVelocity * dt);
    }
    // Leftover fall speed halves on each fixed step once StopMove has cleared _moving. Between
    // chained falls _moving stays set, so the speed carries over.
    if (!_moving && Velocity > 0) Velocity *= 0.5F;
}

void BaseElementView::AddImpulse(Engine::Vector3 impulse) { _bodyVelocity += impulse * (1 / EffectiveMass()); }

void BaseElementView::StopMove(ElementDirection direction, Action onComplete) {
    _moving = false;
    _braking = false;
    // AddImpulse divides by the same mass, so the body gains Velocity times BounceCoeff whatever
    // the piece weighs: 400 at 0.1 gives 40.
    AddImpulse(DirectionVector(direction) * (EffectiveMass() * Velocity * Settings().BounceCoeff));
    if (onComplete) onComplete();
}

void BaseElementView::Bump(ElementDirection direction) {
    AddImpulse(DirectionVector(direction) * (EffectiveMass() * _bumpVelocity * Settings().BounceCoeff));
}

void BaseElementView::Brake(int brakingCells) {
    if (_braking) return;
    // Slow pieces do not brake: with a MaxVelocity of 400 the call is ignored below 300.
    if (0.75 * static_cast<double>(Settings().MaxVelocity) > static_cast<double>(Velocity)) return;
    _braking = true;
    const float min = Settings().MinVelocity;
    _brakingDeceleration =
        (min * min - Velocity * Velocity) / (2 * BrakingCellDistance * static_cast<float>(brakingCells));
}

void BaseElementView::Accelerate() {
    if (!_braking) return;
    _brakingDeceleration = 0;
    _braking = false;
}

void BaseElementView::MatchMass(float massToMatch) {
    if (_matchingMass) return;
    _massToMatch = massToMatch;
    _matchingMass = true;
}

void BaseElementView::MoveToPointWithAcceleration(Render::Vector2 target, Action onComplete) {
    if (MoveToPointWithAccelerationRoutine.IsValid()) {
        StopRoutine(MoveToPointWithAccelerationRoutine);
        MoveToPointWithAccelerationRoutine = {};
    }
    // Drops the replaced fall's record without running it, so a later flush cannot put the piece
    // on the old target.
    if (_fallHeld != 0) Release(_fallHeld);
    _fallHeld = 0;
    Engine::Node& node = GetNode();
    const Engine::Vector3 to{target.x, target.y, node.LocalPosition().z};
    const std::uint64_t id = Hold([this, &node, to, onComplete] {
        node.SetLocalPosition(to);
        _fallHeld = 0;
        MoveToPointWithAccelerationRoutine = {};
        if (onComplete) onComplete();
    });
    _fallHeld = id;
    // A fall that starts on its target ends inside this call. Its id is then gone, so the Release
    // below would answer false and onComplete is not run twice.
    MoveToPointWithAccelerationRoutine = StartRoutine(FallRoutine(id, to, onComplete));
    // Refused on a hidden view: it lands at once.
    if (!MoveToPointWithAccelerationRoutine.IsValid() && Release(id)) {
        node.SetLocalPosition(to);
        _moving = true;
        _fallHeld = 0;
        if (onComplete) onComplete();
    }
}

Engine::Routine BaseElementView::FallRoutine(std::uint64_t id, Engine::Vector3 target, Action onComplete) {
    _moving = true;
    Engine::Node& node = GetNode();
    float sqr = SqrDistance(node.LocalPosition(), target);
    while (sqr > SmallestPositive) {
        const GameSettings& settings = Settings();
        if (_braking) {
            Velocity = std::max(settings.MinVelocity, Velocity + _brakingDeceleration);
        } else {
            Velocity = std::min(settings.MaxVelocity, Velocity + EffectiveMass() * settings.Gravity * Dt());
        }
        node.SetLocalPosition(MoveTowards(node.LocalPosition(), target, Velocity * Dt()));
        sqr = SqrDistance(node.LocalPosition(), target);
        co_await Engine::WaitFixedStep{};
    }
    node.SetLocalPosition(target);
    // Cleared before onComplete runs, because that call may start the next fall, which stores its
    // own handle and id here.
    MoveToPointWithAccelerationRoutine = {};
    _fallHeld = 0;
    if (Release(id) && onComplete) onComplete();
}

void BaseElementView::MoveToPointWithVelocity(Render::Vector2 target, float velocity, Action onComplete,
                                              bool firstElement) {
    Engine::Node& node = GetNode();
    const int layer = Layer();
    const Engine::Vector3 startScale = node.LocalScale();
    const Engine::Vector3 to{target.x, target.y, node.LocalPosition().z};
    const std::uint64_t id = Hold([this, &node, to, startScale, layer, onComplete] {
        node.SetLocalPosition(to);
        node.SetLocalScale(startScale);
        SetLayer(layer);
        _moving = true;
        if (onComplete) onComplete();
    });
    const Engine::RoutineHandle handle =
        StartRoutine(SwapRoutine(id, to, velocity, startScale, layer, firstElement, onComplete));
    if (!handle.IsValid() && Release(id)) {
        node.SetLocalPosition(to);
        _moving = true;
        if (onComplete) onComplete();
    }
}

Engine::Routine BaseElementView::SwapRoutine(std::uint64_t id, Engine::Vector3 target, float velocity,
                                             Engine::Vector3 startScale, int layer, bool firstElement,
                                             Action onComplete) {
    _moving = true;
    if (firstElement) SetLayer(ElementLayer + FieldViewUtils::Layers::MaxLayerStep);
    Engine::Node& node = GetNode();
    const float startDistance = std::sqrt(SqrDistance(node.LocalPosition(), target));
    float sqr = SqrDistance(node.LocalPosition(), target);
    while (sqr > SmallestPositive) {
        // The first element grows towards 1.3 and the other shrinks towards 0.7 while at least
        // half the way remains; then both head for 1. On a distance of 100 the turn comes once
        // less than 50 is left.
        const bool firstHalf = std::sqrt(sqr) >= startDistance / 2;
        const Engine::Vector3 scale =
            firstHalf ? Engine::Vector3::One() * (firstElement ? 1.3F : 0.7F) : Engine::Vector3::One();
        node.SetLocalPosition(MoveTowards(node.LocalPosition(), target, velocity * Dt()));
        node.SetLocalScale(MoveTowards(node.LocalScale(), scale, 2 * velocity * Dt()));
        sqr = SqrDistance(node.LocalPosition(), target);
        co_await Engine::WaitFixedStep{};
    }
    node.SetLocalPosition(target);
    node.SetLocalScale(startScale);
    SetLayer(layer);
    _moving = true;
    if (Release(id) && onComplete) onComplete();
}

// The sorting order is a sum of two stored parts, so either can change alone: layer 10 with offset
// 300 gives 310, and a later offset of 400 gives 410.
void BaseElementView::InitLayer(int layer) {
    ElementLayer = layer;
    SetLayer(layer + LayerOffset);
}

void BaseElementView::UpdateLayerOffset(int layerOffset) {
    LayerOffset = layerOffset;
    SetLayer(ElementLayer + layerOffset);
}

void BaseElementView::RemoveElement(bool ignoreDestroyAinmation, const RemoveElementOptions& options,
                                    Action onComplete) {
    (void)ignoreDestroyAinmation;
    (void)options;
    (void)onComplete;
}

void BaseElementView::Install(bool animatedReveal) {
    _isActive = true;
    Tween::KillTweensOf(GetNode());
    if (animatedReveal) PoseForReveal();
}

void BaseElementView::Reveal(bool isDecorated) {
    (void)isDecorated;
    PlaySound(AninmatedRevealSoundId);
}

void BaseElementView::SpawnElement(bool withNestedAnimation, Action onComplete) {
    (void)withNestedAnimation;
    if (onComplete) onComplete();
}

void BaseElementView::Init() {
    _moving = false;
    _braking = false;
    Velocity = 0;
    _bodyVelocity = Engine::Vector3::Zero();
    GetNode().SetLocalScale(Engine::Vector3::One());
}

void BaseElementView::Dispose() {
    if (_pool != nullptr) {
        // Despawn leads to OnReturnedToPool, which clears _pool, so the member is not to be relied
        // on after that call.
        IElementViewPool* pool = _pool;
        pool->Despawn(*this);
        return;
    }
    Engine::Destroy(GetNode());
}

void BaseElementView::Hide() {
    _isActive = false;
    GetNode().SetActive(false);
}

void BaseElementView::Show() {
    _isActive = true;
    GetNode().SetActive(true);
}

void BaseElementView::OnReturnedToPool() {
    // Stopping a routine does not run its completion, so the held ones are answered first.
    FlushHeld();
    _pool = nullptr;
    StopAllRoutines();
    MoveToPointWithAccelerationRoutine = {};
}

void BaseElementView::OnDisable() { FlushHeld(); }

void BaseElementView::OnDestroy() { FlushHeld(); }

void BaseElementView::RemoveAfterFixedStep(Action onComplete, const char* soundId) {
    SetLayer(FieldViewUtils::Layers::Animation);
    const std::uint64_t id = Hold([onComplete] {
        if (onComplete) onComplete();
    });
    if (StartRoutine(RemoveAfterFixedStepRoutine(id, soundId, onComplete)).IsValid()) return;
    if (Release(id) && onComplete) onComplete();
    Dispose();
}

// soundId is kept as a bare pointer across the wait, so its text must live at least that long, as
// a literal does.
Engine::Routine BaseElementView::RemoveAfterFixedStepRoutine(std::uint64_t id, const char* soundId, Action onComplete) {
    co_await Engine::WaitFixedStep{};
    if (soundId != nullptr) PlaySound(soundId);
    // The record is taken and answered before Dispose, so the flush that disposal brings cannot
    // answer a second time.
    if (Release(id) && onComplete) onComplete();
    Dispose();
}

std::uint64_t BaseElementView::Hold(Action finish) {
    // Ids start at 1, which leaves 0 free to mean no fall in _fallHeld.
    const std::uint64_t id = ++_nextHeld;
    _pending.push_back({id, std::move(finish)});
    return id;
}

bool BaseElementView::Release(std::uint64_t id) {
    auto it = std::find_if(_pending.begin(), _pending.end(), [id](const Held& held) { return held.id == id; });
    if (it == _pending.end()) return false;
    _pending.erase(it);
    return true;
}

void BaseElementView::FlushHeld() {
    // A finish may hand the view new work (the board answers at once): only what was held now is run.
    std::vector<Held> held;
    // Emptying _pending first makes Release fail for these ids while the finishes run, and keeps
    // the loop clear of Hold calls that grow _pending.
    held.swap(_pending);
    for (Held& each : held)
        if (each.finish) each.finish();
}

}  // namespace Tidewell::Game
