/*
 * Holds the list of start-up factories and runs it to register the game's proxies and mediators.
 * The list is one static object shared by the whole program, so SetRegistrations has to come
 * before the Startup without arguments. Objects are built during Startup, not when a Registration
 * is made.
 */
#include "game/framework/AppFacade.h"

#include <stdexcept>
#include <utility>

#include "engine/Log.h"

namespace MVC {

AppFacade::Registration AppFacade::Registration::OfProxy(
    std::string name, std::function<std::shared_ptr<DruvanMVC::IProxy>()> make) {
    // The values follow the struct's field order: kind, name, proxy, mediator; the factory of the
    // other kind stays empty.
    return Registration{Kind::Proxy, std::move(name), std::move(make), {}};
}

AppFacade::Registration AppFacade::Registration::OfMediator(
    std::string name, std::function<std::shared_ptr<DruvanMVC::IMediator>()> make) {
    return Registration{Kind::Mediator, std::move(name), {}, std::move(make)};
}

namespace {

std::vector<AppFacade::Registration>& InstalledRegistrations() {
    static std::vector<AppFacade::Registration> registrations;  // reset: set again by app::Compose
    return registrations;
}

} // namespace

AppFacade& AppFacade::Install() {
    // I() casts dynamically, so it gives null when the slot holds an object that is not an
    // AppFacade.
    AppFacade* facade = I();
    if (!facade) throw std::logic_error("the facade slot holds a plain Facade: something reached it before start-up");
    return *facade;
}

const std::vector<AppFacade::Registration>& AppFacade::Registrations() { return InstalledRegistrations(); }

void AppFacade::SetRegistrations(std::vector<Registration> registrations) {
    // Replaces the whole list instead of adding to it; a reference obtained earlier from
    // Registrations() sees the new entries.
    InstalledRegistrations() = std::move(registrations);
}

void AppFacade::Startup() { Startup(Registrations()); }

void AppFacade::Startup(const std::vector<Registration>& registrations) {
    engine::Log::Debug("启动MVC框架");
    // Every proxy before any mediator, whatever the list's order.
    for (const Registration& r : registrations) {
        if (r.kind == Registration::Kind::Proxy && r.proxy) RegisterProxy(r.proxy());
    }
    for (const Registration& r : registrations) {
        if (r.kind == Registration::Kind::Mediator && r.mediator) RegisterMediator(r.mediator());
    }
}

} // namespace MVC
