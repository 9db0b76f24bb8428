#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/Vector.h"
#include "game/model/OrderedMap.h"

// Named pools of scene objects ("player", "monster", "bullet", "Hurt", a hero's or skill's name...)
// so battle units, projectiles and damage texts are reused instead of made and destroyed. One
// pool holds objects of one template; a pool never shrinks until it is cleared.
class ObjectPoolManager : public engine::Component {
public:
    inline static engine::Ref<ObjectPoolManager> instance;  // reset: a Ref, empty once its object is gone

    // Pool name to every object ever made for it, active or not, in creation order.
    model::OrderedMap<std::string, std::vector<engine::Ref<engine::Object>>> pool;

    void OnCreated() override;

    // The first member of the pool that is not active in the scene (an inactive ancestor counts),
    // activated and moved to pos/qua with its parent unchanged; else a new instance of the
    // template at pos/qua under crt, added to the pool.
    engine::Object* GetObjectFormPool(const std::string& objName, const engine::Template& game, engine::Vec3 pos,
                                      engine::Quat qua, engine::Object* crt);
    // The same with a live object as the template.
    engine::Object* GetObjectFormPool(const std::string& objName, const engine::Object& game, engine::Vec3 pos,
                                      engine::Quat qua, engine::Object* crt);

    // Returns an object to its pool: it only becomes inactive (the path is not needed).
    void PushObjectToPool(const std::string& path, engine::Object* go);

    // Destroys every object of the pool, from the last to the first, and drops the pool. A name
    // without a pool throws std::out_of_range.
    void Clear(const std::string& key);
    void ClearAll();

private:
    engine::Object* Reuse(const std::string& objName, engine::Vec3 pos, engine::Quat qua);
};
