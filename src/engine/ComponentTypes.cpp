/*
 * Maps component type names to the functions that make, load and save components, and C++ types
 * back to those names, in one process-wide registry. Create goes from name to entry, runs the
 * factory and then the loader; Save goes from the object's type to its name, then to the entry and
 * its saver. Both take a shared pointer to the entry under the mutex and call its functions after
 * unlocking, so those functions may use the registry themselves. The engine's own types are added
 * on first access.
 */
#include "engine/ComponentTypes.h"

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "engine/Animator.h"
#include "engine/Body.h"

namespace engine {

namespace {
struct Entry {
    ComponentTypes::Factory factory;
    ComponentTypes::Loader load;
    ComponentTypes::Saver save;
};
struct Registry {
    std::mutex mutex;
    // Shared, so a lookup takes the entry without copying its functions (a loader holds its
    // type's whole table of properties).
    std::map<std::string, std::shared_ptr<const Entry>, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> nameOf;
};
// Anything but an array of two or more elements gives the whole fallback. Two elements take only z
// from it: [3, 4] with fallback {1, 1, 1} gives {3, 4, 1}.
Vec3 ReadVec3(const nlohmann::json& v, Vec3 fallback) {
    if (!v.is_array() || v.size() < 2) return fallback;
    return {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : fallback.z};
}

void LoadCollider(Collider& c, const nlohmann::json& p) {
    c.SetTrigger(p.value("trigger", true));
    if (p.contains("offset")) c.SetOffset(ReadVec3(p["offset"], {}));
    if (p.value("dimension", 2) == 3) c.SetDimension(Dimension::Three);
}

void RegisterEngineTypes(Registry& r);

Registry& Types() {
    static Registry registry;
    // RegisterEngineTypes gets the registry as an argument because a call to Types from inside
    // this initializer would re-enter it. Static initialization lets one thread through, so the
    // mutex is not needed here.
    static const bool registered = (RegisterEngineTypes(registry), true);
    (void)registered;
    return registry;
}

template <class T>
void Add(Registry& r, std::string name, std::function<void(T&, const nlohmann::json&)> load) {
    r.nameOf.insert_or_assign(std::type_index(typeid(T)), name);
    ComponentTypes::Loader loader;
    // The cast holds because the same entry pairs this loader with a factory that makes a T.
    if (load) loader = [load](Component& c, const nlohmann::json& p) { load(static_cast<T&>(c), p); };
    r.byName.insert_or_assign(std::move(name),
                              std::make_shared<const Entry>(Entry{ComponentTypes::MakeFactory<T>(), std::move(loader), {}}));
}

// The engine's own component types, so templates can carry bodies, colliders and animators.
void RegisterEngineTypes(Registry& r) {
    Add<Animator>(r, "Animator", [](Animator& a, const nlohmann::json& p) {
        if (p.contains("states")) {
            for (const auto& s : p["states"]) {
                a.AddState(s.at("name").get<std::string>(), s.value("length", 1.0f), s.value("loop", true));
            }
        }
        a.SetSpeed(p.value("speed", 1.0f));
        // Play comes last so that it can name a state added above.
        if (p.contains("play")) a.Play(p["play"].get<std::string>());
    });
    Add<Body2D>(r, "Body2D", [](Body2D& b, const nlohmann::json& p) {
        if (p.contains("velocity")) b.SetVelocity(ReadVec3(p["velocity"], {}));
    });
    Add<Body3D>(r, "Body3D", [](Body3D& b, const nlohmann::json& p) {
        if (p.contains("velocity")) b.SetVelocity(ReadVec3(p["velocity"], {}));
    });
    Add<CircleCollider>(r, "CircleCollider", [](CircleCollider& c, const nlohmann::json& p) {
        LoadCollider(c, p);
        c.SetRadius(p.value("radius", 0.5f));
    });
    Add<BoxCollider>(r, "BoxCollider", [](BoxCollider& c, const nlohmann::json& p) {
        LoadCollider(c, p);
        if (p.contains("size")) c.SetSize(ReadVec3(p["size"], {1.0f, 1.0f, 1.0f}));
    });
}
} // namespace

void ComponentTypes::RegisterType(std::string name, std::type_index type, Factory factory, Loader load, Saver save) {
    Registry& r = Types();
    std::lock_guard lock(r.mutex);
    r.nameOf.insert_or_assign(type, name);
    // A repeated name replaces the entry; a Create already under way keeps the old one through its
    // shared pointer.
    r.byName.insert_or_assign(std::move(name),
                              std::make_shared<const Entry>(Entry{std::move(factory), std::move(load), std::move(save)}));
}

bool ComponentTypes::IsRegistered(std::string_view name) {
    Registry& r = Types();
    std::lock_guard lock(r.mutex);
    return r.byName.find(name) != r.byName.end();
}

std::shared_ptr<Component> ComponentTypes::Create(std::string_view name, const nlohmann::json& props) {
    std::shared_ptr<const Entry> entry;
    {
        Registry& r = Types();
        std::lock_guard lock(r.mutex);
        auto it = r.byName.find(name);
        if (it == r.byName.end()) throw std::invalid_argument("unknown component type \"" + std::string(name) + "\"");
        entry = it->second;
    }
    std::shared_ptr<Component> c = entry->factory();
    // Null or other non-object properties skip the loader and leave the component as constructed.
    if (entry->load && props.is_object()) entry->load(*c, props);
    return c;
}

std::string ComponentTypes::NameOf(const Component& c) {
    Registry& r = Types();
    std::lock_guard lock(r.mutex);
    auto it = r.nameOf.find(typeid(c));
    return it == r.nameOf.end() ? std::string() : it->second;
}

nlohmann::json ComponentTypes::Save(const Component& c) {
    std::shared_ptr<const Entry> entry;
    {
        Registry& r = Types();
        std::lock_guard lock(r.mutex);
        auto name = r.nameOf.find(typeid(c));
        if (name == r.nameOf.end()) return nullptr;
        // Both registration paths fill both maps and nothing erases from them, so a name found in
        // nameOf is also in byName.
        entry = r.byName.find(name->second)->second;
    }
    return entry->save ? entry->save(c) : nlohmann::json(nullptr);
}

} // namespace engine
