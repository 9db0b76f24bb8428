#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Tags.h"
#include "engine/Vector.h"

namespace engine {

// A scene object: a node of the scene tree with a name, a tag, an active flag, a local position
// and components. Objects belong to their parent (top-level objects to the engine's scene root);
// use raw pointers for the duration of a frame and Ref<Object> to hold one across frames.
//
// Active state: activeSelf is the object's own flag; activeInHierarchy is true when the object and
// every ancestor are active ("active in the scene"). Changing either runs the components' shown and
// hidden hooks (see Component).
//
// Destruction: Destroy() takes the object out of its parent at once, so it and its subtree drop
// out of every lookup (children, Find, tags, GetComponent*InChildren) immediately and get no more
// frame hooks; at the end of the frame the components get OnHidden (when shown) and OnDestroyed
// (when created), then the objects are freed. Raw pointers stay valid until then.
class Object : public std::enable_shared_from_this<Object> {
public:
    // A new active object under parent (nullptr: top level of the scene). Needs a current Engine.
    static Object* Create(std::string name = "GameObject", Object* parent = nullptr);

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    Engine& engine() const { return *engine_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    int tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }
    void SetTag(std::string_view tagName) { tag_ = Tags::Id(tagName); }
    bool CompareTag(int tag) const { return tag_ == tag; }
    bool CompareTag(std::string_view tagName) const { return tag_ == Tags::Id(tagName); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_ && !destroyed_; }
    void SetActive(bool active);

    bool destroyed() const { return destroyed_; }
    // Deferred destruction of this object and its subtree (see above). Repeated calls do nothing.
    void Destroy();
    // Destroys the object after `seconds` of scaled frame time (a timed call of the engine).
    void Destroy(float seconds);
    // Destroys every child, from the last to the first.
    void DestroyChildren();

    // ---- tree
    // The parent object; nullptr for a top-level object.
    Object* parent() const;
    // Moves the object under newParent (nullptr: top level) as its last child. The local position
    // is kept unless keepWorldPosition is set. Activation hooks run when the effective active
    // state changes.
    void SetParent(Object* newParent, bool keepWorldPosition = false);
    int childCount() const { return static_cast<int>(children_.size()); }
    // The child at index (sibling order); nullptr when out of range.
    Object* GetChild(int index) const;
    Object* FirstChild() const { return GetChild(0); }
    Object* LastChild() const { return GetChild(childCount() - 1); }
    std::vector<Object*> Children() const;
    bool IsChildOf(const Object* ancestor) const;  // true for itself and its descendants
    // The ancestor `depth` levels up: 0 = this object, 1 = parent, 2 = grandparent...; nullptr
    // when the chain ends first (the scene root is not an object).
    Object* Ancestor(int depth) const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the valid range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // The descendant at a relative path of child names, "Content/List/Item"; inactive objects
    // included; the first child with the name wins at each step. Empty path: this object.
    Object* Find(std::string_view relativePath) const;
    // "/Canvas/Panel/Item": the names from the top level down.
    std::string Path() const;

    // ---- position (no rotation; world position = sum of the local positions up the tree)
    // A new value marks the scene changed (Engine::MarkChanged).
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Vec3 position() const;
    void SetPosition(Vec3 worldPosition);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q);

    // ---- components
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // Adds an already constructed component (used by the template loader).
    Component* AddComponent(std::shared_ptr<Component> component);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetOrAddComponent();
    // The first T on this object or a descendant (depth first, sibling order). Inactive objects are
    // skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The first T on this object or an ancestor.
    template <class T>
    T* GetComponentInParent() const;
    std::vector<Component*> Components() const;
    // Counts every change of the component list (added, destroyed, removed): a cache of what
    // the object holds is current while the count it was made at is.
    std::uint32_t componentsVersion() const { return componentsVersion_; }
    // Changes whenever something on this object may draw differently (a component's property, a
    // component enabled, added or removed); unique across objects, so an object made where a
    // freed one lived never shares its stamp. The drawing compares it to find what changed.
    std::uint64_t drawStamp() const { return drawStamp_; }
    // A new stamp, and the scene marked changed (Engine::MarkChanged).
    void MarkDrawChanged();

    // One cache slot for the layer above that looks up the same components of every object each
    // frame (the interface toolkit); the engine only frees it with the object.
    struct Annex {
        virtual ~Annex() = default;
    };
    Annex* annex() const { return annex_.get(); }
    void SetAnnex(std::unique_ptr<Annex> annex) const { annex_ = std::move(annex); }

    // ---- messages by method name: every component of the receiving object that registered a
    // method of that name gets the call, in component order; nobody listening drops it silently.
    void SendMessage(std::string_view name, const std::any& arg = {}) const;
    // This object, then each ancestor up to the top.
    void SendMessageUpwards(std::string_view name, const std::any& arg = {}) const;
    void SendMessageToAncestor(int depth, std::string_view name, const std::any& arg = {}) const;

    // ---- scene-wide lookups (of the current engine's scene)
    // The object at an absolute path from the scene root: "/Canvas/Panel" or "Canvas/Panel";
    // inactive objects included.
    static Object* FindByPath(std::string_view absolutePath);
    // Objects with the tag that are active in the hierarchy (includeInactive for all), in tree
    // order.
    static Object* FindWithTag(int tag, bool includeInactive = false);
    static Object* FindWithTag(std::string_view tagName, bool includeInactive = false);
    static std::vector<Object*> FindObjectsWithTag(int tag, bool includeInactive = false);
    static std::vector<Object*> FindObjectsWithTag(std::string_view tagName, bool includeInactive = false);
    // The first object named name anywhere in the scene that is active in the hierarchy.
    static Object* FindByName(std::string_view name);

private:
    friend class Engine;
    friend class Component;
    friend class TemplateBuilder;

    struct Private {};
public:
    Object(Private, Engine& engine, std::string name);

private:
    void Attach(std::shared_ptr<Component> c);
    void PropagateActive(bool nowActive);
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    void MarkDestroyed();
    std::shared_ptr<Object> DetachFromParent();
    void InsertChild(std::shared_ptr<Object> child, int index);
    bool ParentActive() const;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Engine* engine_;
    std::string name_;
    int tag_ = Tags::Untagged;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool isRoot_ = false;
    Object* parent_ = nullptr;  // the scene root for top-level objects
    std::vector<std::shared_ptr<Object>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    std::uint32_t componentsVersion_ = 0;
    std::uint64_t drawStamp_;
    mutable std::unique_ptr<Annex> annex_;
    Vec3 localPosition_;
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
    Quat localRotation_;
};

// A weak reference to an object or a component that reads as null once the object (or component)
// has been destroyed (from the Destroy call on) or freed. For holding scene objects across frames.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* p) { reset(p); }  // NOLINT: converting on purpose, like a pointer
    Ref& operator=(T* p) { reset(p); return *this; }

    T* get() const {
        if (!raw_) return nullptr;
        auto strong = weak_.lock();
        if (!strong || IsDestroyed(raw_)) return nullptr;
        return raw_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* p) const { return get() == p; }

private:
    void reset(T* p) {
        raw_ = p;
        if (p) {
            weak_ = p->weak_from_this();
        } else {
            weak_.reset();
        }
    }
    static bool IsDestroyed(const Object* o) { return o->destroyed(); }
    static bool IsDestroyed(const Component* c) { return c->destroyed() || c->object()->destroyed(); }

    T* raw_ = nullptr;
    std::weak_ptr<const void> weak_;
};

// ---- template definitions

template <class T, class... Args>
T* Object::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    c->hooks_ = detail::HookMask<T>();
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
}

template <class T>
T* Object::GetComponent() const {
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* Object::GetOrAddComponent() {
    if (T* existing = GetComponent<T>()) return existing;
    return AddComponent<T>();
}

template <class T>
void Object::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const auto& child : children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* Object::GetComponentInParent() const {
    for (const Object* o = this; o != nullptr; o = o->parent()) {
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const { return object_->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return object_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const { return object_->GetComponentInParent<T>(); }

} // namespace engine
