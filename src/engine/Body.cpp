/*
 * Moves bodies and turns trigger overlaps into enter and exit hooks. Attached and Detached keep
 * the world's raw pointer lists in line with the components. Step moves the bodies, tests pairs of
 * live colliders, compares the result with the contacts of the previous step, stores the new list
 * and then notifies. IsTouching and Touching read that stored list, while Overlaps and
 * OverlapsPoint compute from current positions. A collider that is detached between steps has its
 * contacts ended by Remove.
 */
#include "engine/Body.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Object.h"

namespace engine {

namespace {

float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }

bool CircleCircle(Vec3 a, float ra, Vec3 b, float rb, bool threeD) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = threeD ? a.z - b.z : 0.0f;
    const float r = ra + rb;
    // Comparing squares avoids a square root. Two circles of radius 0.5 at distance 1 give 1 < 1,
    // so touching is no overlap.
    return dx * dx + dy * dy + dz * dz < r * r;
}

bool BoxBox(Vec3 a, Vec3 sa, Vec3 b, Vec3 sb, bool threeD) {
    // Doubling the centre distance allows full sizes to be compared without halving them: widths 1
    // and 3 at distance 1.5 give 3 < 4, an overlap.
    return std::fabs(a.x - b.x) * 2.0f < sa.x + sb.x && std::fabs(a.y - b.y) * 2.0f < sa.y + sb.y &&
           (!threeD || std::fabs(a.z - b.z) * 2.0f < sa.z + sb.z);
}

bool CircleBox(Vec3 c, float r, Vec3 b, Vec3 s, bool threeD) {
    // Clamping the centre to the box gives the box's nearest point. A centre inside the box is its
    // own nearest point, so the distance is 0 and a positive radius overlaps.
    const float nx = Clamp(c.x, b.x - s.x / 2.0f, b.x + s.x / 2.0f);
    const float ny = Clamp(c.y, b.y - s.y / 2.0f, b.y + s.y / 2.0f);
    const float nz = threeD ? Clamp(c.z, b.z - s.z / 2.0f, b.z + s.z / 2.0f) : c.z;
    const float dx = c.x - nx, dy = c.y - ny, dz = threeD ? c.z - nz : 0.0f;
    return dx * dx + dy * dy + dz * dz < r * r;
}

// Sends a hit hook to the active components of the collider's object.
template <class F>
void Notify(Collider& self, F&& call, const char* hook) {
    Object* o = self.object();
    if (!o || !o->activeInHierarchy()) return;
    for (Component* c : o->Components()) {
        // A component whose OnCreated has not run yet gets no hit hooks.
        if (c->created() && c->isActiveAndEnabled()) o->engine().Guard(c, hook, [&] { call(*c); });
    }
}

} // namespace

// ---- Body

void Body::MovePosition(Vec3 worldPosition) { object()->SetPosition(worldPosition); }

void Body::Attached() { engine().physics().bodies_.push_back(this); }

void Body::Detached() { std::erase(engine().physics().bodies_, this); }

// ---- Collider

Vec3 Collider::center() const { return object()->position() + offset_; }

Body* Collider::attachedBody() const { return object()->GetComponentInParent<Body>(); }

bool Collider::IsTouching(const Collider& other) const { return engine().physics().IsTouching(*this, other); }

std::vector<Collider*> Collider::Touching() const { return engine().physics().Touching(*this); }

bool Collider::Overlaps(const Collider& other) const {
    if (dimension_ != other.dimension_) return false;
    const bool threeD = dimension_ == Dimension::Three;
    const Vec3 a = center(), b = other.center();
    if (shape_ == Shape::Circle && other.shape_ == Shape::Circle) return CircleCircle(a, radius_, b, other.radius_, threeD);
    if (shape_ == Shape::Box && other.shape_ == Shape::Box) return BoxBox(a, size_, b, other.size_, threeD);
    if (shape_ == Shape::Circle) return CircleBox(a, radius_, b, other.size_, threeD);
    // What remains is a box against a circle, so the arguments are swapped to put the circle
    // first.
    return CircleBox(b, other.radius_, a, size_, threeD);
}

bool Collider::OverlapsPoint(Vec3 point) const {
    const bool threeD = dimension_ == Dimension::Three;
    const Vec3 c = center();
    // The point is treated as a shape of no size, so the strict comparison leaves out points
    // exactly on the edge.
    if (shape_ == Shape::Circle) return CircleCircle(c, radius_, point, 0.0f, threeD);
    return BoxBox(c, size_, point, Vec3{}, threeD);
}

void Collider::Attached() { engine().physics().colliders_.push_back(this); }

void Collider::Detached() { engine().physics().Remove(this); }

// ---- world

bool PhysicsWorld::Live(const Collider* c) {
    if (!c->isActiveAndEnabled()) return false;
    const Body* body = c->attachedBody();
    return !body || (body->isActiveAndEnabled() && body->simulated());
}

void PhysicsWorld::Remove(Collider* c) {
    std::erase(colliders_, c);
    std::vector<Contact> ended;
    std::erase_if(contacts_, [&](const Contact& k) {
        if (k.a != c && k.b != c) return false;
        ended.push_back(k);
        return true;
    });
    // The contacts are already gone from the list here, so a hook that asks IsTouching gets false.
    // Only the other side is told, not the collider being removed.
    for (const Contact& k : ended) {
        Collider* other = k.a == c ? k.b : k.a;
        Notify(*other, [&](Component& comp) { comp.OnHitExit(*c); }, "OnHitExit");
    }
}

void PhysicsWorld::Step(float dt) {
    // Iterates over a copy, so a change to bodies_ while objects move does not invalidate the
    // loop.
    for (Body* b : std::vector<Body*>(bodies_)) {
        if (!b->isActiveAndEnabled() || !b->simulated()) continue;
        const Vec3 v = b->velocity();
        if (v == Vec3{}) continue;
        Object* o = b->object();
        // A two-dimensional body keeps its z: velocity (2, 0, 5) with dt 0.02 moves it 0.04 along
        // x and nothing along z.
        const Vec3 step = b->dimension() == Dimension::Two ? Vec3{v.x * dt, v.y * dt, 0.0f} : v * dt;
        o->SetPosition(o->position() + step);
    }

    // Current overlaps among live colliders.
    std::vector<Collider*> live;
    // Runs parallel to live, so the search for a body up the hierarchy happens once per collider
    // and not once per pair.
    std::vector<Body*> liveBody;
    for (Collider* c : colliders_) {
        if (!Live(c)) continue;
        live.push_back(c);
        liveBody.push_back(c->attachedBody());
    }
    std::vector<Contact> now;
    for (std::size_t i = 0; i < live.size(); ++i) {
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            Collider* a = live[i];
            Collider* b = live[j];
            if (!a->isTrigger_ && !b->isTrigger_) continue;
            if (!liveBody[i] && !liveBody[j]) continue;
            if (liveBody[i] && liveBody[i] == liveBody[j]) continue;
            if (a->Overlaps(*b)) now.push_back({a, b});
        }
    }
    // A contact is the same pair whichever collider is stored first.
    auto same = [](const Contact& x, const Contact& y) {
        return (x.a == y.a && x.b == y.b) || (x.a == y.b && x.b == y.a);
    };
    // If the last step had A-B and this one has A-C, then A-C is entered and A-B is exited; a pair
    // in both lists sends nothing.
    std::vector<Contact> entered, exited;
    for (const Contact& k : now) {
        if (std::none_of(contacts_.begin(), contacts_.end(), [&](const Contact& o) { return same(o, k); })) {
            entered.push_back(k);
        }
    }
    for (const Contact& k : contacts_) {
        if (std::none_of(now.begin(), now.end(), [&](const Contact& o) { return same(o, k); })) exited.push_back(k);
    }
    // Stored before the hooks run, so Touching already includes the new pair inside OnHitEnter and
    // no longer has the old one inside OnHitExit.
    contacts_ = std::move(now);
    for (const Contact& k : entered) {
        Notify(*k.a, [&](Component& c) { c.OnHitEnter(*k.b); }, "OnHitEnter");
        Notify(*k.b, [&](Component& c) { c.OnHitEnter(*k.a); }, "OnHitEnter");
    }
    for (const Contact& k : exited) {
        Notify(*k.a, [&](Component& c) { c.OnHitExit(*k.b); }, "OnHitExit");
        Notify(*k.b, [&](Component& c) { c.OnHitExit(*k.a); }, "OnHitExit");
    }
}

std::vector<Collider*> PhysicsWorld::OverlapPoint(Vec3 point) const {
    std::vector<Collider*> out;
    for (Collider* c : colliders_) {
        // Checks only the collider's own state, not Live, so colliders of a body that is not
        // simulated are still found.
        if (c->isActiveAndEnabled() && c->OverlapsPoint(point)) out.push_back(c);
    }
    return out;
}

bool PhysicsWorld::IsTouching(const Collider& a, const Collider& b) const {
    return std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& k) {
        return (k.a == &a && k.b == &b) || (k.a == &b && k.b == &a);
    });
}

std::vector<Collider*> PhysicsWorld::Touching(const Collider& c) const {
    std::vector<Collider*> out;
    for (const Contact& k : contacts_) {
        // Each pair is stored once, so the collider can be on either side of it.
        if (k.a == &c) out.push_back(k.b);
        if (k.b == &c) out.push_back(k.a);
    }
    return out;
}

} // namespace engine
