/*
 * Hands out scene objects by pool name, reusing an inactive one before making another. Both
 * GetObjectFormPool overloads try Reuse first and differ only in the kind of template they copy.
 * An object's active flag is the sole record of whether it is free, so returning one merely
 * deactivates it, and anything else that deactivates it also frees it.
 */
#include "game/framework/ObjectPoolManager.h"

#include <stdexcept>

void ObjectPoolManager::OnCreated() {
    instance = this;
    pool.clear();
}

engine::Object* ObjectPoolManager::Reuse(const std::string& objName, engine::Vec3 pos, engine::Quat qua) {
    auto it = pool.find(objName);
    if (it == pool.end()) {
        // Registers the empty pool even though nothing can be reused yet; the callers'
        // pool.at(objName) relies on the name being present.
        pool.insert(objName, {});
        return nullptr;
    }
    for (const engine::Ref<engine::Object>& member : it->second) {
        engine::Object* o = member.get();
        // A member destroyed by its scene is gone; the scan passes over it.
        if (o == nullptr || o->activeInHierarchy()) continue;
        o->SetActive(true);
        o->SetPosition(pos);
        o->SetLocalRotation(qua);
        return o;
    }
    return nullptr;
}

engine::Object* ObjectPoolManager::GetObjectFormPool(const std::string& objName, const engine::Template& game,
                                                     engine::Vec3 pos, engine::Quat qua, engine::Object* crt) {
    if (engine::Object* reused = Reuse(objName, pos, qua)) return reused;
    engine::Object* made = engine::Instantiate(game, pos, qua, crt);
    pool.at(objName).push_back(made);
    return made;
}

engine::Object* ObjectPoolManager::GetObjectFormPool(const std::string& objName, const engine::Object& game,
                                                     engine::Vec3 pos, engine::Quat qua, engine::Object* crt) {
    if (engine::Object* reused = Reuse(objName, pos, qua)) return reused;
    engine::Object* made = engine::Instantiate(game, pos, qua, crt);
    pool.at(objName).push_back(made);
    return made;
}

void ObjectPoolManager::PushObjectToPool(const std::string& /*path*/, engine::Object* go) {
    if (go) go->SetActive(false);
}

void ObjectPoolManager::Clear(const std::string& key) {
    auto it = pool.find(key);
    if (it == pool.end()) throw std::out_of_range("no object pool named \"" + key + "\"");
    auto& members = it->second;
    // Dead references yield null and are skipped, so Clear also works after a scene has destroyed
    // some members.
    for (auto m = members.rbegin(); m != members.rend(); ++m) {
        if (engine::Object* o = m->get()) o->Destroy();
    }
    pool.erase(key);
}

void ObjectPoolManager::ClearAll() {
    // The names are copied first because Clear erases from pool, which must not happen while it is
    // being iterated.
    std::vector<std::string> names;
    for (const auto& entry : pool) names.push_back(entry.first);
    for (const std::string& name : names) Clear(name);
}
