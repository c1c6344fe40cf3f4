#pragma once
// A 2D body moved by the physics world of its scene. Colliders on its node and on descendants
// (without a nearer body) become its shapes. The body lives while the component is enabled on an
// active node: disabling it or its node takes it out of the world, and re-enabling makes it anew
// from the settings below and the node's placement (its velocity starts at zero again).
//   Dynamic    moved by forces, contacts and joints; writes its node's position after each step
//   Kinematic  moved by its velocity or by its node; pushes dynamic bodies, is not pushed
//   Static     never moves
// Layout data sets bodyType (by name), mass, linearDrag, angularDrag and constraints (the number of the
// flags below, 4 for a body that keeps its angle).
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/json/Enum.h"
#include "platform/physics/Types.h"

#include <optional>
#include <vector>

class b2Body;

namespace Physics {

class World;
class Collider2D;
class TargetJoint2D;

enum class BodyType { Dynamic, Kinematic, Static };
JSON_ENUM_NAMES(BodyType, Dynamic, Kinematic, Static)

// Axes a body keeps: frozen X or Y keeps that coordinate, frozen rotation its angle.
enum Constraints : unsigned {
    None = 0,
    FreezeX = 1,
    FreezeY = 2,
    FreezeRotation = 4,
    FreezePosition = FreezeX | FreezeY,
    FreezeAll = FreezeX | FreezeY | FreezeRotation,
};

class Rigidbody2D final : public Engine::Component {
public:
    explicit Rigidbody2D(BodyType type = BodyType::Dynamic);
    ~Rigidbody2D() override;

    BodyType Type() const { return _type; }
    void SetType(BodyType type);

    // Mass in any unit the forces agree with, whatever the colliders' sizes; must be > 0.
    float Mass() const { return _mass; }
    void SetMass(float mass);
    // Velocity lost per second: v *= 1 / (1 + dt * drag) each step; must be >= 0.
    float LinearDrag() const { return _linearDrag; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    unsigned GetConstraints() const { return _constraints; }
    void SetConstraints(unsigned constraints);

    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    // Degrees a second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // At the centre of mass; a force acts over the next step, an impulse changes the velocity at once.
    void AddForce(Vector2 force);
    void AddImpulse(Vector2 impulse);

    Vector2 Position() const;
    // To this position over the next step (a kinematic body pushes what is in its way; a
    // dynamic or static one is placed there).
    void MovePosition(Vector2 position);

    // A body out of the simulation keeps its settings, meets nothing and is found by no query.
    bool IsSimulated() const { return _simulated; }
    void SetSimulated(bool simulated);
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    // The world it is in, while it is in one.
    World* GetWorld() const { return _world.Get(); }

    // Read before the body is made, so the settings take effect when it enters the world.
    template <class V>
    void Fields(V& v) {
        v("bodyType", _type);
        v("mass", _mass);
        v("linearDrag", _linearDrag);
        v("angularDrag", _angularDrag);
        v("constraints", _constraints);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class World;
    friend class Collider2D;
    friend class TargetJoint2D;

    void Build();
    // dying: the component is being destroyed, its exits are not raised.
    void Release(bool dying);
    void WorldGone();
    void ApplyMass();
    void ApplyConstraints();
    void BeforeStep(float dt);
    void AfterStep();
    b2Body* Body() const { return _body; }

    BodyType _type;
    float _mass = 1;
    float _linearDrag = 0;
    float _angularDrag = 0.05F;
    unsigned _constraints = None;
    bool _simulated = true;
    Engine::Ref<World> _world;
    b2Body* _body = nullptr;
    std::vector<Collider2D*> _colliders;
    std::vector<TargetJoint2D*> _joints;
    // Where the step left the node, to see when something else moved it.
    Vector2 _syncedPosition;
    float _syncedRotation = 0;
    std::optional<Vector2> _move;
    Vector2 _frozenPosition;
    // A kinematic body's own velocity while a node move borrows it for one step.
    std::optional<Vector2> _ownVelocity;
};

}  // namespace Physics
