/*
 * Passes most of a component's work on: enabling goes to its object, routines and timed calls go
 * to the engine with this component as their owner. Methods and routine makers registered by name
 * stay in maps here. Stopping and cancelling check object_ first and do nothing on an unattached
 * component. Starting a routine or a timed call needs an attached one, since engine() goes through
 * object_.
 */
#include "engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace engine {

namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    char* text = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && text ? text : mangled;
    // The demangler allocates its result with malloc, so it is freed here once copied; on failure
    // text is null, which free accepts.
    std::free(text);
    return out;
}

// "ui::Text" -> "Text"; qualifiers inside template arguments are left alone.
std::string WithoutNamespace(const std::string& name) {
    int depth = 0;
    std::size_t cut = 0;
    // Tracks the angle bracket depth, so "ui::Box<a::B>" is cut at 4 and gives "Box<a::B>".
    // Writing i + 1 < size() also keeps an empty name from wrapping the unsigned size.
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        const char ch = name[i];
        if (ch == '<') ++depth;
        if (ch == '>') --depth;
        if (depth == 0 && ch == ':' && name[i + 1] == ':') cut = i + 2;
    }
    return name.substr(cut);
}

} // namespace

Component::~Component() = default;

Engine& Component::engine() const { return object_->engine(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Comes before the early returns, so the change is marked even when the object is inactive and
    // no activation follows.
    if (object_) object_->MarkDrawChanged();
    if (!object_ || destroyed_ || object_->destroyed()) return;
    if (!object_->activeInHierarchy()) return;
    if (enabled) {
        object_->ActivateComponent(*this);
    } else {
        object_->DeactivateComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return object_ && !destroyed_ && enabled_ && object_->activeInHierarchy();
}

// typeid on the dereferenced pointer gives the most derived class, so subclasses get their own
// name without overriding this.
std::string Component::TypeName() const { return WithoutNamespace(Demangle(typeid(*this).name())); }

std::string Component::DisplayText() const {
    return (object_ ? object_->name() : std::string("<detached>")) + " (" + TypeName() + ")";
}

void Component::Destroy() {
    if (destroyed_ || !object_) return;
    // Set at once, so isActiveAndEnabled turns false right away and a second call does not queue
    // the component again, although its removal comes later.
    destroyed_ = true;
    ++object_->componentsVersion_;
    object_->MarkDrawChanged();
    object_->engine().QueueDestroy(this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return engine().StartRoutine(*this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle handle) {
    if (object_) engine().StopRoutine(*this, handle);
}

void Component::StopAllRoutines() {
    if (object_) engine().StopAllRoutines(*this);
}

void Component::RegisterRoutine(std::string name, std::function<Routine()> make) {
    // Registering a name again replaces its maker.
    routineMakers_[std::move(name)] = std::move(make);
}

RoutineHandle Component::StartRoutine(std::string_view name) {
    auto it = routineMakers_.find(std::string(name));
    if (it == routineMakers_.end()) {
        Log::Warningf("StartRoutine of {}: no routine named \"{}\"", DisplayText(), name);
        return {};
    }
    auto make = it->second;  // a copy: the maker may re-register itself
    // The name goes along with the routine so that StopRoutine by name can find it.
    return engine().StartRoutine(*this, make(), std::string(name));
}

void Component::StopRoutine(std::string_view name) {
    if (object_) engine().StopRoutines(*this, name);
}

bool Component::IsRunning(RoutineHandle handle) const { return object_ && engine().IsRunning(*this, handle); }

void Component::RegisterMethod(std::string name, std::function<void()> method) {
    // Wrapped to accept and ignore an argument, so both kinds of method share one map and
    // CallMethod needs no distinction.
    methods_[std::move(name)] = [m = std::move(method)](const std::any&) { m(); };
}

void Component::RegisterMethod(std::string name, Method method) { methods_[std::move(name)] = std::move(method); }

bool Component::HasMethod(std::string_view name) const { return methods_.find(std::string(name)) != methods_.end(); }

bool Component::CallMethod(std::string_view name, const std::any& arg) {
    auto it = methods_.find(std::string(name));
    if (it == methods_.end()) return false;
    Method m = it->second;  // a copy: the method may re-register itself
    m(arg);
    return true;
}

void Component::Invoke(std::string name, float delay) {
    engine().AddInvoke(*this, std::move(name), delay, 0.0f, false);
}

void Component::InvokeRepeating(std::string name, float delay, float interval) {
    engine().AddInvoke(*this, std::move(name), delay, interval, true);
}

void Component::CancelInvoke(std::string_view name) {
    if (object_) engine().CancelInvokes(*this, name, false);
}

void Component::CancelInvoke() {
    // The true flag asks for every ticker, so the empty name is not used as a filter.
    if (object_) engine().CancelInvokes(*this, {}, true);
}

bool Component::IsInvoking(std::string_view name) const {
    return object_ && engine().IsInvoking(*this, name, false);
}

// Reads the component's own counter, so it needs no engine and works unattached.
bool Component::IsInvoking() const { return invokeCount_ > 0; }

void Component::SendMessage(std::string_view name, const std::any& arg) const { object_->SendMessage(name, arg); }

void Component::SendMessageUpwards(std::string_view name, const std::any& arg) const {
    object_->SendMessageUpwards(name, arg);
}

void Component::SendMessageToAncestor(int depth, std::string_view name, const std::any& arg) const {
    object_->SendMessageToAncestor(depth, name, arg);
}

} // namespace engine
