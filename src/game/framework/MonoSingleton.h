#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "game/framework/TypeName.h"

namespace Common {

// Base of the scene components that exist once (the screen manager, the loading bar, the
// resource loader). T derives from MonoSingleton<T>.
//
// I() gives the instance: the component that became it, else the first active T in the scene,
// else a T on a new object "Singleton of <T>". Initialize runs once per instance on each road.
// A subclass that overrides OnCreated calls MonoSingleton<T>::OnCreated first.
template <class T>
class MonoSingleton : public engine::Component {
public:
    static T* Instance() {
        if (T* existing = instance.get()) return existing;
        T* found = engine::Engine::Current().root().template GetComponentInChildren<T>();
        if (found) {
            instance = found;
            static_cast<MonoSingleton*>(found)->initialized = true;
            static_cast<MonoSingleton*>(found)->Initialize();
            return found;
        }
        engine::Object* holder = engine::Object::Create("Singleton of " + framework::detail::FullTypeName<T>());
        holder->AddComponent<T>();  // its creation hook makes it the instance
        return instance.get();
    }
    static T* I() { return Instance(); }

    // The instance without creating one (null when there is none).
    static T* Existing() { return instance.get(); }

protected:
    virtual void Initialize() {}

    void OnCreated() override {
        if (instance.get() != nullptr) return;
        instance = static_cast<T*>(this);
        if (!initialized) {
            initialized = true;
            Initialize();
        }
    }

private:
    bool initialized = false;
    inline static engine::Ref<T> instance;  // reset: a Ref, empty once its object is gone
};

} // namespace Common
