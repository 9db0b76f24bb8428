#pragma once

#include <any>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "mvc/IObserver.h"
#include "mvc/Singleton.h"

namespace DruvanMVC {

// Routes a notification by name to the observers of that name, synchronously, in the order in
// which they were added. Observers are held by shared ownership: an observer stays subscribed
// (and alive) even after the registry entry that introduced it has been replaced.
class NotificationCenter : public Singleton<NotificationCenter> {
public:
    NotificationCenter() = default;

    // Appends the observer to the name's list, creating the list when absent. The same observer
    // may stand in a list more than once. A null observer is refused with std::invalid_argument.
    void AddObserver(const std::string& name, std::shared_ptr<IObserver> observer);
    // Reads the observer's interests once and adds it to each name, in the order listed.
    void AddObserver(const std::shared_ptr<IObserver>& observer);

    // Removes the first occurrence of the observer from the name's list; a list left empty
    // takes its name out of the map. Unknown names and observers are no error.
    void RemoveObserver(const std::string& name, const IObserver* observer);
    void RemoveObserver(const IObserver& observer);

    // Calls every observer of the name in list order; does nothing for a name without observers.
    // An observer appended to this name during the delivery is reached by the same delivery. An
    // exception from an observer ends the delivery and propagates to the sender.
    void SendNotification(const std::string& name, const std::any& data = {});

    // One debug line (through DebugLog) listing every name and its observers.
    void PrintReaderMap() const;
    // The text that PrintReaderMap writes.
    std::string ReaderMapText() const;

    // The observers of a name in delivery order; empty when the name is absent.
    std::vector<std::shared_ptr<IObserver>> ObserversOf(const std::string& name) const;
    bool HasObservers(const std::string& name) const;

protected:
    void Initialize() override;

private:
    using ObserverList = std::vector<std::shared_ptr<IObserver>>;

    // Each list is shared so that a delivery keeps walking its list even when a handler removes
    // the name from the map meanwhile (a later AddObserver then starts a fresh list).
    std::unordered_map<std::string, std::shared_ptr<ObserverList>> observerMap;
    // Names in the order their lists were created, for the printout.
    std::vector<std::string> nameOrder;
};

// How an observer is shown in debug output: its dynamic type name.
std::string DisplayText(const IObserver& observer);

} // namespace DruvanMVC
