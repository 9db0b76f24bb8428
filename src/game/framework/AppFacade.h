#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mvc/Facade.h"
#include "mvc/IMediator.h"
#include "mvc/IProxy.h"

namespace MVC {

// The game's facade. It owns the Facade singleton slot, so Singleton<Facade>::I() (used by the
// mediators and proxies) and AppFacade::I() (used by scene components) are the one object.
class AppFacade : public DruvanMVC::Facade {
public:
    // Fills the Facade slot with the AppFacade. The composition root calls it before anything
    // else reaches the facade; throws std::logic_error when a plain Facade took the slot first.
    static AppFacade& Install();
    // The facade the composition root installed (made here when a program part runs without it).
    static AppFacade* I() { return dynamic_cast<AppFacade*>(&InstanceAs<AppFacade>()); }

    // One entry of the start-up registration: a proxy or a mediator, by its class name. A null
    // factory marks a class that is not written yet; start-up skips it.
    struct Registration {
        enum class Kind { Proxy, Mediator };
        Kind kind;
        std::string name;
        std::function<std::shared_ptr<DruvanMVC::IProxy>()> proxy;
        std::function<std::shared_ptr<DruvanMVC::IMediator>()> mediator;

        static Registration OfProxy(std::string name, std::function<std::shared_ptr<DruvanMVC::IProxy>()> make);
        static Registration OfMediator(std::string name,
                                       std::function<std::shared_ptr<DruvanMVC::IMediator>()> make);
    };

    // The game's proxies and mediators in registration order, as the composition root hands them
    // over (empty before): all proxies first, because each mediator looks its proxy up by name
    // when it is built.
    static const std::vector<Registration>& Registrations();
    static void SetRegistrations(std::vector<Registration> registrations);

    // Logs "启动MVC框架" and registers Registrations(): the proxies in list order, then the
    // mediators in list order. Runs once, at start-up.
    void Startup();
    // The same over another list (tests).
    void Startup(const std::vector<Registration>& registrations);
};

} // namespace MVC
