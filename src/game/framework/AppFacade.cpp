#include "game/framework/AppFacade.h"

#include <utility>

#include "engine/Log.h"

namespace MVC {

AppFacade::Registration AppFacade::Registration::OfProxy(
    std::string name, std::function<std::shared_ptr<DruvanMVC::IProxy>()> make) {
    return Registration{Kind::Proxy, std::move(name), std::move(make), {}};
}

AppFacade::Registration AppFacade::Registration::OfMediator(
    std::string name, std::function<std::shared_ptr<DruvanMVC::IMediator>()> make) {
    return Registration{Kind::Mediator, std::move(name), {}, std::move(make)};
}

const std::vector<AppFacade::Registration>& AppFacade::Registrations() {
    using R = Registration;
    // Each class joins this list where its name stands, with its factory in place of nullptr,
    // e.g. R::OfProxy("UserProxy", [] { return std::make_shared<UserProxy>(); }).
    // The order is fixed: it is also the order in which two mediators that observe the same
    // notification receive it.
    static const std::vector<Registration> registrations{
        R::OfProxy("UserProxy", nullptr),
        R::OfProxy("BagProxy", nullptr),
        R::OfProxy("HeroProxy", nullptr),
        R::OfProxy("StoreProxy", nullptr),
        R::OfProxy("PetProxy", nullptr),
        R::OfProxy("SkillProxy", nullptr),
        R::OfProxy("MonsterProxy", nullptr),
        R::OfProxy("MySqlProxy", nullptr),
        R::OfMediator("UserMediator", nullptr),
        R::OfMediator("BagMediator", nullptr),
        R::OfMediator("HeroMediator", nullptr),
        R::OfMediator("MainMediator", nullptr),
        R::OfMediator("StoreMediator", nullptr),
        R::OfMediator("PetMediator", nullptr),
        R::OfMediator("SkillMediator", nullptr),
        R::OfMediator("MonsterMediator", nullptr),
        R::OfMediator("MySqlMediator", nullptr),
    };
    return registrations;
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
