#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/Properties.h"

namespace engine {

// The registry of component types that templates may name: type name -> factory, with an
// optional property loader (reads the component's JSON properties after construction) and an
// optional saver (writes the properties of a live component, so Instantiate of a live object
// copies its current state). Process-wide; register at start-up, before loading templates.
//
//   engine::ComponentTypes::Register<House>("House", House::Properties());
//
// A table of properties (engine/Properties.h) gives both the loader and the saver; a loader and
// a saver written by hand are for properties no table entry can express.
//
// The engine registers its own types: "Animator" (engine/Animator.h), "Body2D", "Body3D" with
// "velocity": [x, y(, z)], and "CircleCollider" ("radius") / "BoxCollider" ("size": [w, h(, d)]),
// both with "trigger" (default true), "offset" and "dimension" (2 or 3) (engine/Body.h).
// Every component node may also say "enabled": false.
class ComponentTypes {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;
    using Loader = std::function<void(Component&, const nlohmann::json&)>;
    using Saver = std::function<nlohmann::json(const Component&)>;

    template <class T>
    static void Register(std::string name, std::function<void(T&, const nlohmann::json&)> load = {},
                         std::function<nlohmann::json(const T&)> save = {}) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        static_assert(std::is_default_constructible_v<T>, "registered components need a default constructor");
        Loader loader;
        if (load) loader = [load](Component& c, const nlohmann::json& p) { load(static_cast<T&>(c), p); };
        Saver saver;
        if (save) saver = [save](const Component& c) { return save(static_cast<const T&>(c)); };
        RegisterType(std::move(name), typeid(T), MakeFactory<T>(), std::move(loader), std::move(saver));
    }
    // A type whose loader and saver both come from its table of properties (engine/Properties.h).
    template <class T>
    static void Register(std::string name, const Properties<T>& table) {
        Register<T>(
            std::move(name), [table](T& c, const nlohmann::json& p) { LoadProperties(table, c, p); },
            [table](const T& c) { return SaveProperties(table, c); });
    }
    // The factory Register uses: a default-constructed T that knows which frame hooks it has.
    template <class T>
    static Factory MakeFactory() {
        return [] {
            auto c = std::make_shared<T>();
            c->hooks_ = detail::HookMask<T>();
            return std::shared_ptr<Component>(std::move(c));
        };
    }
    static void RegisterType(std::string name, std::type_index type, Factory factory, Loader load = {},
                             Saver save = {});

    static bool IsRegistered(std::string_view name);
    // A new component of the named type with its properties loaded (the object "type" key, if
    // present, is ignored). Throws std::invalid_argument for an unknown name.
    static std::shared_ptr<Component> Create(std::string_view name, const nlohmann::json& props);
    // The registered name of the component's dynamic type; "" when it is not registered.
    static std::string NameOf(const Component& c);
    // The properties of a live component by its saver; nullopt-like empty json (null) without one.
    static nlohmann::json Save(const Component& c);
};

} // namespace engine
