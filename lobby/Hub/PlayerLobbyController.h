#pragma once
// The player's avatar in the hub: a tap walks it in a straight line to the tapped point, playing "run"
// and the looped "Move" sound, mirrored to face the way it goes; it stops in "idle" at the point or as
// soon as its body touches another one (a character). It walks by placing its body along the way, so
// the physics world finds the contact. Without a skeleton set in the layout it makes one from
// `_skeletonName` when it is injected. `_nameplate`, a child whose text would turn upside down under the
// mirrored avatar, is turned back so it always reads left to right.
#include <memory>
#include <string>

#include "core/Audio/IAudioPlayer.h"
#include "core/Player/PlayerController.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Resources.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Vector2.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Handle.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell::Meta {

class PlayerLobbyController : public PlayerController, public Inject::IInjectable {
public:
    static constexpr const char* MoveSoundId = "Move";
    static constexpr const char* RunAnimationName = "run";
    static constexpr const char* IdleAnimationName = "idle";

    INJECT_METHOD(Inject::Optional<Audio::IAudioPlayer> audioPlayer, Inject::Optional<Engine::Resources> resources) {
        _audioPlayer = std::move(audioPlayer);
        _resources = std::move(resources);
    }
    void InjectFrom(Inject::Container& container) override;

    // Walks to a point of the world.
    void Move(Render::Vector2 newPosition);

    bool IsMoving() const { return _isMove; }
    Skeleton::SkeletonAnimation* Animation() const { return _skeletonAnimation.Get(); }
    Physics::Rigidbody2D* Body() const { return _rigidbody.Get(); }

    JSON_FIELDS(_lobbySpeed, _rigidbody, _skeletonAnimation, _skeletonName, _nameplate)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMoveComplete();
    void OnContact();
    void PlayLooped(const char* animation);
    void StopMoveSound();

    float _lobbySpeed = 3;
    UI::ComponentRef<Physics::Rigidbody2D> _rigidbody;
    UI::ComponentRef<Skeleton::SkeletonAnimation> _skeletonAnimation;
    std::string _skeletonName;
    UI::ComponentRef<Engine::Node> _nameplate;
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    std::shared_ptr<Engine::Resources> _resources;

    bool _isMove = false;
    int _moveSound = 0;
    Tween::Handle _moveTween;
    UI::RectTransform* _rectTransform = nullptr;
    float _startScaleX = 1;
    Engine::ConnectionSet _contacts;
};

}  // namespace Tidewell::Meta
