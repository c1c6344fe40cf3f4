/*
 * Ties a scene node to a Box2D body. Build makes the body from the stored settings and then draws
 * in its colliders and joints; Release lets them go before the body. BeforeStep carries node moves
 * and MovePosition targets into the body, and AfterStep writes the result back to the node.
 * _syncedPosition and _syncedRotation remember the node as last seen here, so a difference means
 * something else moved it. Mass, drag, type and constraints are kept without a body, while
 * velocities and forces given then are dropped.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/engine/Node.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/TargetJoint2D.h"
#include "platform/physics/World.h"

#include <box2d/box2d.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Physics {

namespace {

constexpr float DegreesPerRadian = 180.0F / std::numbers::pi_v<float>;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
    }
    return b2_dynamicBody;
}

void CheckDrag(float drag) {
    if (!(drag >= 0) || !std::isfinite(drag)) throw std::invalid_argument("A drag must be a finite value >= 0");
}

// Colliders below the node whose nearest body is the given one.
void CollectColliders(Engine::Node& node, const Rigidbody2D& body, std::vector<Collider2D*>& out) {
    // A lower node with a body of its own ends the walk there: its colliders, and those below it,
    // belong to that body.
    if (&node != &body.GetNode() && node.GetComponent<Rigidbody2D>() != nullptr) return;
    for (Collider2D* collider : node.GetComponents<Collider2D>()) out.push_back(collider);
    for (Engine::Node* child : node.Children()) CollectColliders(*child, body, out);
}

}  // namespace

Rigidbody2D::Rigidbody2D(BodyType type) : _type(type) {}

Rigidbody2D::~Rigidbody2D() { Release(true); }

void Rigidbody2D::OnEnable() { Build(); }
void Rigidbody2D::OnDisable() { Release(false); }

void Rigidbody2D::Build() {
    if (_body != nullptr) return;
    World& world = World::For(GetNode().GetScene());
    if (!world._world) return;
    const Engine::Vector3 position = GetNode().WorldPosition();
    const float rotation = GetNode().WorldRotation();
    b2BodyDef def;
    def.type = ToB2(_type);
    def.position = {position.x, position.y};
    // Degrees to radians by division: 90 / 57.296 is about 1.571.
    def.angle = rotation / DegreesPerRadian;
    def.linearDamping = _linearDrag;
    def.angularDamping = _angularDrag;
    def.fixedRotation = (_constraints & FreezeRotation) != 0;
    def.enabled = _simulated;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _body = world.Box().CreateBody(&def);
    _world = world;
    world.AddBody(*this);
    // Starts from the node's present placement, so the first BeforeStep does not take it for a
    // move.
    _syncedPosition = {position.x, position.y};
    _syncedRotation = rotation;
    // A target or a borrowed velocity left from before this body must not act on it.
    _move.reset();
    _ownVelocity.reset();
    ApplyMass();

    // Shapes made before the body (standing alone until now) move onto it.
    std::vector<Collider2D*> colliders;
    CollectColliders(GetNode(), *this, colliders);
    for (Collider2D* collider : colliders) {
        if (!collider->IsActiveAndEnabled()) continue;
        // Release takes the shape off its static body, and Build then finds this one through the
        // node's parents. That works only because _body and _world are already set above;
        // otherwise the collider would go on waiting.
        collider->Release(false);
        collider->Build();
    }
    for (TargetJoint2D* joint : GetNode().GetComponents<TargetJoint2D>()) {
        if (joint->IsActiveAndEnabled()) joint->Build();
    }
}

void Rigidbody2D::Release(bool dying) {
    if (_body == nullptr) return;
    World* world = _world.Get();
    if (world == nullptr || !world->_world) {
        WorldGone();
        return;
    }
    // Joints first, then the shapes (their exits are raised while both sides live), then the body.
    for (TargetJoint2D* joint : std::vector(_joints)) joint->Release();
    // Goes over a copy, because each collider erases itself from _colliders while it is released.
    // The body must still exist here, as the fixtures are destroyed through it.
    for (Collider2D* collider : std::vector(_colliders)) collider->Release(dying);
    _joints.clear();
    _colliders.clear();
    world->Box().DestroyBody(_body);
    _body = nullptr;
    world->RemoveBody(*this);
    _world.Reset();
    if (!dying) world->FlushEvents();
}

// Forgets the body, colliders and joints without destroying anything, for when the Box2D world is
// no longer there.
void Rigidbody2D::WorldGone() {
    _body = nullptr;
    _world.Reset();
    _colliders.clear();
    _joints.clear();
}

// Puts the chosen mass in place of the one Box2D works out from the shapes. Has to run after each
// change that makes Box2D compute it anew, such as a shape added or removed. Bodies that are not
// dynamic have no use for a mass and are skipped.
void Rigidbody2D::ApplyMass() {
    if (_body == nullptr || _type != BodyType::Dynamic) return;
    _body->ResetMassData();
    b2MassData data;
    _body->GetMassData(&data);
    // With shapes of mass 4 and inertia 2 and a _mass of 10, the inertia becomes 2 * 10 / 4 = 5.
    // The centre stays where the shapes put it.
    if (data.mass > 0) {
        // The shapes' inertia, scaled to the mass asked for.
        data.I *= _mass / data.mass;
        data.mass = _mass;
    } else {
        // No mass from shapes to scale, and dividing by it would fail, so the centre is the body's
        // origin and the inertia follows from the mass alone: 1 for a mass of 2.
        data.mass = _mass;
        data.center = {0, 0};
        data.I = 0.5F * _mass;
    }
    _body->SetMassData(&data);
    for (TargetJoint2D* joint : _joints) joint->ApplySpring();
}

void Rigidbody2D::SetType(BodyType type) {
    _type = type;
    if (_body == nullptr) return;
    _body->SetType(ToB2(type));
    // Box2D's SetType recomputes the mass from the shapes, so the chosen one is put back.
    ApplyMass();
}

void Rigidbody2D::SetMass(float mass) {
    if (!(mass > 0) || !std::isfinite(mass)) throw std::invalid_argument("A body's mass must be a finite value > 0");
    _mass = mass;
    ApplyMass();
}

void Rigidbody2D::SetLinearDrag(float drag) {
    CheckDrag(drag);
    _linearDrag = drag;
    if (_body != nullptr) _body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    CheckDrag(drag);
    _angularDrag = drag;
    if (_body != nullptr) _body->SetAngularDamping(drag);
}

void Rigidbody2D::SetConstraints(unsigned constraints) {
    // Drops bits that are no constraint: 12 becomes 4, which is FreezeRotation.
    _constraints = constraints & FreezeAll;
    if (_body == nullptr) return;
    _body->SetFixedRotation((_constraints & FreezeRotation) != 0);
    b2Vec2 velocity = _body->GetLinearVelocity();
    if ((_constraints & FreezeX) != 0) velocity.x = 0;
    if ((_constraints & FreezeY) != 0) velocity.y = 0;
    _body->SetLinearVelocity(velocity);
    // A change of fixed rotation also makes Box2D recompute the mass.
    ApplyMass();
}

Vector2 Rigidbody2D::Velocity() const {
    if (_body == nullptr) return {};
    // During a borrowed move the Box2D velocity is only the one that covers the distance in a
    // step, so callers get the body's own instead.
    if (_ownVelocity) return *_ownVelocity;
    return FromB2(_body->GetLinearVelocity());
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (_body == nullptr) return;
    if ((_constraints & FreezeX) != 0) velocity.x = 0;
    if ((_constraints & FreezeY) != 0) velocity.y = 0;
    _body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const {
    return _body == nullptr ? 0 : _body->GetAngularVelocity() * DegreesPerRadian;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (_body != nullptr) _body->SetAngularVelocity(degreesPerSecond / DegreesPerRadian);
}

void Rigidbody2D::AddForce(Vector2 force) {
    // The true wakes a sleeping body, which would otherwise ignore the force. Frozen axes are not
    // filtered here; AfterStep undoes what the force did along them.
    if (_body != nullptr) _body->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddImpulse(Vector2 impulse) {
    if (_body != nullptr) _body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

Vector2 Rigidbody2D::Position() const {
    if (_body != nullptr) return FromB2(_body->GetPosition());
    const Engine::Vector3 position = GetNode().WorldPosition();
    return {position.x, position.y};
}

void Rigidbody2D::MovePosition(Vector2 position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y))
        throw std::invalid_argument("A body cannot move to a position that is not finite");
    // Only stored until the next BeforeStep: a second call before then replaces the first, and
    // Position still gives the old place.
    _move = position;
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (_simulated == simulated) return;
    _simulated = simulated;
    if (_body == nullptr) return;
    if (simulated) {
        // Back where its node is now, not where it was taken out.
        const Engine::Vector3 position = GetNode().WorldPosition();
        const float rotation = GetNode().WorldRotation();
        _body->SetTransform({position.x, position.y}, rotation / DegreesPerRadian);
        // Marks this placement as known, or the next BeforeStep would see a moved node and place
        // the body again.
        _syncedPosition = {position.x, position.y};
        _syncedRotation = rotation;
    }
    _body->SetEnabled(simulated);
    // Disabling a body ends its contacts in Box2D, so the events are flushed now and do not wait
    // for a step.
    if (World* world = _world.Get()) world->FlushEvents();
}

bool Rigidbody2D::IsSleeping() const { return _body != nullptr && !_body->IsAwake(); }

void Rigidbody2D::Sleep() {
    if (_body != nullptr) _body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (_body != nullptr) _body->SetAwake(true);
}

void Rigidbody2D::BeforeStep(float dt) {
    if (_body == nullptr || !_body->IsEnabled()) return;
    Engine::Node& node = GetNode();
    const Engine::Vector3 nodePosition = node.WorldPosition();
    const float nodeRotation = node.WorldRotation();
    // Takes the target out so that it counts for one step. It wins over a node that was moved as
    // well.
    std::optional<Vector2> target = std::exchange(_move, std::nullopt);
    const bool nodeMoved = Vector2{nodePosition.x, nodePosition.y} != _syncedPosition;
    if (!target && nodeMoved) target = Vector2{nodePosition.x, nodePosition.y};
    // An unturned node leaves the body's exact angle alone, without a detour through degrees.
    const float angle = nodeRotation != _syncedRotation ? nodeRotation / DegreesPerRadian : _body->GetAngle();
    if (target) {
        const b2Vec2 delta = ToB2(*target) - _body->GetPosition();
        // A kinematic body travels there and pushes what is in the way, unless the jump is longer
        // than one step may go.
        if (_type == BodyType::Kinematic && delta.LengthSquared() <= b2_maxTranslationSquared) {
            _ownVelocity = FromB2(_body->GetLinearVelocity());
            // The velocity that covers the distance in exactly one step: 0.5 units with a dt of
            // 0.02 gives 25 units a second. AfterStep puts back the velocity saved above.
            _body->SetLinearVelocity((1.0F / dt) * delta);
            if (angle != _body->GetAngle()) _body->SetTransform(_body->GetPosition(), angle);
        } else {
            _body->SetTransform(ToB2(*target), angle);
            // SetTransform leaves a sleeping body asleep, and asleep it would hang at its new
            // place without falling.
            _body->SetAwake(true);
        }
    } else if (angle != _body->GetAngle()) {
        _body->SetTransform(_body->GetPosition(), angle);
    }
    if ((_constraints & FreezePosition) != 0) {
        b2Vec2 velocity = _body->GetLinearVelocity();
        if ((_constraints & FreezeX) != 0) velocity.x = 0;
        if ((_constraints & FreezeY) != 0) velocity.y = 0;
        _body->SetLinearVelocity(velocity);
        // Taken after the moves above, so a body placed by SetTransform keeps its new coordinate,
        // while a kinematic one travelling by velocity is held at the old one.
        _frozenPosition = FromB2(_body->GetPosition());
    }
}

void Rigidbody2D::AfterStep() {
    if (_body == nullptr || !_body->IsEnabled()) return;
    if (_ownVelocity) {
        // Must happen before the frozen axes are cleared below, or the restored velocity would
        // bring back a frozen component.
        _body->SetLinearVelocity(ToB2(*_ownVelocity));
        _ownVelocity.reset();
    }
    if ((_constraints & FreezePosition) != 0) {
        // Contacts and joints may still have pushed it along a frozen axis.
        b2Vec2 position = _body->GetPosition();
        b2Vec2 velocity = _body->GetLinearVelocity();
        // Frozen at x = 3 and pushed to 3.2 in the step, the body goes back to 3 and loses its
        // speed along x. The other axis keeps its result.
        if ((_constraints & FreezeX) != 0) {
            position.x = _frozenPosition.x;
            velocity.x = 0;
        }
        if ((_constraints & FreezeY) != 0) {
            position.y = _frozenPosition.y;
            velocity.y = 0;
        }
        if (position != _body->GetPosition()) _body->SetTransform(position, _body->GetAngle());
        _body->SetLinearVelocity(velocity);
    }
    Engine::Node& node = GetNode();
    if (_type != BodyType::Static) {
        const b2Vec2 position = _body->GetPosition();
        // Physics knows only x and y, so the node's own z is kept.
        node.SetWorldPosition({position.x, position.y, node.WorldPosition().z});
        if ((_constraints & FreezeRotation) == 0) node.SetWorldRotation(_body->GetAngle() * DegreesPerRadian);
    }
    // Read back: the parents' transform may round what was written.
    const Engine::Vector3 written = node.WorldPosition();
    _syncedPosition = {written.x, written.y};
    // BeforeStep compares exactly, so even a tiny rounding difference left here would count as a
    // turn made by someone else.
    _syncedRotation = node.WorldRotation();
}

}  // namespace Physics
