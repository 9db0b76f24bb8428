/*
 * Holds a mediator's name and forwards its notifications to the facade. The observer methods throw
 * here, so subscribing a mediator that lists no interests of its own fails at once instead of
 * leaving it silently deaf.
 */
#include "mvc/Mediator.h"

#include <utility>

#include "mvc/Facade.h"
#include "mvc/NotImplementedError.h"

namespace DruvanMVC {

Mediator::Mediator() : mediatorName(NAME) {}

Mediator::Mediator(std::string mediatorName) : mediatorName(std::move(mediatorName)) {}

const std::string& Mediator::MediatorName() const { return mediatorName; }

void Mediator::SetMediatorName(std::string name) { mediatorName = std::move(name); }

void Mediator::HandleNotification(const std::string& name, const std::any&) {
    throw NotImplementedError("Mediator \"" + mediatorName + "\" does not handle notifications (got \"" + name + "\")");
}

std::vector<std::string> Mediator::ListNotificationInterests() const {
    throw NotImplementedError("Mediator \"" + mediatorName + "\" does not list its notification interests");
}

void Mediator::SendNotification(const std::string& name, const std::any& data) {
    // Looked up at send time, so constructing a mediator does not fill the facade's slot.
    Singleton<Facade>::I().SendNotification(name, data);
}

} // namespace DruvanMVC
