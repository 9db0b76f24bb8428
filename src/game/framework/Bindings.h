#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Properties.h"
#include "game/framework/ScreenRegistry.h"
#include "game/framework/TypeName.h"
#include "ui/Button.h"
#include "ui/Toggle.h"

// The children a screen or cell binds by path, declared once per class in one table: each entry
// names the path together with the member that keeps the child and the handler its events run.
// The creation hook applies the table (BindChildren below) and the screen registry lists the
// same entries for the template check (Screen<T> below), so a path is written in one place.
//
//   const Bindings<Alert>& Alert::Children() {
//       static const Bindings<Alert> table{
//           Bind<&Alert::title>("bg/titleText"),
//           Bind<&Alert::okButton>("bg/ButtonBar/okButton", &Alert::TryCallback),
//       };
//       return table;
//   }
template <class Owner>
struct ChildBinding {
    BoundChild child;  // the default path and what the child must carry
    // The path read from the live screen when a template property may move it; null for a
    // fixed path.
    std::function<std::string(const Owner&)> pathOf;
    // Keeps the child (null when the path names nothing) and wires its events.
    std::function<void(Owner&, engine::Object* child)> bind;
};

template <class Owner>
using Bindings = std::vector<ChildBinding<Owner>>;

namespace framework::detail {

using engine::MemberOf;

// The object itself for object members, else the component the member points to.
template <class V>
struct ChildKind {
    static constexpr bool isObject = std::is_same_v<V, engine::Object*> || std::is_same_v<V, engine::Ref<engine::Object>>;
};

template <class V>
using ComponentOf = std::remove_pointer_t<V>;

template <class V>
BoundChild CheckFor(std::string path) {
    if constexpr (ChildKind<V>::isObject) {
        return BoundChild{std::move(path), "object", [](const engine::Object&) { return true; }};
    } else {
        return Bound<ComponentOf<V>>(std::move(path));
    }
}

template <class V>
auto Take(engine::Object* child) {
    if constexpr (ChildKind<V>::isObject) {
        return child;
    } else {
        return child ? child->GetComponent<ComponentOf<V>>() : nullptr;
    }
}

// What a kept widget's event runs: a click of a button, a change of a toggle.
template <class Owner, class V>
struct HandlerOf;
template <class Owner>
struct HandlerOf<Owner, ui::Button*> {
    using type = void (Owner::*)();
    static void Wire(ui::Button* b, Owner& owner, type handler, void (*before)()) {
        b->onClick.AddListener([&owner, handler, before] {
            if (before) before();
            (owner.*handler)();
        });
    }
};
template <class Owner>
struct HandlerOf<Owner, ui::Toggle*> {
    using type = void (Owner::*)(bool);
    static void Wire(ui::Toggle* t, Owner& owner, type handler, void (*before)()) {
        t->onValueChanged.AddListener([&owner, handler, before](bool isOn) {
            if (before) before();
            (owner.*handler)(isOn);
        });
    }
};

template <auto Member>
using OwnerOf = typename MemberOf<decltype(Member)>::Owner;
template <auto Member>
using HandlerFor = typename HandlerOf<OwnerOf<Member>, typename MemberOf<decltype(Member)>::Value>::type;

} // namespace framework::detail

namespace framework::detail {

template <class Owner, auto Member, class C>
ChildBinding<Owner> BindMember(std::string path) {
    using V = typename MemberOf<decltype(Member)>::Value;
    BoundChild check = [&] {
        if constexpr (std::is_void_v<C>) {
            return CheckFor<V>(std::move(path));
        } else {
            static_assert(ChildKind<V>::isObject, "a component member names its own component");
            return Bound<C>(std::move(path));
        }
    }();
    return ChildBinding<Owner>{std::move(check), {},
                               [](Owner& owner, engine::Object* child) { owner.*Member = Take<V>(child); }};
}

template <class Owner, auto Member>
ChildBinding<Owner> BindMember(std::string path, typename HandlerOf<Owner, typename MemberOf<decltype(Member)>::Value>::type handler,
                               void (*before)()) {
    using V = typename MemberOf<decltype(Member)>::Value;
    return ChildBinding<Owner>{CheckFor<V>(std::move(path)), {}, [handler, before](Owner& owner, engine::Object* child) {
                                   V widget = Take<V>(child);
                                   owner.*Member = widget;
                                   if (widget) HandlerOf<Owner, V>::Wire(widget, owner, handler, before);
                               }};
}

} // namespace framework::detail

// The member keeps the child's component (or the child itself for an object member, which the
// template check may still require to carry a component C).
template <auto Member, class C = void>
auto Bind(std::string path) {
    return framework::detail::BindMember<framework::detail::OwnerOf<Member>, Member, C>(std::move(path));
}

// The member keeps the button (toggle) and its click (change) runs `before` (a sound), then the
// handler.
template <auto Member>
auto Bind(std::string path, framework::detail::HandlerFor<Member> handler, void (*before)() = nullptr) {
    return framework::detail::BindMember<framework::detail::OwnerOf<Member>, Member>(std::move(path), handler, before);
}

// A child kept in a member the screen inherits from its base class.
template <class Owner, auto Member>
ChildBinding<Owner> BindInherited(std::string path) {
    static_assert(std::is_base_of_v<framework::detail::OwnerOf<Member>, Owner>);
    return framework::detail::BindMember<Owner, Member, void>(std::move(path));
}

// The same for a member the screen inherits from its base class.
template <class Owner, auto Member>
ChildBinding<Owner> BindInherited(
    std::string path, typename framework::detail::HandlerOf<Owner, typename framework::detail::MemberOf<decltype(Member)>::Value>::type handler,
    void (*before)() = nullptr) {
    static_assert(std::is_base_of_v<framework::detail::OwnerOf<Member>, Owner>);
    return framework::detail::BindMember<Owner, Member>(std::move(path), handler, before);
}

// The member keeps the button and its click runs `before` (a sound), then the handler.
template <auto Member>
auto Bind(std::string path, std::function<void(framework::detail::OwnerOf<Member>&)> handler, void (*before)() = nullptr) {
    using Owner = framework::detail::OwnerOf<Member>;
    static_assert(std::is_same_v<typename framework::detail::MemberOf<decltype(Member)>::Value, ui::Button*>,
                  "a handler of the screen is wired to a button");
    return ChildBinding<Owner>{Bound<ui::Button>(std::move(path)), {},
                               [handler = std::move(handler), before](Owner& owner, engine::Object* child) {
                                   ui::Button* button = child ? child->GetComponent<ui::Button>() : nullptr;
                                   owner.*Member = button;
                                   if (!button) return;
                                   button->onClick.AddListener([&owner, handler, before] {
                                       if (before) before();
                                       handler(owner);
                                   });
                               }};
}

// The member keeps the child found at the path a template property holds (Holder.*Field, the
// default taken from a default Holder).
template <auto Member, auto Holder, auto Field>
auto BindAt() {
    using M = framework::detail::MemberOf<decltype(Member)>;
    using Owner = typename M::Owner;
    using V = typename M::Value;
    using H = typename framework::detail::MemberOf<decltype(Holder)>::Value;
    return ChildBinding<Owner>{framework::detail::CheckFor<V>(H{}.*Field),
                               [](const Owner& owner) { return std::string((owner.*Holder).*Field); },
                               [](Owner& owner, engine::Object* child) { owner.*Member = framework::detail::Take<V>(child); }};
}

// A button the screen does not keep: its click runs `before` (a sound), then the handler.
template <class Owner>
ChildBinding<Owner> OnClick(std::string path, std::function<void(Owner&)> handler, void (*before)() = nullptr) {
    return ChildBinding<Owner>{Bound<ui::Button>(std::move(path)), {},
                               [handler = std::move(handler), before](Owner& owner, engine::Object* child) {
                                   ui::Button* button = child ? child->GetComponent<ui::Button>() : nullptr;
                                   if (!button) return;
                                   button->onClick.AddListener([&owner, handler, before] {
                                       if (before) before();
                                       handler(owner);
                                   });
                               }};
}
template <class Owner>
ChildBinding<Owner> OnClick(std::string path, void (Owner::*handler)(), void (*before)() = nullptr) {
    return OnClick<Owner>(std::move(path), std::function<void(Owner&)>([handler](Owner& o) { (o.*handler)(); }), before);
}

// A button held down: press and release run their handlers.
template <class Owner>
ChildBinding<Owner> OnPress(std::string path, void (Owner::*press)(), void (Owner::*release)()) {
    return ChildBinding<Owner>{Bound<ui::Button>(std::move(path)), {}, [press, release](Owner& owner, engine::Object* child) {
                                   ui::Button* button = child ? child->GetComponent<ui::Button>() : nullptr;
                                   if (!button) return;
                                   button->onPress.AddListener([&owner, press] { (owner.*press)(); });
                                   button->onRelease.AddListener([&owner, release] { (owner.*release)(); });
                               }};
}

// The child at a path below the component's object; a path that names nothing (or is empty: a
// binding always means a child) logs "<display text> 子对象: <path> 没有找到!" and gives null.
engine::Object* FindBoundChild(const engine::Component& owner, std::string_view path);

// Applies the class's table to a live component: every entry gets its child (or null).
template <class Owner>
void BindChildren(Owner& owner, const Bindings<Owner>& table) {
    for (const ChildBinding<Owner>& b : table) {
        b.bind(owner, FindBoundChild(owner, b.pathOf ? b.pathOf(owner) : b.child.path));
    }
}

// The entries of a table as the template check reads them.
template <class Owner>
std::vector<BoundChild> BoundChildren(const Bindings<Owner>& table) {
    std::vector<BoundChild> children;
    children.reserve(table.size());
    for (const ChildBinding<Owner>& b : table) children.push_back(b.child);
    return children;
}

// A screen whose bound children are those of its class's table.
template <class T>
ScreenInfo Screen(std::string templatePath, std::string scenePath) {
    return Screen<T>(std::move(templatePath), std::move(scenePath), BoundChildren(T::Children()));
}
