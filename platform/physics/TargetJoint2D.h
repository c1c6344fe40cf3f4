#pragma once
// Pulls the Rigidbody2D on its node towards a target point, like a spring, with at most the
// maximum force: a heavier body then gains speed more slowly. It lives while enabled on an active
// node whose body is in a world; it goes before its body does.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/physics/Types.h"

class b2MouseJoint;

namespace Physics {

class World;
class Rigidbody2D;

class TargetJoint2D final : public Engine::Component {
public:
    TargetJoint2D() = default;
    ~TargetJoint2D() override;

    Vector2 Target() const { return _target; }
    void SetTarget(Vector2 target);
    // Must be >= 0.
    float MaxForce() const { return _maxForce; }
    void SetMaxForce(float force);
    // Spring frequency in hertz (> 0) and damping ratio (>= 0, 1 is critical).
    float Frequency() const { return _frequency; }
    void SetFrequency(float hertz);
    float DampingRatio() const { return _dampingRatio; }
    void SetDampingRatio(float ratio);

    bool InWorld() const { return _joint != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class World;
    friend class Rigidbody2D;

    void Build();
    void Release();
    void WorldGone();
    void ApplySpring();

    Vector2 _target;
    float _maxForce = 1000;
    float _frequency = 5;
    float _dampingRatio = 1;
    Engine::Ref<World> _world;
    Rigidbody2D* _rigidbody = nullptr;  // it tells its joints before it goes
    b2MouseJoint* _joint = nullptr;
};

}  // namespace Physics
