#include "game/framework/AppFacade.h"

#include <utility>

#include "engine/Log.h"
#include "game/cloud/BagMediator.h"
#include "game/cloud/BagProxy.h"
#include "game/cloud/HeroMediator.h"
#include "game/cloud/HeroProxy.h"
#include "game/cloud/MainMediator.h"
#include "game/cloud/MonsterMediator.h"
#include "game/cloud/MonsterProxy.h"
#include "game/cloud/MySqlMediator.h"
#include "game/cloud/MySqlProxy.h"
#include "game/cloud/PetMediator.h"
#include "game/cloud/PetProxy.h"
#include "game/cloud/SkillMediator.h"
#include "game/cloud/SkillProxy.h"
#include "game/cloud/StoreMediator.h"
#include "game/cloud/StoreProxy.h"
#include "game/cloud/UserMediator.h"
#include "game/cloud/UserProxy.h"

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
        R::OfProxy("UserProxy", [] { return std::make_shared<UserProxy>(); }),
        R::OfProxy("BagProxy", [] { return std::make_shared<BagProxy>(); }),
        R::OfProxy("HeroProxy", [] { return std::make_shared<HeroProxy>(); }),
        R::OfProxy("StoreProxy", [] { return std::make_shared<StoreProxy>(); }),
        R::OfProxy("PetProxy", [] { return std::make_shared<PetProxy>(); }),
        R::OfProxy("SkillProxy", [] { return std::make_shared<SkillProxy>(); }),
        R::OfProxy("MonsterProxy", [] { return std::make_shared<MonsterProxy>(); }),
        R::OfProxy("MySqlProxy", [] { return std::make_shared<MySqlProxy>(); }),
        R::OfMediator("UserMediator", [] { return std::make_shared<UserMediator>(); }),
        R::OfMediator("BagMediator", [] { return std::make_shared<BagMediator>(); }),
        R::OfMediator("HeroMediator", [] { return std::make_shared<HeroMediator>(); }),
        R::OfMediator("MainMediator", [] { return std::make_shared<MainMediator>(); }),
        R::OfMediator("StoreMediator", [] { return std::make_shared<StoreMediator>(); }),
        R::OfMediator("PetMediator", [] { return std::make_shared<PetMediator>(); }),
        R::OfMediator("SkillMediator", [] { return std::make_shared<SkillMediator>(); }),
        R::OfMediator("MonsterMediator", [] { return std::make_shared<MonsterMediator>(); }),
        R::OfMediator("MySqlMediator", [] { return std::make_shared<MySqlMediator>(); }),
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
