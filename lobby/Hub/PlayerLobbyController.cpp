/*
 * Walks the avatar by a tween that moves its physics body, with animation, sound and facing set at
 * the start of each walk. A walk ends by arrival, by contact or by a new Move, and all three pass
 * through OnMoveComplete, which restores idle and silences the loop.
 */
#include "lobby/Hub/PlayerLobbyController.h"

#include <cmath>

#include "platform/engine/Node.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/Collider2D.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<PlayerLobbyController> registration;
}  // namespace

void PlayerLobbyController::Awake() {
    _rectTransform = &UI::RectTransform::Ensure(GetNode());
    // Kept before any walk mirrors the node; Move derives both facings from it, so repeated turns
    // cannot build up.
    _startScaleX = GetNode().LocalScale().x;
    // Any of its own shapes meeting another body is a contact of the avatar.
    for (Physics::Collider2D* collider : GetNode().GetComponents<Physics::Collider2D>()) {
        _contacts.Add(collider->CollisionEntered.Add([this](Physics::Collider2D&) { OnContact(); }));
    }
}

void PlayerLobbyController::InjectFrom(Inject::Container& container) {
    container.Inject(*this);
    // Injection must come first, as it supplies _resources. A skeleton already set, by the layout
    // or by an earlier injection, is kept, so no second one is made.
    if (_skeletonAnimation || _skeletonName.empty() || !_resources) return;
    Skeleton::SkeletonDataResult data = Skeleton::SkeletonJson::Load(*_resources, _skeletonName);
    if (!data) return;  // logged by the reader
    Engine::Node& view = UI::RectTransform::CreateChild(GetNode(), "View").GetNode();
    auto& animation = view.AddComponent<Skeleton::SkeletonAnimation>(data.Data);
    animation.Initialize(true);
    animation.State().SetAnimation(0, IdleAnimationName, true);
    _skeletonAnimation.Set(&animation);
}

void PlayerLobbyController::OnDestroy() {
    _contacts.Clear();
    // The completion callback captures this object, so the tween must not outlive it.
    _moveTween.Kill();
}

void PlayerLobbyController::Move(Render::Vector2 newPosition) {
    // The old walk is ended fully before the new one starts, otherwise two tweens would pull the
    // same body and the first sound's id would be overwritten while it still plays.
    if (_isMove) {
        _moveTween.Kill();
        OnMoveComplete();
        StopMoveSound();
        _isMove = false;
    }
    if (_audioPlayer) _moveSound = _audioPlayer->Play(MoveSoundId, true, false);
    _isMove = true;
    PlayLooped(RunAnimationName);

    Engine::Node& node = GetNode();
    const Engine::Vector3 scale = node.LocalScale();
    const bool right = node.WorldPosition().x < newPosition.x;
    // The unmirrored figure faces left. With a start scale of 1, going from x 2 to x 5 gives -1;
    // going left, or straight up or down, gives 1.
    node.SetLocalScale({right ? -_startScaleX : _startScaleX, scale.y, scale.z});
    if (Engine::Node* plate = _nameplate.Get()) {
        const Engine::Vector3 plateScale = plate->LocalScale();
        // Read after the node has been turned, so it includes the new mirroring. Under a node at
        // -1, a plate of 0.5 becomes -0.5, and the two signs cancel.
        const float upright = node.LossyScale().x < 0 ? -std::abs(plateScale.x) : std::abs(plateScale.x);
        plate->SetLocalScale({upright, plateScale.y, plateScale.z});
    }

    Physics::Rigidbody2D* body = _rigidbody.Get();
    // With no body to move, the walk ends at once, though the avatar has already turned.
    if (body == nullptr) {
        OnMoveComplete();
        return;
    }
    const Render::Vector2 from = body->Position();
    const float distance = std::hypot(newPosition.x - from.x, newPosition.y - from.y);
    // A scene that gives no speed gets a walk that ends at once rather than a division by zero.
    const double seconds = _lobbySpeed > 0 ? distance / _lobbySpeed : 0;
    // The tween reaches the body through a reference it tests on each use, so a body destroyed
    // midway is skipped.
    Engine::Ref<Physics::Rigidbody2D> target(body);
    _moveTween = Tween::To(
                     [target] {
                         const Physics::Rigidbody2D* rigidbody = target.Get();
                         const Render::Vector2 at = rigidbody != nullptr ? rigidbody->Position() : Render::Vector2{};
                         return Engine::Vector3{at.x, at.y, 0};
                     },
                     [target](Engine::Vector3 at) {
                         if (Physics::Rigidbody2D* rigidbody = target.Get()) rigidbody->MovePosition({at.x, at.y});
                     },
                     Engine::Vector3{newPosition.x, newPosition.y, 0}, seconds)
                     .SetEase(Tween::Ease::Linear)
                     .SetTarget(*body)
                     .OnComplete([this] { OnMoveComplete(); });
}

void PlayerLobbyController::OnMoveComplete() {
    _isMove = false;
    PlayLooped(IdleAnimationName);
    StopMoveSound();
}

void PlayerLobbyController::OnContact() {
    // A contact while standing still has no walk to end and only reasserts idle and silence.
    if (_moveTween.IsActive()) {
        _moveTween.Kill();
        OnMoveComplete();
    }
    PlayLooped(IdleAnimationName);
    StopMoveSound();
}

void PlayerLobbyController::PlayLooped(const char* animation) {
    if (Skeleton::SkeletonAnimation* skeleton = _skeletonAnimation.Get())
        skeleton->State().SetAnimation(0, animation, true);
}

// By the id of the loop this avatar started: a stop by name may meet an instance just stopped and not
// yet cleared, and leave the new loop running.
void PlayerLobbyController::StopMoveSound() {
    if (_audioPlayer && _moveSound > 0) _audioPlayer->Stop(_moveSound);
    // Zero marks that no loop is running, which makes repeated stops harmless.
    _moveSound = 0;
}

}  // namespace Tidewell::Meta
