/*
 * Runs the bodies and solid colliders through Box2D and reports which pairs touched. State mirrors
 * a body as a Twin and a solid collider as a Fitting, both keyed by spell, in one of two worlds.
 * step() places the twins, fits the colliders to them, drives velocities and forces in, steps both
 * worlds and reads the results back. State::note gathers the contacts on the way. forget looks
 * things up by spell, so it must run before the spell is cleared.
 */
#include "engine/physics/solver.h"

#include <box2d/box2d.h>

#include "engine/core/clock.h"

namespace vantorel {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// The slowest approach that still bounces. Box2D's own, 1, stops a gentle ball dead at a cushion.
constexpr float kBounceThreshold = 0.05f;

b2Vec2 toBox(Vec2 vector) { return {vector.x, vector.y}; }
Vec2 fromBox(b2Vec2 vector) { return {vector.x, vector.y}; }

b2BodyType typeOf(Motion motion) {
    if (motion == Motion::Dynamic) return b2_dynamicBody;
    return motion == Motion::Kinematic ? b2_kinematicBody : b2_staticBody;
}

// fit stores this pointer, and it stays good because forget destroys the fixtures when the
// collider stops running.
Collider& colliderOf(b2Fixture& fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

/// Whether two placements differ by no more than rounding.
bool alike(const Affine& a, const Affine& b) {
    // A placement on a turning body is turned back into the body's frame in every step and may
    // come out slightly different. An exact test would rebuild fixtures that have not moved.
    const float tolerance = 1e-4f * length(a.stretch());
    return distance(a.x, b.x) <= tolerance && distance(a.y, b.y) <= tolerance &&
           distance(a.origin, b.origin) <= 1e-4f;
}

b2CircleShape circleShape(Vec2 centre, float radius) {
    b2CircleShape shape;
    shape.m_p = toBox(centre);
    shape.m_radius = radius;
    return shape;
}

// Filled in by hand, since Box2D's own builder asserts on the tiny polygons of a shrinking object.
b2PolygonShape polygonShape(const Piece& piece) {
    b2PolygonShape shape;
    shape.m_count = piece.count;
    // The middle of the bounds will do as a centroid, since the fixtures are given no density and
    // drive sets the mass itself.
    shape.m_centroid = toBox(piece.bounds().centre());
    for (int i = 0; i < piece.count; ++i) {
        const Vec2 edge = piece.points[(i + 1) % piece.count] - piece.points[i];
        shape.m_vertices[i] = toBox(piece.points[i]);
        shape.m_normals[i] = toBox(-perpendicular(normalized(edge)));
    }
    return shape;
}

/// Hands `use` the shapes that make up a piece.
template <class Use>
void forEachShape(const Piece& piece, bool isWall, Use use) {
    const Vec2 a = piece.points[0];
    const Vec2 b = piece.points[1];
    if (piece.count == 1) return use(circleShape(a, piece.radius));
    if (piece.count > 2) return use(polygonShape(piece));
    // An edge is one shape where a capsule is three, but two edges pass through each other.
    if (isWall || piece.radius <= 2 * b2_polygonRadius) {
        b2EdgeShape edge;
        edge.m_radius = std::max(piece.radius, b2_polygonRadius);
        edge.SetTwoSided(toBox(a), toBox(b));
        return use(edge);
    }
    // Box2D adds a skin of b2_polygonRadius around a polygon, so the box is made thinner by that
    // much to lie flush with the round ends: with a skin of 0.01 and a radius of 0.5, the
    // half-width is 0.49.
    const Vec2 side = perpendicular(normalized(b - a)) * (piece.radius - b2_polygonRadius);
    use(polygonShape({{a - side, b - side, b + side, a + side}, 4}));
    use(circleShape(a, piece.radius));
    use(circleShape(b, piece.radius));
}

} // namespace

struct Solver::State : b2ContactListener, b2ContactFilter {
    /// The solver's side of a body.
    struct Twin {
        b2Body* body = nullptr;
        /// Where the last step left the object, and how far it had brought it.
        Vec2 position{};
        float angle = 0;
        Object::Lag travel;
        /// The distance of its farthest solid point, which gives its inertia.
        float reach = 0;
        // Goes false when the fixtures, type or rotation lock change, so that drive sets the mass
        // again.
        bool weighed = false;
    };
    /// The solver's side of a solid collider, and what that was built from.
    struct Fitting {
        b2Body* body = nullptr;
        /// The spell of the body that it belongs to; 0 for a wall.
        std::uint64_t owner = 0;
        Affine placement;
        // The layer and its mask are here too: Box2D asks ShouldCollide when a contact is made,
        // not in every step, so a change of layers needs new fixtures.
        std::tuple<int, float, float, int, LayerMask> values;
        std::vector<b2Fixture*> fixtures;
    };

    explicit State(const Physics& physics) : physics(physics) {
        for (std::size_t space = 0; space < worlds.size(); ++space) {
            worlds[space] = std::make_unique<b2World>(b2Vec2{0, 0});
            worlds[space]->SetContactListener(this);
            worlds[space]->SetContactFilter(this);
            const b2BodyDef wall;
            // One static body in each world carries the fixtures of the colliders that belong to
            // no body.
            grounds[space] = worlds[space]->CreateBody(&wall);
        }
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return (physics.layersMetBy(colliderOf(*a).object().layer) &
                maskOf(colliderOf(*b).object().layer)) != 0;
    }

    // A fast body can meet and leave another within one step, so contacts are noted as they happen.
    void PreSolve(b2Contact* contact, const b2Manifold*) override { note(*contact); }

    void note(b2Contact& contact) {
        b2Fixture* first = contact.GetFixtureA();
        b2Fixture* second = contact.GetFixtureB();
        const bool swapped = colliderOf(*first).spell_ > colliderOf(*second).spell_;
        if (swapped) std::swap(first, second);
        // The first note of a pair in a step wins. Later ones, from other pieces or from the pass
        // over the contact list, change nothing.
        const auto [entry, isNew] =
            contacts.try_emplace({colliderOf(*first).spell_, colliderOf(*second).spell_});
        if (!isNew) return;

        b2WorldManifold manifold{};
        contact.GetWorldManifold(&manifold);
        Meeting& meeting = entry->second = {colliderOf(*first), colliderOf(*second), true};
        meeting.rank = contacts.size();
        for (int i = 0; i < contact.GetManifold()->pointCount; ++i) {
            meeting.points.push_back(fromBox(manifold.points[i]));
        }
        // Box2D's normal points from A to B. The stored one points from second to first: for a
        // second collider resting on top of the first it is (0, -1).
        meeting.normal = fromBox(swapped ? manifold.normal : -manifold.normal);
        // When noted from PreSolve, these are still the velocities before the impact is resolved.
        meeting.relativeVelocity =
            fromBox(second->GetBody()->GetLinearVelocity() - first->GetBody()->GetLinearVelocity());
    }

    // Makes the twin at first sight, and later moves it only if the game has moved the object
    // since the last step. The exact comparison works because readBack stores the object's own
    // values.
    void place(const Body& body) {
        Twin& twin = twins[body.spell_];
        const Vec2 position = body.position();
        const float angle = body.object().angle();
        if (!twin.body) {
            const b2BodyDef blank;
            twin.body = worlds[static_cast<std::size_t>(body.space)]->CreateBody(&blank);
        } else if (position == twin.position && angle == twin.angle) {
            return;
        }
        twin.body->SetTransform(toBox(position), radians(angle));
        twin.body->SetAwake(true);
        twin.position = position;
        twin.angle = angle;
    }

    void fit(Collider& collider) {
        if (collider.trigger) return unfit(collider.spell_);
        const Body* body = collider.body();
        const std::uint64_t owner = body ? body->spell_ : 0;
        Affine placement = collider.object().plane();
        if (owner != 0) {
            // The placement is taken into the body's frame, using the twin that place has just
            // brought up to date. With the body at (3, 0) turned by 90 degrees, a collider at (3,
            // 2) lies at (2, 0).
            const Twin& twin = twins[owner];
            placement = {rotated(placement.x, -twin.angle), rotated(placement.y, -twin.angle),
                         rotated(placement.origin - twin.position, -twin.angle)};
        }
        const int layer = collider.object().layer;
        const std::tuple values{collider.reshapes_, collider.bounce, collider.friction, layer,
                                physics.layersMetBy(layer)};
        if (const auto old = fittings.find(collider.spell_); old != fittings.end()) {
            const Fitting& was = old->second;
            // Fixtures that are kept keep their contacts, and let a resting body sleep.
            if (was.owner == owner && was.values == values && alike(was.placement, placement))
                return;
            unfit(collider.spell_);
        }

        b2Body* holder =
            owner != 0 ? twins[owner].body : grounds[static_cast<std::size_t>(collider.space)];
        Fitting& fitting = fittings[collider.spell_] = {holder, owner, placement, values};
        b2FixtureDef fixture;
        fixture.restitution = collider.bounce;
        fixture.restitutionThreshold = kBounceThreshold;
        fixture.friction = collider.friction;
        fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
        float reach = 0;
        for (const Piece& piece : collider.form.mapped(placement).pieces) {
            forEachShape(piece, owner == 0, [&](const b2Shape& shape) {
                // CreateFixture copies the shape, so a temporary will do.
                fixture.shape = &shape;
                fitting.fixtures.push_back(holder->CreateFixture(&fixture));
            });
            for (int i = 0; i < piece.count; ++i)
                reach = std::max(reach, length(piece.points[i]) + piece.radius);
        }
        if (owner == 0) return wakeAll();
        twins[owner].reach = reach;
        twins[owner].weighed = false;
        holder->SetAwake(true);
    }

    void unfit(std::uint64_t spell) {
        const auto gone = fittings.extract(spell);
        if (!gone) return;
        const Fitting& fitting = gone.mapped();
        for (b2Fixture* fixture : fitting.fixtures) fitting.body->DestroyFixture(fixture);
        if (fitting.owner != 0) twins[fitting.owner].weighed = false;
    }

    /// A wall that has moved may now touch a body that has gone to sleep.
    void wakeAll() {
        for (const auto& [spell, twin] : twins) twin.body->SetAwake(true);
    }

    void drive(Body& body) {
        Twin& twin = twins[body.spell_];
        b2Body& solid = *twin.body;
        // These setters make Box2D work out the mass afresh from fixtures without density, so they
        // run only on a change, and the mass is then set again.
        if (solid.GetType() != typeOf(body.motion) ||
            solid.IsFixedRotation() != body.fixedRotation) {
            solid.SetType(typeOf(body.motion));
            solid.SetFixedRotation(body.fixedRotation);
            twin.weighed = false;
        }
        if (!std::exchange(twin.weighed, true) || solid.GetMass() != body.mass) {
            // The body turns like a flat disc about its object's origin: mass 2 and reach 3 give
            // an inertia of 9. The lower bound keeps a reach of 0 from giving no inertia.
            const float reach = std::max(twin.reach, b2_polygonRadius);
            const b2MassData disc{body.mass, {0, 0}, body.mass * reach * reach / 2};
            solid.SetMassData(&disc);
        }
        solid.SetBullet(body.continuous);
        // Towards a target the body gets the velocity that covers the gap in one step, such as 5
        // for a gap of 0.1 in a step of 0.02; drag would leave it short.
        solid.SetLinearDamping(body.target_ ? 0 : body.drag);
        solid.SetAngularDamping(body.spinDrag);

        // Setting a velocity wakes a body, so one that is left as it was may fall asleep.
        const Vec2 velocity =
            body.target_ ? (*body.target_ - twin.position) / kPhysicsStep : body.velocity;
        if (velocity != fromBox(solid.GetLinearVelocity()))
            solid.SetLinearVelocity(toBox(velocity));
        // Compared in degrees, just as readBack stored it, so that rounding in the conversion does
        // not pass for a change and wake the body.
        if (body.spin != degrees(solid.GetAngularVelocity()))
            solid.SetAngularVelocity(radians(body.spin));
        // The force is used up here, so it acts for one step.
        if (body.force_ != Vec2{})
            solid.ApplyForceToCenter(toBox(std::exchange(body.force_, {})), true);
    }

    void readBack(Body& body) {
        Twin& twin = twins[body.spell_];
        const b2Body& solid = *twin.body;
        // A target lasts one step. The velocity that chased it is not copied, so body.velocity
        // keeps the value it had before.
        if (!std::exchange(body.target_, std::nullopt))
            body.velocity = fromBox(solid.GetLinearVelocity());
        body.spin = degrees(solid.GetAngularVelocity());

        const float turned = turnBetween(twin.angle, degrees(solid.GetAngle()));
        twin.travel = {fromBox(solid.GetPosition()) - twin.position,
                       std::abs(turned) > 1e-3f ? turned : 0};
        // Movement too small to write is not lost: the twin's position stays with the object while
        // Box2D's body drifts on, so the offset adds up until it passes the limit.
        if (length(twin.travel.offset) > 1e-6f)
            body.object().setPosition(fromBox(solid.GetPosition()));
        if (twin.travel.angle != 0) body.object().setAngle(twin.angle + turned);
        // Read from the object, not from Box2D, so that place and interpolate can tell by equality
        // whether the game has moved it since.
        twin.position = body.position();
        twin.angle = body.object().angle();
    }

    const Physics& physics;
    std::array<std::unique_ptr<b2World>, 2> worlds;
    std::array<b2Body*, 2> grounds{};
    std::map<std::uint64_t, Twin> twins;
    std::map<std::uint64_t, Fitting> fittings;
    Meetings contacts;
};

Solver::Solver(const Physics& physics) : state_(std::make_unique<State>(physics)) {}

Solver::~Solver() = default;

Meetings Solver::step() {
    State& state = *state_;
    const std::vector<Body*>& bodies = state.physics.bodies();
    // Walls alone cannot collide. Changes to them are caught by fit once there is a body.
    if (bodies.empty()) return {};
    // The order matters: fit needs the twins' places, and drive needs the mass flag that fit
    // clears.
    for (const Body* body : bodies) state.place(*body);
    for (Collider* collider : state.physics.colliders()) state.fit(*collider);
    for (Body* body : bodies) state.drive(*body);
    for (const auto& world : state.worlds) {
        world->Step(kPhysicsStep, kVelocityIterations, kPositionIterations);
        // Sleeping bodies are not solved, but they still touch.
        for (b2Contact* contact = world->GetContactList(); contact; contact = contact->GetNext()) {
            if (contact->IsTouching()) state.note(*contact);
        }
    }
    for (Body* body : bodies) state.readBack(*body);
    // Handed over and emptied, or note would take the next step's pairs for ones it already has.
    return std::exchange(state.contacts, {});
}

// The lag is counted back from the present place: after a travel of 4, a share of 0.25 gives -3, a
// quarter of the way along, and a share of 1 gives 0. A body added since the last step has no twin
// yet and is passed over.
void Solver::interpolate(float share) {
    for (const Body* body : state_->physics.bodies()) {
        const auto found = state_->twins.find(body->spell_);
        if (found == state_->twins.end()) continue;
        const State::Twin& twin = found->second;
        Object& object = body->object();
        // What the game has set itself since the step is shown as it is.
        object.lag = {object.position() == twin.position ? twin.travel.offset * (share - 1)
                                                         : Vec2{},
                      object.angle() == twin.angle ? twin.travel.angle * (share - 1) : 0};
    }
}

void Solver::forget(const Body& body) {
    const auto gone = state_->twins.extract(body.spell_);
    if (!gone) return;
    // DestroyBody frees the fixtures, so the entries that point to them must go too. If one
    // stayed, a later unfit would destroy its fixtures a second time and bring back an empty twin
    // through twins[], whose null body wakeAll would then use.
    std::erase_if(state_->fittings,
                  [&](const auto& entry) { return entry.second.owner == body.spell_; });
    gone.mapped().body->GetWorld()->DestroyBody(gone.mapped().body);
}

void Solver::forget(const Collider& collider) { state_->unfit(collider.spell_); }

} // namespace vantorel
