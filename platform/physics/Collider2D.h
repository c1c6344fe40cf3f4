#pragma once
// A 2D shape. On a node with a Rigidbody2D (its own or a parent's), it moves with that body,
// placed at its node's position relative to the body's node plus its offset (scale is not
// applied); without one it is a static shape where its node is. It lives while enabled on an
// active node. Events are raised after the step with the other collider:
//   TriggerEntered/Exited     when either of the two is a trigger
//   CollisionEntered/Exited   otherwise, when they start or stop touching
// A collider that leaves the world (destroyed, disabled, its body out of the simulation) raises
// the exits of what it touched, on both sides.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/physics/Types.h"

class b2Body;
class b2Fixture;

namespace Physics {

class World;
class Rigidbody2D;

class Collider2D : public Engine::Component {
public:
    ~Collider2D() override;

    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset);
    // 0..31.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    bool IsTrigger() const { return _trigger; }
    void SetIsTrigger(bool trigger);
    float Friction() const { return _friction; }
    void SetFriction(float friction);
    float Bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness);

    // The body it moves with, if any, and the world it is in while it is in one.
    Rigidbody2D* AttachedRigidbody() const { return _rigidbody; }
    World* GetWorld() const { return _world.Get(); }
    bool InWorld() const { return _fixture != nullptr; }

    Engine::Event<Collider2D&> TriggerEntered;
    Engine::Event<Collider2D&> TriggerExited;
    Engine::Event<Collider2D&> CollisionEntered;
    Engine::Event<Collider2D&> CollisionExited;

protected:
    Collider2D() = default;
    void OnEnable() override;
    void OnDisable() override;
    // A circle of this radius, or a box of this size, centred on the offset.
    struct Shape {
        bool circle = true;
        float radius = 0;
        Vector2 size;
    };
    virtual Shape GetShape() const = 0;
    // Remakes the shape after a setting changed.
    void Rebuild();

private:
    friend class World;
    friend class Rigidbody2D;

    void Build();
    // dying: the component is being destroyed, its exits are not raised.
    void Release(bool dying);
    void WorldGone();
    b2Fixture* Fixture() const { return _fixture; }

    Vector2 _offset;
    int _layer = 0;
    bool _trigger = false;
    float _friction = 0.4F;
    float _bounciness = 0;
    Engine::Ref<World> _world;
    Rigidbody2D* _rigidbody = nullptr;  // it tells its colliders before it goes
    b2Body* _owner = nullptr;           // the body the fixture is on
    b2Body* _ownBody = nullptr;         // a static body of its own when there is no Rigidbody2D
    b2Fixture* _fixture = nullptr;
};

class CircleCollider2D final : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5F, Vector2 offset = {});
    float Radius() const { return _radius; }
    // Must be > 0.
    void SetRadius(float radius);

protected:
    Shape GetShape() const override;

private:
    float _radius;
};

class BoxCollider2D final : public Collider2D {
public:
    explicit BoxCollider2D(Vector2 size = {1, 1}, Vector2 offset = {});
    Vector2 Size() const { return _size; }
    // Both sides must be > 0.
    void SetSize(Vector2 size);

protected:
    Shape GetShape() const override;

private:
    Vector2 _size;
};

}  // namespace Physics
