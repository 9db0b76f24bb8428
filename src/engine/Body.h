#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Vector.h"

namespace engine {

// Kinematic bodies and trigger colliders, stepped in the fixed physics step (engine/Engine.h).
//
// - A Body moves its object: each fixed step adds velocity × fixed step to the object's world
//   position. Nothing pushes bodies apart; there are no forces or gravity.
// - A Collider (CircleCollider, BoxCollider) gives its object a shape around the object's world
//   position plus an offset, in world units (object scale does not apply, nothing rotates).
//   Two-dimensional colliders ignore z; three-dimensional ones use it (a circle becomes a sphere).
//   Colliders of different dimensions never touch.
// - After the bodies have moved, every pair of active colliders of which at least one is a
//   trigger and at least one belongs to a body (on its object or an ancestor), and which do not
//   belong to the same body, is tested for overlap (strict: touching edges do not count). A pair
//   that starts overlapping sends OnHitEnter(other) to the active components of each collider's
//   object; a pair that stops overlapping, or whose one side is deactivated or destroyed, sends
//   OnHitExit(other) to the side(s) still active. Enter events of a step come before its exits.
// The test is O(n²), meant for a few hundred colliders.
enum class Dimension { Two, Three };

class Body : public Component {
public:
    explicit Body(Dimension dimension = Dimension::Two) : dimension_(dimension) {}

    Vec3 velocity() const { return velocity_; }
    void SetVelocity(Vec3 v) { velocity_ = v; }
    // A body that is not simulated neither moves nor makes its colliders report.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool s) { simulated_ = s; }
    Dimension dimension() const { return dimension_; }
    // Places the object at a world position now.
    void MovePosition(Vec3 worldPosition);

protected:
    void Attached() override;
    void Detached() override;

private:
    Vec3 velocity_;
    bool simulated_ = true;
    Dimension dimension_;
};

class Body2D : public Body {
public:
    Body2D() : Body(Dimension::Two) {}
};

class Body3D : public Body {
public:
    Body3D() : Body(Dimension::Three) {}
};

class Collider : public Component {
public:
    enum class Shape { Circle, Box };

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool t) { isTrigger_ = t; }
    Vec3 offset() const { return offset_; }
    void SetOffset(Vec3 o) { offset_ = o; }
    Dimension dimension() const { return dimension_; }
    void SetDimension(Dimension d) { dimension_ = d; }
    Shape shape() const { return shape_; }
    Vec3 center() const;

    // The body this collider belongs to (on its object or the nearest ancestor), or nullptr.
    Body* attachedBody() const;
    // True while the pair overlaps (as of the last fixed step).
    bool IsTouching(const Collider& other) const;
    std::vector<Collider*> Touching() const;
    // Whether the shapes overlap now.
    bool Overlaps(const Collider& other) const;
    bool OverlapsPoint(Vec3 point) const;

protected:
    explicit Collider(Shape shape) : shape_(shape) {}
    void Attached() override;
    void Detached() override;

private:
    friend class PhysicsWorld;
    Shape shape_;
    bool isTrigger_ = true;
    Vec3 offset_;
    Dimension dimension_ = Dimension::Two;

protected:
    float radius_ = 0.5f;
    Vec3 size_{1.0f, 1.0f, 1.0f};
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : Collider(Shape::Circle) { radius_ = radius; }
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }
};

// Axis-aligned box of the given full size.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = {1.0f, 1.0f, 1.0f}) : Collider(Shape::Box) { size_ = size; }
    Vec3 size() const { return size_; }
    void SetSize(Vec3 s) { size_ = s; }
};

// The bodies and colliders of one engine.
class PhysicsWorld {
public:
    void Step(float dt);
    // Active colliders whose shape contains the point (two-dimensional ones ignore z).
    std::vector<Collider*> OverlapPoint(Vec3 point) const;
    bool IsTouching(const Collider& a, const Collider& b) const;
    std::vector<Collider*> Touching(const Collider& c) const;

private:
    friend class Body;
    friend class Collider;
    struct Contact {
        Collider* a;
        Collider* b;
    };
    void Remove(Collider* c);
    static bool Live(const Collider* c);

    std::vector<Body*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<Contact> contacts_;
};

} // namespace engine
