#include "engine/ComponentTypes.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace engine {

namespace {
struct Entry {
    ComponentTypes::Factory factory;
    ComponentTypes::Loader load;
    ComponentTypes::Saver save;
};
struct Registry {
    std::mutex mutex;
    std::map<std::string, Entry, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> nameOf;
};
Registry& Types() {
    static Registry registry;
    return registry;
}
} // namespace

void ComponentTypes::RegisterType(std::string name, std::type_index type, Factory factory, Loader load, Saver save) {
    Registry& r = Types();
    std::lock_guard lock(r.mutex);
    r.nameOf.insert_or_assign(type, name);
    r.byName.insert_or_assign(std::move(name), Entry{std::move(factory), std::move(load), std::move(save)});
}

bool ComponentTypes::IsRegistered(std::string_view name) {
    Registry& r = Types();
    std::lock_guard lock(r.mutex);
    return r.byName.find(name) != r.byName.end();
}

std::shared_ptr<Component> ComponentTypes::Create(std::string_view name, const nlohmann::json& props) {
    Entry entry;
    {
        Registry& r = Types();
        std::lock_guard lock(r.mutex);
        auto it = r.byName.find(name);
        if (it == r.byName.end()) throw std::invalid_argument("unknown component type \"" + std::string(name) + "\"");
        entry = it->second;
    }
    std::shared_ptr<Component> c = entry.factory();
    if (entry.load && props.is_object()) entry.load(*c, props);
    return c;
}

std::string ComponentTypes::NameOf(const Component& c) {
    Registry& r = Types();
    std::lock_guard lock(r.mutex);
    auto it = r.nameOf.find(typeid(c));
    return it == r.nameOf.end() ? std::string() : it->second;
}

nlohmann::json ComponentTypes::Save(const Component& c) {
    Saver save;
    {
        Registry& r = Types();
        std::lock_guard lock(r.mutex);
        auto name = r.nameOf.find(typeid(c));
        if (name == r.nameOf.end()) return nullptr;
        save = r.byName.find(name->second)->second.save;
    }
    return save ? save(c) : nlohmann::json(nullptr);
}

} // namespace engine
