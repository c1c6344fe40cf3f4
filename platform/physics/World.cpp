/*
 * Runs one Box2D world for a scene and answers overlap, ray and distance queries on it. Step lets
 * the bodies prepare, advances Box2D and lets the bodies read the result; meanwhile the Listener
 * only queues contact changes, which FlushEvents raises on the colliders once the step is over.
 * Fixtures lead back to their Collider2D through Box2D's user data, and the layer matrix decides
 * which pairs may touch. Bodies, colliders and joints are listed by plain pointers that the world
 * does not own, and Shutdown tells them all before the Box2D world is freed.
 */
#include "platform/physics/World.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Node.h"
#include "platform/engine/ObjectRegistry.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TargetJoint2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Physics {

namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

void CheckLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) throw std::out_of_range("A physics layer is 0 to 31");
}

// The fixture's user data holds the collider's address as an integer; callers treat null as a
// fixture to pass over.
Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

// Layer n is bit n: a collider on layer 3 is in a mask that has 8 set.
bool InMask(const Collider2D& collider, std::uint32_t mask) {
    return (mask & (1U << static_cast<unsigned>(collider.Layer()))) != 0;
}

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace

// One change of contact, waiting to be raised. The colliders are held through Ref because a
// listener run earlier may destroy one of them; FlushEvents checks both for null.
struct World::ContactEvent {
    Engine::Ref<Collider2D> a;
    Engine::Ref<Collider2D> b;
    bool trigger;
    bool begin;
};

// Box2D's callbacks: filter by the layer matrix, and gather contact changes for after the step.
class World::Listener final : public b2ContactFilter, public b2ContactListener {
public:
    explicit Listener(World& world) : _owner(world) {}

    // Replaces Box2D's own filter, so the category, mask and group set on a fixture have no say.
    // Two colliders on the same body never meet.
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
        const Collider2D* a = ColliderOf(fixtureA);
        const Collider2D* b = ColliderOf(fixtureB);
        if (a == nullptr || b == nullptr) return false;
        if (fixtureA->GetBody() == fixtureB->GetBody()) return false;
        return _owner.ShouldCollide(a->Layer(), b->Layer());
    }
    void BeginContact(b2Contact* contact) override { Record(contact, true); }
    void EndContact(b2Contact* contact) override { Record(contact, false); }

private:
    // Box2D is locked while it steps and bodies cannot be made or destroyed then, so nothing is
    // raised here. Destroying a touching fixture also ends its contact, so a record can arrive
    // outside a step and wait for the next flush.
    void Record(b2Contact* contact, bool begin) {
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (a == nullptr || b == nullptr) return;
        // One sensor is enough to make the pair a trigger, and then neither side gets a collision
        // event.
        const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        _owner._events.push_back({a, b, trigger, begin});
    }

    World& _owner;
};

World::World() : _world(std::make_unique<b2World>(b2Vec2(0, 0))), _listener(std::make_unique<Listener>(*this)) {
    _matrix.fill(AllLayers);
    _world->SetContactFilter(_listener.get());
    _world->SetContactListener(_listener.get());
    // A default body definition is static and sits at the origin. It gets no shape, so it collides
    // with nothing and serves only as the fixed end of joints.
    b2BodyDef ground;
    _ground = _world->CreateBody(&ground);
}

World::~World() { Shutdown(); }

World& World::For(Engine::Scene& scene) {
    if (World* world = Find(scene)) return *world;
    return scene.CreateNode("Physics").AddComponent<World>();
}

World* World::Find(const Engine::Scene& scene) {
    // Only the roots themselves are searched, not their children; the first root with a world
    // wins.
    for (Engine::Node* root : scene.Roots()) {
        if (auto* world = root->GetComponent<World>()) return world;
    }
    return nullptr;
}

Vector2 World::Gravity() const { return FromB2(_world->GetGravity()); }

void World::SetGravity(Vector2 gravity) {
    _world->SetGravity(ToB2(gravity));
    // Box2D does not apply gravity to sleeping bodies, so a resting body would ignore the change
    // until something touched it.
    for (Rigidbody2D* body : _bodies) body->WakeUp();
}

void World::SetLayerCollision(int a, int b, bool collide) {
    // Both layers are checked before anything is written, so a bad one leaves the matrix as it
    // was.
    CheckLayer(a);
    CheckLayer(b);
    const auto ua = static_cast<unsigned>(a);
    const auto ub = static_cast<unsigned>(b);
    if (collide) {
        // Each pair is kept in both rows, so that a lookup needs only one. For layers 3 and 5, row
        // 3 gains bit 5 (32) and row 5 gains bit 3 (8).
        _matrix.at(ua) |= 1U << ub;
        _matrix.at(ub) |= 1U << ua;
    } else {
        _matrix.at(ua) &= ~(1U << ub);
        _matrix.at(ub) &= ~(1U << ua);
    }
    // Contacts already made are filtered again at the next step.
    for (Collider2D* collider : _colliders) {
        if (collider->_fixture != nullptr && (collider->_layer == a || collider->_layer == b))
            collider->_fixture->Refilter();
    }
}

bool World::GetLayerCollision(int a, int b) const {
    CheckLayer(a);
    CheckLayer(b);
    return ShouldCollide(a, b);
}

bool World::ShouldCollide(int layerA, int layerB) const {
    return (_matrix.at(static_cast<unsigned>(layerA)) & (1U << static_cast<unsigned>(layerB))) != 0;
}

void World::FixedUpdate() { Step(static_cast<float>(Engine::Clock::FixedDeltaTime)); }

void World::Step(float dt) {
    if (_stepping) throw std::logic_error("The physics world is already stepping");
    // Zero, negative and NaN times all end here, without a step and without raising events.
    if (!(dt > 0)) return;
    {
        _stepping = true;
        // Clears the flag on every way out, even when a body throws; otherwise each later Step
        // would be refused.
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{_stepping};
        for (Rigidbody2D* body : _bodies) body->BeforeStep(dt);
        _world->Step(dt, VelocityIterations, PositionIterations);
        for (Rigidbody2D* body : _bodies) body->AfterStep();
    }
    // Must come after the block above: while _stepping is set, FlushEvents returns at once.
    FlushEvents();
}

void World::FlushEvents() {
    // A nested call from a listener returns here, and the loop of the outer call picks up what was
    // added.
    if (_stepping || _flushing) return;
    _flushing = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{_flushing};
    // A listener may add to the list (an exit when it takes a body out): those are raised too.
    while (!_events.empty()) {
        // The batch is taken out of the member first, because a listener that adds an event would
        // otherwise grow the vector while it is being walked.
        std::vector<ContactEvent> batch = std::move(_events);
        _events.clear();
        for (const ContactEvent& event : batch) {
            // Each side in turn, while both live; a listener's exception is logged and the rest still run.
            for (const bool first : {true, false}) {
                // A trigger contact of A and B raises A's event with B, then B's with A. Both are
                // looked up anew on each turn, so if A's listener destroys B, the second turn
                // stops.
                Collider2D* self = (first ? event.a : event.b).Get();
                Collider2D* other = (first ? event.b : event.a).Get();
                if (self == nullptr || other == nullptr) break;
                Engine::Event<Collider2D&>& raised =
                    event.trigger ? (event.begin ? self->TriggerEntered : self->TriggerExited)
                                  : (event.begin ? self->CollisionEntered : self->CollisionExited);
                Engine::ObjectRegistry::Guarded([&raised, other] { raised.Raise(*other); });
            }
        }
    }
}

void World::OnDestroy() { Shutdown(); }

// Runs from OnDestroy and again from the destructor; the second call finds no world and returns.
void World::Shutdown() {
    if (!_world) return;
    // Joints first, then shapes, then bodies: each forgets what the engine is about to free.
    for (TargetJoint2D* joint : std::vector(_joints)) joint->WorldGone();
    for (Collider2D* collider : std::vector(_colliders)) collider->WorldGone();
    for (Rigidbody2D* body : std::vector(_bodies)) body->WorldGone();
    _joints.clear();
    _colliders.clear();
    _bodies.clear();
    _events.clear();
    // Box2D keeps bare pointers to the listener, so they are taken back before the world goes.
    // Events still queued are dropped, not raised.
    _world->SetContactListener(nullptr);
    _world->SetContactFilter(nullptr);
    _world.reset();
    _ground = nullptr;
}

// The lists hold bare pointers, so whoever adds itself must remove itself before it dies. Removing
// one that is not listed does nothing.
void World::AddBody(Rigidbody2D& body) { _bodies.push_back(&body); }
void World::RemoveBody(Rigidbody2D& body) { std::erase(_bodies, &body); }
void World::AddClient(Collider2D& collider) { _colliders.push_back(&collider); }
void World::RemoveClient(Collider2D& collider) { std::erase(_colliders, &collider); }
void World::AddClient(TargetJoint2D& joint) { _joints.push_back(&joint); }
void World::RemoveClient(TargetJoint2D& joint) { std::erase(_joints, &joint); }

// Expects circles and polygons, which have a single child shape, hence index 0. If either collider
// is not in this world, the result stays invalid.
ColliderDistance World::Distance(const Collider2D& a, const Collider2D& b) const {
    ColliderDistance result;
    const b2Fixture* fa = a._fixture;
    const b2Fixture* fb = b._fixture;
    if (fa == nullptr || fb == nullptr || a.GetWorld() != this || b.GetWorld() != this) return result;
    const b2Transform& xfA = fa->GetBody()->GetTransform();
    const b2Transform& xfB = fb->GetBody()->GetTransform();
    const b2Shape* sa = fa->GetShape();
    const b2Shape* sb = fb->GetShape();
    b2DistanceInput input;
    input.proxyA.Set(sa, 0);
    input.proxyB.Set(sb, 0);
    input.transformA = xfA;
    input.transformB = xfB;
    // Box2D keeps a thin skin around polygons; distances are between the shapes as made.
    input.useRadii = false;
    b2SimplexCache cache;
    // An empty cache makes Box2D start afresh rather than from an earlier result.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    result.isValid = true;
    // Without radii a circle is measured as its centre, so its radius is taken off here. Circles
    // of radius 1 and 0.5 with centres 4 apart are 2.5 apart.
    const float radiusA = sa->GetType() == b2Shape::e_circle ? sa->m_radius : 0;
    const float radiusB = sb->GetType() == b2Shape::e_circle ? sb->m_radius : 0;
    // The strict comparison also keeps a distance of 0 away from the division. Shapes that exactly
    // touch go on to the overlap branch.
    if (output.distance > radiusA + radiusB) {
        const b2Vec2 normal = (1.0F / output.distance) * (output.pointB - output.pointA);
        result.distance = output.distance - radiusA - radiusB;
        result.pointA = FromB2(output.pointA + radiusA * normal);
        result.pointB = FromB2(output.pointB - radiusB * normal);
        return result;
    }
    // Overlapping: the depth from the contact manifold, as the solver would see it.
    b2Manifold manifold;
    const auto typeA = sa->GetType();
    const auto typeB = sb->GetType();
    bool swapped = false;
    const auto circle = [](const b2Shape* shape) { return static_cast<const b2CircleShape*>(shape); };
    const auto polygon = [](const b2Shape* shape) { return static_cast<const b2PolygonShape*>(shape); };
    if (typeA == b2Shape::e_circle && typeB == b2Shape::e_circle) {
        b2CollideCircles(&manifold, circle(sa), xfA, circle(sb), xfB);
    } else if (typeA == b2Shape::e_polygon && typeB == b2Shape::e_circle) {
        b2CollidePolygonAndCircle(&manifold, polygon(sa), xfA, circle(sb), xfB);
    } else if (typeA == b2Shape::e_circle && typeB == b2Shape::e_polygon) {
        b2CollidePolygonAndCircle(&manifold, polygon(sb), xfB, circle(sa), xfA);
        swapped = true;
    } else {
        b2CollidePolygons(&manifold, polygon(sa), xfA, polygon(sb), xfB);
    }
    result.isOverlapped = true;
    // These points stand only if the manifold turns out empty; the distance is then left at 0.
    result.pointA = FromB2(output.pointA);
    result.pointB = FromB2(output.pointB);
    if (manifold.pointCount == 0) return result;
    b2WorldManifold world;
    // The shapes must be passed in the order the manifold was made with, polygon first when
    // swapped.
    if (swapped) world.Initialize(&manifold, xfB, sb->m_radius, xfA, sa->m_radius);
    else world.Initialize(&manifold, xfA, sa->m_radius, xfB, sb->m_radius);
    int deepest = 0;
    for (int i = 1; i < manifold.pointCount; ++i) {
        if (world.separations[i] < world.separations[deepest]) deepest = i;
    }
    // The manifold counts the polygons' skin as depth.
    float skin = 0;
    if (typeA == b2Shape::e_polygon) skin += b2_polygonRadius;
    if (typeB == b2Shape::e_polygon) skin += b2_polygonRadius;
    // With Box2D's default skin of 0.01 for each polygon, two boxes 0.3 deep read -0.32, and
    // adding 0.02 gives -0.3. The cap at 0 keeps an overlap from reporting a gap.
    const float separation = std::min(0.0F, world.separations[deepest] + skin);
    // The manifold's normal points from its first shape to its second; its point is midway.
    b2Vec2 normal = world.normal;
    if (swapped) normal = -normal;
    const b2Vec2 mid = world.points[deepest];
    result.distance = separation;
    // With a midpoint of (5, 0), normal (1, 0) and separation -0.3, A's point is (5.15, 0), inside
    // B, and B's is (4.85, 0), inside A.
    result.pointA = FromB2(mid - 0.5F * separation * normal);
    result.pointB = FromB2(mid + 0.5F * separation * normal);
    return result;
}

std::vector<Collider2D*> World::OverlapPoint(Vector2 point, std::uint32_t layerMask) const {
    struct Query final : b2QueryCallback {
        b2Vec2 point;
        std::uint32_t mask = 0;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            Collider2D* collider = ColliderOf(fixture);
            // The query goes by bounding boxes that Box2D keeps larger than the shapes, so the
            // exact test is still needed. Returning true carries the search on.
            if (collider != nullptr && InMask(*collider, mask) && fixture->TestPoint(point)) found.push_back(collider);
            return true;
        }
    } query;
    query.point = ToB2(point);
    query.mask = layerMask;
    b2AABB box;
    box.lowerBound = query.point;
    box.upperBound = query.point;
    _world->QueryAABB(&query, box);
    return query.found;
}

std::vector<Collider2D*> World::OverlapCircle(Vector2 center, float radius, std::uint32_t layerMask) const {
    if (!(radius >= 0) || !std::isfinite(radius)) throw std::invalid_argument("An overlap circle needs a radius >= 0");
    struct Query final : b2QueryCallback {
        b2CircleShape circle;
        std::uint32_t mask = 0;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            Collider2D* collider = ColliderOf(fixture);
            if (collider == nullptr || !InMask(*collider, mask)) return true;
            // The circle's centre is already in world coordinates, so it needs no transform of its
            // own.
            b2Transform identity;
            identity.SetIdentity();
            if (b2TestOverlap(&circle, 0, fixture->GetShape(), 0, identity, fixture->GetBody()->GetTransform()))
                found.push_back(collider);
            return true;
        }
    } query;
    query.circle.m_p = ToB2(center);
    query.circle.m_radius = radius;
    query.mask = layerMask;
    b2AABB box;
    box.lowerBound = ToB2(center) - b2Vec2(radius, radius);
    box.upperBound = ToB2(center) + b2Vec2(radius, radius);
    _world->QueryAABB(&query, box);
    return query.found;
}

std::optional<RaycastHit> World::Raycast(Vector2 origin, Vector2 direction, float maxDistance,
                                         std::uint32_t layerMask) const {
    const float length = direction.Length();
    // An infinite maxDistance passes and is capped below; a zero or non-finite direction gives no
    // hit.
    if (!(length > 0) || !std::isfinite(length) || !(maxDistance > 0) || std::isnan(maxDistance)) return std::nullopt;
    // Box2D needs a finite segment.
    const float reach = std::min(maxDistance, 1e6F);
    const b2Vec2 start = ToB2(origin);
    // The direction need not have length 1: (3, 4) with a reach of 10 is scaled by 10 / 5 and ends
    // at (6, 8) from the start.
    const b2Vec2 end = start + (reach / length) * ToB2(direction);
    struct Query final : b2RayCastCallback {
        std::uint32_t mask = 0;
        std::optional<RaycastHit> hit;
        float fraction = 1;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float at) override {
            Collider2D* collider = ColliderOf(fixture);
            if (collider == nullptr || !InMask(*collider, mask)) return -1;  // not this one: go on
            if (at <= fraction) {
                fraction = at;
                hit = RaycastHit{collider, FromB2(point), FromB2(normal), 0};
            }
            // Box2D reports fixtures in no fixed order; returning the fraction cuts the ray there,
            // so the last hit kept is the nearest.
            return at;  // only nearer ones from now on
        }
    } query;
    query.mask = layerMask;
    // Far from the origin a short reach can be lost in float rounding, as with 1 added to 1e8, and
    // Box2D does not accept a ray of no length.
    if (b2DistanceSquared(start, end) <= 0) return std::nullopt;
    _world->RayCast(&query, start, end);
    // The fraction is of the whole segment: 0.25 of a reach of 10 is 2.5 units.
    if (query.hit) query.hit->distance = query.fraction * reach;
    return query.hit;
}

}  // namespace Physics
