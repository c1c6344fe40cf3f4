/*
 * Turns a collider's settings into a Box2D fixture and takes it out again. Build puts the fixture
 * on the nearest Rigidbody2D's body, or on a static body made here when there is none, and Release
 * undoes exactly that. A change of size, offset or trigger runs both through Rebuild, while layer,
 * friction and bounciness act on the live fixture. Settings changed outside a world are only
 * stored, and the next Build reads them.
 */
#include "platform/physics/Collider2D.h"

#include "platform/engine/Node.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/World.h"

#include <box2d/box2d.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Physics {

namespace {

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180.0F;

// Counter-clockwise for a positive angle: (1, 0) turned by 90 degrees becomes (0, 1).
Vector2 Rotate(Vector2 v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

void CheckFinite(Vector2 v, const char* what) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) throw std::invalid_argument(what);
}

}  // namespace

Collider2D::~Collider2D() { Release(true); }

void Collider2D::OnEnable() { Build(); }
void Collider2D::OnDisable() { Release(false); }

void Collider2D::Rebuild() {
    // Not in a world, so there is nothing to remake. This also lets constructors call SetOffset:
    // GetShape is virtual and must not be reached before the derived object exists.
    if (_fixture == nullptr) return;
    Release(false);
    Build();
}

void Collider2D::Build() {
    if (_fixture != nullptr) return;
    Engine::Node& node = GetNode();
    Rigidbody2D* body = node.GetComponentInParent<Rigidbody2D>();
    World* world = nullptr;
    b2Body* owner = nullptr;
    Vector2 center = _offset;
    float angle = 0;
    if (body != nullptr) {
        // Waits for its body when that is not in a world yet.
        if (body->_body == nullptr) return;
        world = body->_world.Get();
        owner = body->_body;
        const Engine::Vector3 here = node.WorldPosition();
        const Engine::Vector3 there = body->GetNode().WorldPosition();
        const float bodyAngle = body->GetNode().WorldRotation() * RadiansPerDegree;
        angle = node.WorldRotation() * RadiansPerDegree - bodyAngle;
        // The fixture's place in the body's own axes. Body at (2, 0) and node at (2, 3), both
        // turned 90 degrees, offset (1, 0): the distance (0, 3) turned back is (3, 0), the
        // relative angle is 0, so the centre is (4, 0), which in the world is (2, 4).
        center = Rotate({here.x - there.x, here.y - there.y}, -bodyAngle) + Rotate(_offset, angle);
    } else {
        world = &World::For(node.GetScene());
        if (!world->_world) return;
        const Engine::Vector3 here = node.WorldPosition();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = {here.x, here.y};
        def.angle = node.WorldRotation() * RadiansPerDegree;
        // This body carries the node's position and rotation itself, so the shape needs just the
        // offset and an angle of 0.
        _ownBody = world->Box().CreateBody(&def);
        owner = _ownBody;
    }
    if (world == nullptr || owner == nullptr) return;

    const Shape shape = GetShape();
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef def;
    if (shape.circle) {
        circle.m_p = {center.x, center.y};
        circle.m_radius = shape.radius;
        def.shape = &circle;
    } else {
        // SetAsBox takes half sides: a size of 1 by 1 passes 0.5 and 0.5.
        box.SetAsBox(0.5F * shape.size.x, 0.5F * shape.size.y, {center.x, center.y}, angle);
        def.shape = &box;
    }
    // For a dynamic body this only weighs the shapes against each other; ApplyMass then scales the
    // total to the body's mass.
    def.density = 1;
    def.friction = _friction;
    def.restitution = _bounciness;
    def.isSensor = _trigger;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _fixture = owner->CreateFixture(&def);
    _owner = owner;
    _world = world;
    world->AddClient(*this);
    if (body != nullptr) {
        _rigidbody = body;
        body->_colliders.push_back(this);
        body->ApplyMass();
    }
}

void Collider2D::Release(bool dying) {
    if (_fixture == nullptr && _ownBody == nullptr) return;
    World* world = _world.Get();
    // Without the Box2D world the stored pointers lead nowhere, so they are dropped and nothing is
    // destroyed through them.
    if (world == nullptr || !world->_world) {
        WorldGone();
        return;
    }
    // A collider being destroyed is no longer a partner anyone can be told about.
    if (dying && _fixture != nullptr) _fixture->GetUserData().pointer = 0;
    if (_fixture != nullptr) _owner->DestroyFixture(_fixture);
    if (_ownBody != nullptr) world->Box().DestroyBody(_ownBody);
    _fixture = nullptr;
    _owner = nullptr;
    _ownBody = nullptr;
    world->RemoveClient(*this);
    _world.Reset();
    // Off the body's list first, then the mass again, because the centre and inertia must come
    // from the shapes that are left.
    if (Rigidbody2D* body = std::exchange(_rigidbody, nullptr)) {
        std::erase(body->_colliders, this);
        body->ApplyMass();
    }
    // Comes last, when the pointers are cleared and the mass is settled, so whatever it runs finds
    // this collider fully out of the world.
    if (!dying) world->FlushEvents();
}

void Collider2D::WorldGone() {
    _fixture = nullptr;
    _owner = nullptr;
    _ownBody = nullptr;
    _rigidbody = nullptr;
    _world.Reset();
}

void Collider2D::SetOffset(Vector2 offset) {
    CheckFinite(offset, "A collider's offset must be finite");
    _offset = offset;
    Rebuild();
}

void Collider2D::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) throw std::out_of_range("A physics layer is 0 to 31");
    _layer = layer;
    // The layer is not copied into the fixture; Refilter makes Box2D judge the existing contacts
    // again.
    if (_fixture != nullptr) _fixture->Refilter();
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (_trigger == trigger) return;
    _trigger = trigger;
    Rebuild();
}

void Collider2D::SetFriction(float friction) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(friction >= 0) || !std::isfinite(friction)) throw std::invalid_argument("A friction must be >= 0");
    _friction = friction;
    // Contacts that already exist keep the friction they were made with; new ones use this value.
    if (_fixture != nullptr) _fixture->SetFriction(friction);
}

void Collider2D::SetBounciness(float bounciness) {
    if (!(bounciness >= 0) || !std::isfinite(bounciness)) throw std::invalid_argument("A bounciness must be >= 0");
    _bounciness = bounciness;
    if (_fixture != nullptr) _fixture->SetRestitution(bounciness);
}

CircleCollider2D::CircleCollider2D(float radius, Vector2 offset) : _radius(radius) {
    if (!(radius > 0) || !std::isfinite(radius)) throw std::invalid_argument("A circle collider needs a radius > 0");
    CheckFinite(offset, "A collider's offset must be finite");
    SetOffset(offset);
}

void CircleCollider2D::SetRadius(float radius) {
    if (!(radius > 0) || !std::isfinite(radius)) throw std::invalid_argument("A circle collider needs a radius > 0");
    _radius = radius;
    Rebuild();
}

Collider2D::Shape CircleCollider2D::GetShape() const { return {true, _radius, {}}; }

BoxCollider2D::BoxCollider2D(Vector2 size, Vector2 offset) : _size(size) {
    if (!(size.x > 0) || !(size.y > 0) || !std::isfinite(size.x) || !std::isfinite(size.y))
        throw std::invalid_argument("A box collider needs sides > 0");
    SetOffset(offset);
}

void BoxCollider2D::SetSize(Vector2 size) {
    if (!(size.x > 0) || !(size.y > 0) || !std::isfinite(size.x) || !std::isfinite(size.y))
        throw std::invalid_argument("A box collider needs sides > 0");
    _size = size;
    Rebuild();
}

Collider2D::Shape BoxCollider2D::GetShape() const { return {false, 0, _size}; }

}  // namespace Physics
