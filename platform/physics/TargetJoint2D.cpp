/*
 * Ties the node's body to a target point with a Box2D mouse joint whose other end is the world's
 * static ground body. Build makes the joint and enters the component in the lists of both the body
 * and the world; Release undoes all of that, while WorldGone only forgets the pointers. The
 * setters store their value even when no joint exists, and the next Build uses it.
 */
#include "platform/physics/TargetJoint2D.h"

#include "platform/engine/Node.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/World.h"

#include <box2d/box2d.h>

#include <cmath>
#include <stdexcept>

namespace Physics {

TargetJoint2D::~TargetJoint2D() { Release(); }

void TargetJoint2D::OnEnable() { Build(); }
void TargetJoint2D::OnDisable() { Release(); }

void TargetJoint2D::Build() {
    if (_joint != nullptr) return;
    Rigidbody2D* body = GetComponent<Rigidbody2D>();
    if (body == nullptr || body->_body == nullptr) return;  // made when the body is
    World* world = body->_world.Get();
    if (world == nullptr || !world->_world) return;
    b2MouseJointDef def;
    def.bodyA = &world->Ground();
    def.bodyB = body->_body;
    // The joint holds the body at its origin.
    def.target = body->_body->GetPosition();
    def.maxForce = _maxForce;
    // The ground has no mass, so the body's alone scales the spring: mass 2 at 5 Hz and ratio 1
    // gives a stiffness near 1974 and a damping near 126.
    b2LinearStiffness(def.stiffness, def.damping, _frequency, _dampingRatio, def.bodyA, def.bodyB);
    _joint = static_cast<b2MouseJoint*>(world->Box().CreateJoint(&def));
    // Box2D fixes the grip on the body from def.target at creation, so the real target comes only
    // now: a body at (1, 0) with target (5, 0) is pulled over 4 units by its origin.
    _joint->SetTarget({_target.x, _target.y});
    body->_body->SetAwake(true);
    _rigidbody = body;
    _world = world;
    body->_joints.push_back(this);
    world->AddClient(*this);
}

void TargetJoint2D::Release() {
    if (_joint == nullptr) return;
    World* world = _world.Get();
    // A world that is gone has freed the joint itself, so DestroyJoint must not run then.
    if (world != nullptr && world->_world) {
        world->Box().DestroyJoint(_joint);
        world->RemoveClient(*this);
    }
    if (_rigidbody != nullptr) std::erase(_rigidbody->_joints, this);
    WorldGone();
}

void TargetJoint2D::WorldGone() {
    _joint = nullptr;
    _rigidbody = nullptr;
    _world.Reset();
}

void TargetJoint2D::ApplySpring() {
    if (_joint == nullptr) return;
    float stiffness = 0;
    float damping = 0;
    b2LinearStiffness(stiffness, damping, _frequency, _dampingRatio, _joint->GetBodyA(), _joint->GetBodyB());
    _joint->SetStiffness(stiffness);
    _joint->SetDamping(damping);
    _joint->GetBodyB()->SetAwake(true);
}

void TargetJoint2D::SetTarget(Vector2 target) {
    if (!std::isfinite(target.x) || !std::isfinite(target.y))
        throw std::invalid_argument("A joint's target must be finite");
    _target = target;
    if (_joint != nullptr) _joint->SetTarget({target.x, target.y});
}

void TargetJoint2D::SetMaxForce(float force) {
    // Written as a negation so that NaN is refused too.
    if (!(force >= 0) || !std::isfinite(force)) throw std::invalid_argument("A joint's maximum force must be >= 0");
    _maxForce = force;
    if (_joint == nullptr) return;
    _joint->SetMaxForce(force);
    _joint->GetBodyB()->SetAwake(true);
}

void TargetJoint2D::SetFrequency(float hertz) {
    if (!(hertz > 0) || !std::isfinite(hertz)) throw std::invalid_argument("A joint's frequency must be > 0");
    _frequency = hertz;
    ApplySpring();
}

void TargetJoint2D::SetDampingRatio(float ratio) {
    if (!(ratio >= 0) || !std::isfinite(ratio)) throw std::invalid_argument("A joint's damping ratio must be >= 0");
    _dampingRatio = ratio;
    ApplySpring();
}

}  // namespace Physics
