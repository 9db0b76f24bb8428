#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Routine.h"
#include "engine/Vector.h"

namespace engine {

class Engine;
class Object;
class Collider;

// A touch (or mouse pointer) event, as the input layer reports it in screen pixels.
struct TouchEvent {
    Vec2 position;
    int pointerId = 0;
};

// A behaviour attached to a scene object. Derive from it and override the hooks you need; add it
// with Object::AddComponent<T>(). Include "engine/Object.h" to use components: it also defines the
// template helpers declared here.
//
// Hook order (all hooks are called by the engine and wrapped: an exception is logged with the
// component's display text and the engine goes on):
// - OnCreated: once, when the object is first active in the hierarchy (at once when the component
//   is added to an active object; for an instantiated tree, after the whole tree is built).
// - OnShown: after OnCreated and on every later activation (object active in the hierarchy and
//   component enabled). Showing a hidden screen therefore runs its OnShown once more.
// - OnHidden: on every deactivation (object or an ancestor set inactive, component disabled,
//   object destroyed while active). It first stops all the component's routines.
// - OnStarted: once, at the start of the first frame in which the component is active, before
//   any OnFrame of that frame.
// - OnPhysicsStep (fixed step), OnFrame, OnLateFrame: every frame while active, after OnStarted.
// - OnDestroyed: at the end of the frame in which the object or component was destroyed, after
//   OnHidden; only for components whose OnCreated ran.
// - OnAppFocus / OnAppPause / OnAppQuit: application events, sent to every created component.
// - OnTouchEnter / OnTouchExit: called by the UI input layer; OnHitEnter / OnHitExit: called by
//   the trigger step of the bodies (engine/Body.h) for the object's components.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // The object this component is attached to; never null once added.
    Object* object() const { return object_; }
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    // Disabling runs OnHidden (when it was shown); enabling an active one runs OnShown.
    void SetEnabled(bool enabled);
    // Object active in the hierarchy, component enabled, and not destroyed.
    bool isActiveAndEnabled() const;
    bool created() const { return created_; }
    bool destroyed() const { return destroyed_; }

    // The class name without namespace ("Text" for ui::Text); override for a custom name.
    virtual std::string TypeName() const;
    // "ObjectName (TypeName)", for log lines.
    std::string DisplayText() const;

    // Removes this component at the end of the frame (OnHidden, then OnDestroyed).
    void Destroy();

    // ---- hooks
    virtual void OnCreated() {}
    virtual void OnStarted() {}
    virtual void OnShown() {}
    virtual void OnHidden() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnDestroyed() {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}
    virtual void OnTouchEnter(const TouchEvent& /*touch*/) {}
    virtual void OnTouchExit(const TouchEvent& /*touch*/) {}
    virtual void OnHitEnter(Collider& /*other*/) {}
    virtual void OnHitExit(Collider& /*other*/) {}

    // ---- timed routines (engine/Routine.h)
    // Runs the routine up to its first wait and leaves it to the frame loop. On an object that is
    // not active in the hierarchy nothing starts: a warning is logged and an empty handle returned.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    // Routines by name: register a maker, start it by name (a name without a maker logs a
    // warning and starts nothing), and stop every running routine started by that name.
    void RegisterRoutine(std::string name, std::function<Routine()> make);
    RoutineHandle StartRoutine(std::string_view name);
    void StopRoutine(std::string_view name);
    bool IsRunning(RoutineHandle handle) const;
    int RunningRoutineCount() const { return routineCount_; }

    // ---- methods by name (timed calls and messages reach them)
    using Method = std::function<void(const std::any&)>;
    void RegisterMethod(std::string name, std::function<void()> method);
    void RegisterMethod(std::string name, Method method);
    bool HasMethod(std::string_view name) const;
    // Calls the named method with arg; false when this component has no such method.
    bool CallMethod(std::string_view name, const std::any& arg = {});

    // ---- timed calls by name. Delays count scaled frame times like WaitForSeconds: a call armed
    // during frame F runs in the first frame from F+1 on where the float32 sum of frame times
    // reaches the delay. Repeating calls then run every interval (several times in one frame when
    // the interval is shorter than a frame; an interval of 0 or less means once every frame).
    // Timed calls keep running while the object is inactive and end when the component is
    // destroyed. Arming a name again adds another ticker; a name without a method logs a warning
    // when it comes due.
    void Invoke(std::string name, float delay);
    void InvokeRepeating(std::string name, float delay, float interval);
    void CancelInvoke(std::string_view name);  // every ticker of that name
    void CancelInvoke();                       // every ticker of this component
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // ---- messages by method name (see Object::SendMessage)
    void SendMessage(std::string_view name, const std::any& arg = {}) const;
    void SendMessageUpwards(std::string_view name, const std::any& arg = {}) const;
    // To the ancestor `depth` levels up (1 = parent); dropped when there is none.
    void SendMessageToAncestor(int depth, std::string_view name, const std::any& arg = {}) const;

    // ---- shortcuts to the object's components (defined in engine/Object.h)
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

protected:
    // For engine-level components (bodies, colliders): called when the component is added to an
    // object and when it is finally removed (after OnDestroyed). Game code uses the On* hooks.
    virtual void Attached() {}
    virtual void Detached() {}

private:
    friend class Object;
    friend class Engine;
    friend class TemplateBuilder;
    friend class ComponentTypes;

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool shown_ = false;       // OnShown ran and OnHidden has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    bool destroyHookRan_ = false;
    bool objectDestroyed_ = false;  // the object (or an ancestor) was destroyed
    bool detached_ = false;         // torn down; memory is released at the end of the flush
    // Which per-frame hooks the class overrides (HookMask); the loop skips the others.
    std::uint8_t hooks_ = 0xFF;
    std::size_t slot_ = 0;  // index in the engine's component list
    int routineCount_ = 0;
    int invokeCount_ = 0;
    std::unordered_map<std::string, Method> methods_;
    std::unordered_map<std::string, std::function<Routine()>> routineMakers_;
    // The registered type name and properties it was made from (templates), for cloning.
    std::string templateType_;
    std::shared_ptr<const nlohmann::json> templateProps_;
};

namespace detail {

enum : std::uint8_t { kHookFrame = 1, kHookLateFrame = 2, kHookPhysicsStep = 4 };

// Whether T overrides a per-frame hook, decided from its static type. A hook that is not
// accessible here was redeclared with other access in T, so it counts as overridden.
#define GUAJI_ENGINE_OVERRIDES(Hook)                                                      \
    template <class T>                                                                    \
    constexpr bool Overrides##Hook() {                                                    \
        if constexpr (requires { &T::Hook; }) {                                           \
            return !std::is_same_v<decltype(&T::Hook), void (Component::*)()>;            \
        } else {                                                                          \
            return true;                                                                  \
        }                                                                                 \
    }
GUAJI_ENGINE_OVERRIDES(OnFrame)
GUAJI_ENGINE_OVERRIDES(OnLateFrame)
GUAJI_ENGINE_OVERRIDES(OnPhysicsStep)
#undef GUAJI_ENGINE_OVERRIDES

template <class T>
constexpr std::uint8_t HookMask() {
    return static_cast<std::uint8_t>((OverridesOnFrame<T>() ? kHookFrame : 0) |
                                     (OverridesOnLateFrame<T>() ? kHookLateFrame : 0) |
                                     (OverridesOnPhysicsStep<T>() ? kHookPhysicsStep : 0));
}

} // namespace detail

} // namespace engine
