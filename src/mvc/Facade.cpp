/*
 * Passes each facade call straight to the singleton that owns the data, keeping no state of its
 * own. Registrations move the shared pointer on, so no extra reference stays behind here. The
 * target singleton is looked up on every call and is created by the first call that needs it.
 */
#include "mvc/Facade.h"

#include <utility>

#include "mvc/Model.h"
#include "mvc/NotificationCenter.h"
#include "mvc/View.h"

namespace DruvanMVC {

void Facade::RegisterProxy(std::shared_ptr<IProxy> proxy) { Model::I().RegisterProxy(std::move(proxy)); }

std::shared_ptr<IProxy> Facade::RetrieveProxy(const std::string& name) const { return Model::I().RetrieveProxy(name); }

void Facade::RemoveProxy(const std::string& name) { Model::I().RemoveProxy(name); }

void Facade::RegisterMediator(std::shared_ptr<IMediator> mediator) { View::I().RegisterMediator(std::move(mediator)); }

std::shared_ptr<IMediator> Facade::RetrieveMediator(const std::string& name) const {
    return View::I().RetrieveMediator(name);
}

void Facade::RemoveMediator(const std::string& name) { View::I().RemoveMediator(name); }

void Facade::SendNotification(const std::string& name, const std::any& data) {
    NotificationCenter::I().SendNotification(name, data);
}

} // namespace DruvanMVC
