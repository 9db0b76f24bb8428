#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <type_traits>

// Base of the plain-object singletons (the notification core, the sign-in controller).
//
// The object is created on first use under a lock of its own per T, and is never destroyed: it
// lives for the whole process, so nothing depends on the order of static destruction.
//
// C++ does not dispatch a virtual call made inside a base constructor to the derived class, so
// the virtual Initialize is run by the creating code right after the constructor returns and
// before the object is published. Each instance therefore runs the most derived Initialize once,
// exactly as if the constructor had called it.
//
// A subclass of T may own T's slot: a class D deriving from T fills the slot through
// InstanceAs<D>(), after which Singleton<T>::I() returns that same D object. The game's facade
// uses this so that Singleton<Facade>::I() and AppFacade::I() are one object; whichever road is
// taken first decides the slot's dynamic type for the rest of the process, so the game's
// composition root takes its road before anything else runs.
template <typename T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() { return InstanceAs<T>(); }
    static T& I() { return InstanceAs<T>(); }

protected:
    Singleton() = default;
    virtual ~Singleton() = default;

    virtual void Initialize() {}

    // The object of T's slot; when the slot is still empty, fills it with a new Derived. The
    // slot is tested before and again inside the lock.
    template <typename Derived>
    static T& InstanceAs() {
        static_assert(std::is_base_of_v<T, Derived>, "the slot of T holds only a T or a subclass of T");
        T* object = instance_.load(std::memory_order_acquire);
        if (object == nullptr) {
            std::lock_guard<std::mutex> guard(lock_);
            object = instance_.load(std::memory_order_relaxed);
            if (object == nullptr) {
                auto created = std::make_unique<Derived>();
                static_cast<Singleton*>(created.get())->Initialize();
                object = created.release();
                instance_.store(object, std::memory_order_release);
            }
        }
        return *object;
    }

    // The object of the slot, or null while it is still empty. Never creates anything.
    static T* Existing() { return instance_.load(std::memory_order_acquire); }

private:
    inline static std::atomic<T*> instance_{nullptr};
    inline static std::mutex lock_;
};
