#pragma once
// The 2D physics of one scene, a component on one of its roots (World::For makes one on demand).
// It steps on the engine's fixed step (0.02 s of scaled time), so a pause by time scale 0 stops it.
// Before a step, nodes that were moved from outside carry their bodies along (a kinematic body is
// moved by a velocity so that it pushes what it meets); after it, dynamic bodies write their
// position and rotation back to their nodes. Trigger and collision events are raised after the
// step, never from inside the physics engine.
// Units: a body sits at its node's world position, one unit per world unit; the engine clamps a
// body's travel to 2 units per step (100 units a second).
// Gravity is (0, 0) unless set; every layer meets every layer unless the matrix says otherwise.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/physics/Types.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class b2World;
class b2Body;
class b2Fixture;

namespace Engine {
class Scene;
}

namespace Physics {

class Rigidbody2D;
class Collider2D;
class TargetJoint2D;

class World final : public Engine::Component {
public:
    World();
    ~World() override;

    // The world on a root of the scene, or a new root "Physics" holding one.
    static World& For(Engine::Scene& scene);
    // The world on a root of the scene, or none.
    static World* Find(const Engine::Scene& scene);

    Vector2 Gravity() const;
    void SetGravity(Vector2 gravity);

    // Whether colliders on layers a and b collide (and trigger); symmetric. Layers are 0..31.
    void SetLayerCollision(int a, int b, bool collide);
    bool GetLayerCollision(int a, int b) const;

    ColliderDistance Distance(const Collider2D& a, const Collider2D& b) const;
    // Colliders (triggers included) on a layer of the mask that contain the point / meet the circle.
    std::vector<Collider2D*> OverlapPoint(Vector2 point, std::uint32_t layerMask = AllLayers) const;
    std::vector<Collider2D*> OverlapCircle(Vector2 center, float radius, std::uint32_t layerMask = AllLayers) const;
    // The first collider along the ray (a collider the ray starts inside is not hit).
    std::optional<RaycastHit> Raycast(Vector2 origin, Vector2 direction, float maxDistance,
                                      std::uint32_t layerMask = AllLayers) const;

    // One step of dt seconds, as the fixed step does it.
    void Step(float dt);

protected:
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class TargetJoint2D;
    class Listener;
    struct ContactEvent;

    b2World& Box() const { return *_world; }
    b2Body& Ground() const { return *_ground; }
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddClient(Collider2D& collider);
    void RemoveClient(Collider2D& collider);
    void AddClient(TargetJoint2D& joint);
    void RemoveClient(TargetJoint2D& joint);
    bool ShouldCollide(int layerA, int layerB) const;
    // Raises the events gathered since the last time, unless inside the step or already raising.
    void FlushEvents();
    // Tells every body, collider and joint that the engine's world is gone.
    void Shutdown();

    std::unique_ptr<b2World> _world;
    std::unique_ptr<Listener> _listener;
    b2Body* _ground = nullptr;
    std::array<std::uint32_t, LayerCount> _matrix{};
    std::vector<Rigidbody2D*> _bodies;
    std::vector<Collider2D*> _colliders;
    std::vector<TargetJoint2D*> _joints;
    std::vector<ContactEvent> _events;
    bool _stepping = false;
    bool _flushing = false;
};

}  // namespace Physics
