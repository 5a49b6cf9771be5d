/*
 * Keeps a solver world in step with a set of colliders and runs it in the space of the frame. Step
 * first takes forms and positions from the scene, then sets gravity and velocities, runs the
 * solver and writes the results back to the moving members. Last it compares the pairs inside
 * triggers with those of the step before, so that just new ones are reported. The member list ties
 * each collider to its solver body from step to step, and the velocities depend on the angle
 * stored by the previous step.
 */
#include "engine/physics/Arena.h"

#include <box2d/box2d.h>

#include "engine/physics/Physics.h"
#include "engine/physics/Shapes.h"
#include "engine/time/Time.h"

namespace Quenby {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

/// Built from local steps only, so that whatever happens above `ancestor` (a close-up zooming in) has no part in it.
Affine ToAncestor(const Object* object, const Object* ancestor) {
    // Each parent's mapping goes on the left, so the object's own is applied first.
    Affine mapping;
    for (; object && object != ancestor; object = object->Parent().Get()) mapping = object->LocalToParent() * mapping;
    return mapping;
}

bool IsAlike(const ColliderForm& a, const ColliderForm& b) {
    constexpr float kTolerance = 0.01f;
    const auto isNear = [](Vec2 p, Vec2 q) { return glm::distance(p, q) < kTolerance; };
    // The tolerance absorbs the rounding of mappings that are worked out anew at each step;
    // without it a wall at rest could be rebuilt again and again. Lists of different length are
    // never alike.
    return std::abs(a.radius - b.radius) < kTolerance && std::ranges::equal(a.points, b.points, isNear);
}

}  // namespace

Arena::Arena(Object& scope, Object& frame)
    : m_Scope(scope), m_Frame(frame), m_Solver(std::make_unique<b2World>(b2Vec2(0, 0))) {}

Arena::~Arena() = default;

RigidBody* Arena::BodyOf(const Collider& collider) {
    auto* body = collider.GetObject().TryGet<RigidBody>();
    return body && body->Enabled() ? body : nullptr;
}

Affine Arena::ToFrame(const Object* object) const {
    if (object && object->IsWithin(*m_Frame)) return ToAncestor(object, m_Frame.Get());
    // An object outside the frame, such as a parent of it, is reached by way of the scope: up from
    // the object, then down into the frame by the inverse.
    return ToAncestor(m_Frame.Get(), m_Scope.Get()).Inverse() * ToAncestor(object, m_Scope.Get());
}

List<Arena::Entry> Arena::Step(const List<Ref<Collider>>& colliders) {
    // This comes before the velocities are set, as it may replace a body, and a new one starts at
    // rest.
    TakeFromScene(colliders);
    // Gravity is turned back by the frame's angle. With the frame at 90 degrees, (0, -9.81)
    // becomes (-9.81, 0) in the solver.
    const b2Rot turn(m_Frame->WorldAngle() * kDegToRad);
    if (const b2Vec2 gravity = b2MulT(turn, ToSolver(Physics::kGravity)); gravity != m_Solver->GetGravity()) {
        m_Solver->SetGravity(gravity);
        // The solver skips sleeping bodies and a change of gravity does not wake them, so a body
        // at rest would stay stuck to its wall after a turn.
        WakeAll();
    }
    // A velocity was last given along the screen's axes as the frame stood then. Read it back the same way, so that a
    // turn since leaves each body moving just as it was among the walls: a turn turns gravity and nothing else.
    const b2Rot before = m_LastAngle ? b2Rot(*m_LastAngle * kDegToRad) : turn;
    m_LastAngle = m_Frame->WorldAngle();
    // Take a velocity of (100, 0) given at 0 degrees, with the frame now at 90: it enters the
    // solver as (1, 0) and, if nothing acts on it, comes back as (0, 100).
    for (const Member& member : m_Members) {
        if (member.moves)
            member.body->SetLinearVelocity(b2MulT(before, ToSolver(BodyOf(*member.collider)->m_Velocity)));
    }

    m_Solver->Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);

    for (Member& member : m_Members) {
        if (!member.moves) continue;
        // Uses the angle just stored in m_LastAngle, so that the next step can undo exactly this
        // turn.
        BodyOf(*member.collider)->m_Velocity = FromSolver(b2Mul(turn, member.body->GetLinearVelocity()));
        GiveToScene(member);
    }
    return NewEntries();
}

void Arena::TakeFromScene(const List<Ref<Collider>>& colliders) {
    const auto left = std::erase_if(m_Members, [&](const Member& member) {
        if (colliders.Contains(member.collider)) return false;
        // The solver owns its bodies, so one has to be destroyed by hand before the member that
        // points to it goes.
        m_Solver->DestroyBody(member.body);
        return true;
    });
    if (left > 0) WakeAll();
    for (const Ref<Collider>& collider : colliders) {
        const auto known = std::ranges::find(m_Members, collider, &Member::collider);
        Refresh(known != m_Members.end() ? *known : m_Members.emplace_back(Member{.collider = collider}));
    }
}

void Arena::Refresh(Member& member) {
    const Object& object = member.collider->GetObject();
    const Affine toFrame = ToFrame(&object);
    const bool moves = BodyOf(*member.collider) != nullptr;
    // A wall's form is placed in the frame; a body's is only scaled, as the solver does the placing.
    const Affine scaling{{glm::length(toFrame.xAxis), 0}, {0, glm::length(toFrame.yAxis)}};
    // For an object scaled by 2 and turned by 90 degrees, xAxis is (0, 2). A body's form takes
    // just the length 2; the turn is passed to SetTransform.
    const ColliderForm form = member.collider->Form().Mapped(moves ? scaling : toFrame);

    const bool changed = !member.body || moves != member.moves || member.collider->IsTrigger() != member.isTrigger ||
                         !IsAlike(form, member.form);
    if (changed) {
        member.form = form;
        member.moves = moves;
        member.isTrigger = member.collider->IsTrigger();
        Build(member);
    }
    // A position other than the one the last step wrote means that something else moved the
    // object. Local positions are compared, so a parent that carries the body along does not count
    // as a move.
    const bool placed = moves && (changed || object.LocalPosition() != member.placedAt);
    if (placed) member.body->SetTransform(ToSolver(toFrame.origin), AngleOf(toFrame.xAxis) * kDegToRad);
    if (changed || placed) WakeAll();
}

void Arena::Build(Member& member) {
    if (member.body) m_Solver->DestroyBody(member.body);
    b2BodyDef body;
    b2FixtureDef fixture;
    fixture.isSensor = member.isTrigger;
    fixture.friction = member.collider->Friction();
    fixture.restitution = member.collider->Bounce();
    // Without a rigid body the default definition stays: a static body at the origin, which suits
    // a wall whose points are already in the frame's space.
    if (const RigidBody* rigid = BodyOf(*member.collider)) {
        body.type = b2_dynamicBody;
        body.gravityScale = rigid->m_GravityScale;
        body.linearDamping = rigid->m_Drag;
        body.angularDamping = rigid->m_AngularDrag;
        body.bullet = rigid->m_Fast;
        fixture.density = rigid->m_Density;
    }
    member.body = m_Solver->CreateBody(&body);
    for (const auto& shape : MakeShapes(member.form)) {
        // CreateFixture clones the shape, so it may be freed at the end of the loop.
        fixture.shape = shape.get();
        member.body->CreateFixture(&fixture);
    }
}

void Arena::WakeAll() {
    for (b2Body* body = m_Solver->GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
}

void Arena::GiveToScene(Member& member) const {
    Object& object = member.collider->GetObject();
    // The solver's position is in the frame, while the object's is in its parent, so it goes back
    // through the inverse of the parent's mapping.
    object.SetLocalPosition(ToFrame(object.Parent().Get()).Inverse().Point(FromSolver(member.body->GetPosition())));
    object.SetWorldAngle(m_Frame->WorldAngle() + member.body->GetAngle() * kRadToDeg);
    // Read back from the object, so that Refresh compares like with like.
    member.placedAt = object.LocalPosition();
}

List<Arena::Entry> Arena::NewEntries() {
    const auto colliderOf = [this](const b2Fixture* fixture) {
        return std::ranges::find(m_Members, fixture->GetBody(), &Member::body)->collider;
    };
    List<Entry> inside, entries;
    for (const b2Contact* contact = m_Solver->GetContactList(); contact; contact = contact->GetNext()) {
        const b2Fixture* trigger = contact->GetFixtureA();
        const b2Fixture* visitor = contact->GetFixtureB();
        // The sensor may be either fixture, so it is put first; if the swap brings none, the
        // contact is no trigger's. Of two triggers, fixture A stays the trigger.
        if (!trigger->IsSensor()) std::swap(trigger, visitor);
        if (!trigger->IsSensor() || !contact->IsTouching()) continue;
        const Entry entry{colliderOf(trigger), colliderOf(visitor)};
        // A form made of several edges can have a contact for each, but the pair counts once.
        if (inside.Contains(entry)) continue;
        inside.push_back(entry);
        if (!m_Inside.Contains(entry)) entries.push_back(entry);
    }
    // Replaced as a whole, so a pair that has parted is forgotten and counts as new when it meets
    // again.
    m_Inside = std::move(inside);
    return entries;
}

}  // namespace Quenby
