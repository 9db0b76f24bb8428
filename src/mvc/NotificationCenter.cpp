/*
 * Keeps a list of observers per name and delivers notifications by walking that list. The map and
 * nameOrder change together: a name stands in both from its first observer until its last one is
 * removed. Lookups, the printout and HasObservers rely on that pairing.
 */
#include "mvc/NotificationCenter.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "mvc/Log.h"

namespace DruvanMVC {

void NotificationCenter::Initialize() {
    observerMap.clear();
    nameOrder.clear();
}

void NotificationCenter::AddObserver(const std::string& name, std::shared_ptr<IObserver> observer) {
    if (!observer) {
        throw std::invalid_argument("NotificationCenter::AddObserver: null observer for \"" + name + "\"");
    }
    auto found = observerMap.find(name);
    // Only a new list adds to nameOrder, so each name stands there once; a name removed and added
    // again moves to the end.
    if (found == observerMap.end()) {
        found = observerMap.emplace(name, std::make_shared<ObserverList>()).first;
        nameOrder.push_back(name);
    }
    found->second->push_back(std::move(observer));
}

void NotificationCenter::AddObserver(const std::shared_ptr<IObserver>& observer) {
    if (!observer) {
        throw std::invalid_argument("NotificationCenter::AddObserver: null observer");
    }
    for (const std::string& name : observer->ListNotificationInterests()) {
        AddObserver(name, observer);
    }
}

void NotificationCenter::RemoveObserver(const std::string& name, const IObserver* observer) {
    auto found = observerMap.find(name);
    if (found == observerMap.end()) {
        return;
    }
    ObserverList& list = *found->second;
    auto at = std::find_if(list.begin(), list.end(),
                           [observer](const std::shared_ptr<IObserver>& entry) { return entry.get() == observer; });
    if (at == list.end()) {
        return;
    }
    // Erasing may destroy the observer if this list held the last reference, so the raw pointer is
    // not used afterwards.
    list.erase(at);
    if (list.empty()) {
        // This may free the list that the local reference names, so the list must not be touched
        // below.
        observerMap.erase(found);
        nameOrder.erase(std::find(nameOrder.begin(), nameOrder.end(), name));
    }
}

// Asks for the interests again, so they should match those given at subscription: a name no longer
// listed keeps its entry, and one listed twice loses two.
void NotificationCenter::RemoveObserver(const IObserver& observer) {
    for (const std::string& name : observer.ListNotificationInterests()) {
        RemoveObserver(name, &observer);
    }
}

void NotificationCenter::SendNotification(const std::string& name, const std::any& data) {
    auto found = observerMap.find(name);
    if (found == observerMap.end()) {
        return;
    }
    // Hold the list and each observer for the length of their call: handlers may add and remove
    // observers, or drop the name altogether, while this delivery is running.
    const std::shared_ptr<ObserverList> list = found->second;
    // An index with the size read again each pass survives an append that reallocates the vector,
    // where an iterator would not.
    for (std::size_t index = 0; index < list->size(); ++index) {
        const std::shared_ptr<IObserver> observer = (*list)[index];
        observer->HandleNotification(name, data);
    }
}

std::string NotificationCenter::ReaderMapText() const {
    std::string text = "--------------开始打印-------------\n";
    for (const std::string& name : nameOrder) {
        text += name;
        text += " : [ ";
        bool first = true;
        // The at() call would throw if nameOrder held a name missing from the map.
        for (const auto& observer : *observerMap.at(name)) {
            if (!first) {
                text += " , ";
            }
            first = false;
            text += DisplayText(*observer);
        }
        text += " ] \n";
    }
    text += "--------------开始结束-------------\n";
    return text;
}

void NotificationCenter::PrintReaderMap() const { DebugLog(ReaderMapText()); }

std::vector<std::shared_ptr<IObserver>> NotificationCenter::ObserversOf(const std::string& name) const {
    auto found = observerMap.find(name);
    if (found == observerMap.end()) {
        return {};
    }
    // Returns a copy, so later changes to the list do not affect the caller's vector.
    return *found->second;
}

// A key is proof enough, because a list left empty is taken out of the map.
bool NotificationCenter::HasObservers(const std::string& name) const { return observerMap.contains(name); }

std::string DisplayText(const IObserver& observer) {
    const char* mangled = typeid(observer).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence the free below, which accepts null; on
    // failure the raw type name is shown.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string text = (status == 0 && demangled != nullptr) ? demangled : mangled;
    std::free(demangled);
    return text;
}

} // namespace DruvanMVC
