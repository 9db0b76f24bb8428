/*
 * Keeps the scene tree: a parent owns its children through shared pointers, and each child points
 * back with a raw one. Every object caches whether it is active in the hierarchy; activation,
 * moving and attaching keep that flag right and call the component hooks as it changes.
 * Destruction has two steps: the subtree is flagged at once, then its top is handed to the engine,
 * which tears it down later. Hooks may change the tree while it is being walked, so the loops that
 * call them run over copies and check the state again.
 */
#include "engine/Object.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/Engine.h"

namespace engine {

namespace {

// Splits "a/b/c" into its non-empty names.
std::vector<std::string_view> SplitPath(std::string_view path) {
    // The views point into the text of `path` and last only as long as it does. Empty parts are
    // dropped: "/a//b" gives "a" and "b".
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        if (end > start) parts.push_back(path.substr(start, end - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

// The object it starts from is not passed to f, which keeps the scene root out of the lookups
// below.
template <class F>
bool VisitTree(const Object& o, F&& f) {  // pre-order; f returns true to stop
    for (Object* child : o.Children()) {
        if (f(*child)) return true;
        if (VisitTree(*child, f)) return true;
    }
    return false;
}

// One counter serves all objects, so two of them never get the same stamp. Relaxed order is
// enough, as only uniqueness matters.
std::uint64_t NextDrawStamp() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

Object::Object(Private, Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), drawStamp_(NextDrawStamp()) {}

void Object::MarkDrawChanged() {
    drawStamp_ = NextDrawStamp();
    engine_->MarkChanged();
}

Object::~Object() = default;

// The active flag is copied from the parent, not propagated, because there is no component yet
// whose hooks could run. Under a destroyed parent the new object is flagged destroyed too and
// stays owned by that parent.
Object* Object::Create(std::string name, Object* parent) {
    Engine& e = Engine::Current();
    auto o = std::make_shared<Object>(Private{}, e, std::move(name));
    Object* raw = o.get();
    Object* target = parent ? parent : e.root_.get();
    target->InsertChild(std::move(o), -1);
    raw->activeInHierarchy_ = target->activeInHierarchy_;
    if (target->destroyed_) raw->MarkDestroyed();
    return raw;
}

// ---- activation

bool Object::ParentActive() const { return parent_ != nullptr && parent_->activeInHierarchy_; }

// activeSelf_ is the object's own switch, while activeInHierarchy_ also needs every ancestor
// active. Switching on a child of an inactive parent only records the switch; its hooks run once
// the parent becomes active.
void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    engine_->MarkChanged();
    if (destroyed_ || isRoot_) return;
    const bool now = active && ParentActive();
    if (now != activeInHierarchy_) PropagateActive(now);
}

void Object::PropagateActive(bool nowActive) {
    activeInHierarchy_ = nowActive;
    std::vector<Component*> comps;
    comps.reserve(components_.size());
    // A hook may add components and so reallocate components_. One added meanwhile is missing from
    // this copy, but Attach activates it itself.
    for (const auto& c : components_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (activeInHierarchy_ != nowActive || destroyed_) return;  // a hook changed it again
        if (c->object_ != this) continue;
        if (nowActive) {
            ActivateComponent(*c);
        } else {
            DeactivateComponent(*c);
        }
    }
    std::vector<Object*> kids = Children();
    for (Object* child : kids) {
        // If a component or child hook switched this object back, the nested call has already
        // brought the children to the newer state, and going on would undo that.
        if (activeInHierarchy_ != nowActive || destroyed_) return;
        if (child->parent_ != this || child->destroyed_) continue;
        const bool childNow = nowActive && child->activeSelf_;
        if (child->activeInHierarchy_ != childNow) child->PropagateActive(childNow);
    }
}

// OnCreated runs once per component, OnShown at each activation, and OnStarted is only queued. The
// flags are set before the hooks, so a hook that leads back here does not run them twice.
void Object::ActivateComponent(Component& c) {
    if (c.destroyed_) return;
    if (!c.created_) {
        c.created_ = true;
        engine_->Guard(&c, "OnCreated", [&] { c.OnCreated(); });
    }
    // Checked after OnCreated, which may have hidden the object or disabled or destroyed the
    // component. A disabled component has thus had its OnCreated but gets no OnShown.
    if (!activeInHierarchy() || c.destroyed_ || !c.enabled_ || c.shown_) return;
    c.shown_ = true;
    engine_->Guard(&c, "OnShown", [&] { c.OnShown(); });
    if (!c.started_) engine_->QueueStart(&c);
}

// A component that is not shown is skipped, so each OnHidden here answers an earlier OnShown. Its
// routines are stopped before the hook runs.
void Object::DeactivateComponent(Component& c) {
    if (!c.shown_) return;
    c.shown_ = false;
    engine_->StopAllRoutines(c);
    engine_->Guard(&c, "OnHidden", [&] { c.OnHidden(); });
}

// ---- components

Component* Object::AddComponent(std::shared_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

// Both checks come before any change, so a throw leaves the object as it was. Activation comes
// last, so the hooks find the component owned, listed and registered.
void Object::Attach(std::shared_ptr<Component> c) {
    if (!c) throw std::invalid_argument("AddComponent: null component");
    if (c->object_) throw std::logic_error("AddComponent: the component already belongs to an object");
    Component* raw = c.get();
    raw->object_ = this;
    raw->objectDestroyed_ = destroyed_;
    components_.push_back(std::move(c));
    ++componentsVersion_;
    MarkDrawChanged();
    engine_->RegisterComponent(raw);
    raw->Attached();
    if (activeInHierarchy_ && !destroyed_) ActivateComponent(*raw);
}

std::vector<Component*> Object::Components() const {
    std::vector<Component*> out;
    for (const auto& c : components_) {
        if (!c->destroyed_) out.push_back(c.get());
    }
    return out;
}

// ---- destruction

void Object::MarkDestroyed() {
    // Sets flags only, over the whole subtree; no hook runs and nothing is freed. Components carry
    // their own copy of the flag, which must change with it.
    destroyed_ = true;
    for (const auto& c : components_) c->objectDestroyed_ = true;
    for (const auto& child : children_) child->MarkDestroyed();
}

// The queue takes over the owning pointer, so the object outlives this call even when one of its
// own hooks made it. Only the top is queued; its descendants remain owned by it.
void Object::Destroy() {
    if (destroyed_ || isRoot_) return;
    engine_->MarkChanged();
    MarkDestroyed();
    engine_->QueueDestroy(DetachFromParent());
}

// Counts scaled time, so the wait stands still at time scale 0. With 0.05 s and frames of 1/30 s,
// the first run of the task reaches 0.033 and waits, the second reaches 0.067 and destroys.
void Object::Destroy(float seconds) {
    if (destroyed_ || isRoot_) return;
    if (seconds <= 0.0f) {
        Destroy();
        return;
    }
    Ref<Object> target(this);
    Engine* e = engine_;
    e->AddFrameTask([target, e, seconds, elapsed = 0.0f]() mutable {
        Object* o = target.get();
        if (!o) return true;
        elapsed += e->deltaTime();
        if (elapsed < seconds) return false;
        o->Destroy();
        return true;
    });
}

// Goes backwards because each Destroy takes its child out of children_, which would shift the
// later ones under a rising index.
void Object::DestroyChildren() {
    for (int i = childCount() - 1; i >= 0; --i) children_[static_cast<std::size_t>(i)]->Destroy();
}

// ---- tree

std::shared_ptr<Object> Object::DetachFromParent() {
    // Taken before the erase, since the parent's list may hold the only owning pointer. The caller
    // must keep or pass on the result, or the object is freed.
    std::shared_ptr<Object> self = shared_from_this();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), self));
        parent_ = nullptr;
    }
    return self;
}

// A negative index, or one past the end, appends. The active flag is left alone: the caller has to
// bring it in line with the new parent.
void Object::InsertChild(std::shared_ptr<Object> child, int index) {
    engine_->MarkChanged();
    child->parent_ = this;
    if (index < 0 || index >= childCount()) {
        children_.push_back(std::move(child));
    } else {
        children_.insert(children_.begin() + index, std::move(child));
    }
}

Object* Object::parent() const { return parent_ && !parent_->isRoot_ ? parent_ : nullptr; }

void Object::SetParent(Object* newParent, bool keepWorldPosition) {
    if (destroyed_ || isRoot_) return;
    Object* target = newParent ? newParent : engine_->root_.get();
    if (target == parent_) return;
    engine_->MarkChanged();
    // IsChildOf counts the object itself, so moving it under itself throws too. A cycle would cut
    // the subtree off from the root and make the walks up the parents endless.
    if (target->IsChildOf(this)) throw std::logic_error("SetParent: an object cannot move under its own descendant");
    const Vec3 world = position();
    target->InsertChild(DetachFromParent(), -1);
    // World x 11 under a parent at 10 is local 1; moved under a parent at 4 it becomes local 7.
    // Without this the local position stays and the object jumps.
    if (keepWorldPosition) SetPosition(world);
    if (target->destroyed_) {
        MarkDestroyed();
        return;
    }
    const bool now = activeSelf_ && target->activeInHierarchy_;
    if (now != activeInHierarchy_) PropagateActive(now);
}

Object* Object::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

// True for the object itself as well, and for the hidden root, since it follows parent_ and not
// parent().
bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* o = this; o; o = o->parent_) {
        if (o == ancestor) return true;
    }
    return false;
}

// Depth 0 is the object itself; going above a top-level object gives nullptr.
Object* Object::Ancestor(int depth) const {
    const Object* o = this;
    for (int i = 0; i < depth && o; ++i) o = o->parent();
    return const_cast<Object*>(o);
}

int Object::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

// The index is the place after the move, as the object is taken out first: moving A to 2 in A, B,
// C, D gives B, C, A, D.
void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    engine_->MarkChanged();
    auto& siblings = parent_->children_;
    const int count = static_cast<int>(siblings.size());
    index = std::clamp(index, 0, count - 1);
    const int from = siblingIndex();
    if (from == index) return;
    auto self = siblings[static_cast<std::size_t>(from)];
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + index, std::move(self));
}

void Object::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

// Takes the first child of each name and never goes back, so with two children "a" only the first
// is searched for "a/b". Inactive objects are found too, and an empty path gives the object
// itself.
Object* Object::Find(std::string_view relativePath) const {
    const Object* o = this;
    for (std::string_view part : SplitPath(relativePath)) {
        const Object* next = nullptr;
        for (const auto& child : o->children_) {
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        o = next;
    }
    return const_cast<Object*>(o);
}

std::string Object::Path() const {
    std::string path;
    for (const Object* o = this; o && !o->isRoot_; o = o->parent_) path = "/" + o->name_ + path;
    return path;
}

// ---- position

Vec3 Object::position() const {
    // Adds up local positions only; the scale and rotation of the ancestors play no part.
    Vec3 p;
    for (const Object* o = this; o && !o->isRoot_; o = o->parent_) p += o->localPosition_;
    return p;
}

void Object::SetPosition(Vec3 worldPosition) {
    const Object* up = parent();
    SetLocalPosition(up ? worldPosition - up->position() : worldPosition);
}

void Object::SetLocalPosition(Vec3 p) {
    // Setting the same value again does not mark the scene changed, so it causes no redraw.
    if (p == localPosition_) return;
    localPosition_ = p;
    engine_->MarkChanged();
}

void Object::SetLocalScale(Vec3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    engine_->MarkChanged();
}

void Object::SetLocalRotation(Quat q) {
    if (q == localRotation_) return;
    localRotation_ = q;
    engine_->MarkChanged();
}

// ---- messages

void Object::SendMessage(std::string_view name, const std::any& arg) const {
    // Works on a copy because a called method may add or remove components: added ones miss this
    // message, destroyed ones are skipped.
    std::vector<Component*> comps;
    for (const auto& c : components_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (!c->destroyed_ && c->object_ == this) c->CallMethod(name, arg);
    }
}

void Object::SendMessageUpwards(std::string_view name, const std::any& arg) const {
    for (const Object* o = this; o; o = o->parent()) o->SendMessage(name, arg);
}

void Object::SendMessageToAncestor(int depth, std::string_view name, const std::any& arg) const {
    if (const Object* target = Ancestor(depth)) target->SendMessage(name, arg);
}

// ---- scene-wide lookups

Object* Object::FindByPath(std::string_view absolutePath) {
    // Without this check an empty path or "/" would return the hidden root.
    if (SplitPath(absolutePath).empty()) return nullptr;
    return Engine::Current().root().Find(absolutePath);
}

// A parent comes before its children and siblings go in their order, so the first match in that
// order wins.
Object* Object::FindWithTag(int tag, bool includeInactive) {
    Object* found = nullptr;
    VisitTree(Engine::Current().root(), [&](Object& o) {
        if (o.tag_ == tag && (includeInactive || o.activeInHierarchy())) {
            found = &o;
            return true;
        }
        return false;
    });
    return found;
}

Object* Object::FindWithTag(std::string_view tagName, bool includeInactive) {
    return FindWithTag(Tags::Id(tagName), includeInactive);
}

std::vector<Object*> Object::FindObjectsWithTag(int tag, bool includeInactive) {
    std::vector<Object*> out;
    VisitTree(Engine::Current().root(), [&](Object& o) {
        if (o.tag_ == tag && (includeInactive || o.activeInHierarchy())) out.push_back(&o);
        return false;
    });
    return out;
}

std::vector<Object*> Object::FindObjectsWithTag(std::string_view tagName, bool includeInactive) {
    return FindObjectsWithTag(Tags::Id(tagName), includeInactive);
}

// Finds active objects only, unlike FindByPath, which ignores activity.
Object* Object::FindByName(std::string_view name) {
    Object* found = nullptr;
    VisitTree(Engine::Current().root(), [&](Object& o) {
        if (o.name_ == name && o.activeInHierarchy()) {
            found = &o;
            return true;
        }
        return false;
    });
    return found;
}

} // namespace engine
