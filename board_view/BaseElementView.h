#pragma once
// The base of every board piece view. It gives each piece the same body: a spring-damper child
// (`_bodyTransform`, under which everything the view draws hangs) that wobbles after impulses, an
// accelerated fall from cell to cell with braking, a constant-speed swap move, a sorting order made of
// the view's element layer plus its cell's offset, and disposal. Concrete views override the virtual
// operations to play their animations and sounds; the field view calls them in response to the board's
// signals, and the board waits on the completions they are handed. The view never changes the model.
//
// Completions: every completion a view is handed is invoked exactly once. A routine that is cut short
// (the view is hidden, destroyed or returned to its pool mid-motion or mid-removal) finishes its work at
// once (a move lands on its target) and invokes its completion then. Two exceptions, on purpose: a new
// fall replaces a running one and drops the older completion (the board starts a fall step only once the
// previous one has reported), and the base RemoveElement takes no completion at all (views whose pieces
// are removed through it override it).
//
// Physics: the body integration and both moves advance once per fixed step (Engine::Time's fixed delta).
// The first step of a move runs inside the call.
#include "board/Elements/Base/ElementDirection.h"
#include "board/RemoveElementOptions.h"
#include "board_view/ViewPool.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Settings/GameSettings.h"
#include "core/Views/View.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/Vector3.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/render/Vector2.h"
#include "platform/ui/ComponentRef.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Tidewell::Game {

class IElement;
class BaseElementView;

// Where a pooled view goes back on Dispose: the pool calls the view's OnReturnedToPool.
using IElementViewPool = IViewPool<BaseElementView>;

class BaseElementView : public View, public Inject::Injectable<BaseElementView> {
public:
    using Action = std::function<void()>;

    // Turns a piece into its view; the element view factory decides the concrete view.
    class Factory {
    public:
        virtual ~Factory() = default;
        virtual BaseElementView& Create(const std::shared_ptr<IElement>& element) = 0;
    };

    static constexpr const char* AninmatedRevealSoundId = "appear_ships";
    static constexpr float DisappearAnimStartTime = 0.12F;
    static constexpr float DisappearVelocityFactor = 15.5F;
    static constexpr float BrakingCellDistance = 50;

    // Resources give the skeleton data the concrete views draw with.
    INJECT_METHOD(std::shared_ptr<GameSettings> settings, Inject::Optional<Audio::IAudioPlayer> audioPlayer,
                  Inject::Optional<Engine::Resources> resources) {
        SetDependencies(std::move(settings), std::move(audioPlayer), std::move(resources));
    }

    // Any may be null: no settings fall with zero physics, no player plays nothing, no resources draw no
    // skeletons. Given before the view's node is activated, as the factory's injection does.
    void SetDependencies(std::shared_ptr<GameSettings> settings, std::shared_ptr<Audio::IAudioPlayer> audioPlayer,
                         std::shared_ptr<Engine::Resources> resources = nullptr) {
        _settings = std::move(settings);
        _audioPlayer = std::move(audioPlayer);
        _resources = std::move(resources);
    }

    // Provided by each concrete view.
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual int Layer() const = 0;
    virtual void SetLayer(int layer) = 0;

    virtual void StartMove() {}
    // Ends a fall: an impulse of mass × Velocity × BounceCoeff in `direction`, then `onComplete`.
    virtual void StopMove(ElementDirection direction, Action onComplete);
    virtual void Bump(ElementDirection direction);
    virtual void Brake(int brakingCells);
    virtual void Accelerate();
    // The first call wins for the rest of the view's life.
    virtual void MatchMass(float massToMatch);
    virtual void Disappear(float velocity) { (void)velocity; }
    // `target` is in the parent's local space; a running fall is replaced (its completion dropped).
    virtual void MoveToPointWithAcceleration(Render::Vector2 target, Action onComplete);
    virtual void MoveToPointWithVelocity(Render::Vector2 target, float velocity, Action onComplete, bool firstElement);
    virtual void InitLayer(int layer);
    virtual void UpdateLayerOffset(int layerOffset);
    // The base removes nothing and invokes nothing.
    virtual void RemoveElement(bool ignoreDestroyAinmation, const RemoveElementOptions& options, Action onComplete);
    virtual void Install(bool animatedReveal);
    virtual void PoseForReveal() {}
    virtual void Reveal(bool isDecorated);
    virtual void SpawnElement(bool withNestedAnimation, Action onComplete);
    virtual Render::Vector2 GetShiftPosition() const { return {}; }
    virtual void Redirect(ElementDirection direction) { (void)direction; }
    virtual void Init();
    virtual void Touch() {}
    virtual void Hint() {}
    // Destroys the view's scene object; pooled views go back to their pool instead.
    virtual void Dispose();

    float Mass() const { return _mass; }
    bool Decorated() const { return _decorated; }
    void SetDecorated(bool decorated) { _decorated = decorated; }
    void AddImpulse(Engine::Vector3 impulse);
    void Hide();
    void Show();

    // The pool item contract of the pooled kinds (their Dispose returns them to `pool`).
    virtual void OnTakenFromPool(IElementViewPool& pool) { _pool = &pool; }
    virtual void OnReturnedToPool();

    bool IsActive() const { return _isActive; }
    bool Moving() const { return _moving; }
    bool Braking() const { return _braking; }
    float BrakingDeceleration() const { return _brakingDeceleration; }
    float EffectiveMass() const { return _matchingMass ? _massToMatch : _mass; }
    Engine::Vector3 BodyVelocity() const { return _bodyVelocity; }
    Engine::Node* BodyTransform() const { return _bodyTransform.Get(); }
    void SetBodyTransform(Engine::Node* body) { _bodyTransform.Set(body); }
    const GameSettings& Settings() const;
    // How many handed completions have not been invoked yet (tests and the board's checks).
    std::size_t PendingCompletions() const { return _pending.size(); }

    float Velocity = 0;
    int LayerOffset = 0;
    int ElementLayer = 0;
    Engine::RoutineHandle MoveToPointWithAccelerationRoutine;

    JSON_FIELDS(_mass, _springStiffness, _springDamping, _bumpVelocity, _bodyTransform)

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void PlaySound(const char* soundId) const;
    Audio::IAudioPlayer* AudioPlayer() const { return _audioPlayer.get(); }
    IElementViewPool* Pool() const { return _pool; }
    const Engine::Resources* Resources() const { return _resources.get(); }

    // A completion handed to a routine: Hold keeps `finish`, what to do when the routine is cut short (it
    // invokes the completion); the routine's own end calls Release(id) and invokes the completion only when
    // that answers true, that is when no cut has answered it already.
    std::uint64_t Hold(Action finish);
    bool Release(std::uint64_t id);
    // Invokes every held completion through its `finish`, oldest first.
    void FlushHeld();
    // A removal on the animation layer that lasts one fixed step, then plays `soundId` (when given), answers
    // and disposes of the view.
    void RemoveAfterFixedStep(Action onComplete, const char* soundId = nullptr);

private:
    Engine::Routine RemoveAfterFixedStepRoutine(std::uint64_t id, const char* soundId, Action onComplete);
    Engine::Routine FallRoutine(std::uint64_t id, Engine::Vector3 target, Action onComplete);
    Engine::Routine SwapRoutine(std::uint64_t id, Engine::Vector3 target, float velocity, Engine::Vector3 startScale,
                                int layer, bool firstElement, Action onComplete);

    struct Held {
        std::uint64_t id = 0;
        Action finish;
    };

    std::shared_ptr<GameSettings> _settings;
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    std::shared_ptr<Engine::Resources> _resources;
    IElementViewPool* _pool = nullptr;

    bool _decorated = false;
    float _mass = 1;
    float _springStiffness = 500;
    float _springDamping = 30;
    float _bumpVelocity = 3.5F;
    UI::ComponentRef<Engine::Node> _bodyTransform;
    bool _moving = false;
    bool _braking = false;
    float _brakingDeceleration = 0;
    Engine::Vector3 _bodyVelocity;
    bool _matchingMass = false;
    float _massToMatch = 0;
    bool _isActive = true;

    std::vector<Held> _pending;
    std::uint64_t _nextHeld = 0;
    std::uint64_t _fallHeld = 0;  // the running fall's completion, 0 when none
};

}  // namespace Tidewell::Game
