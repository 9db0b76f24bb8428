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
    // The facade, created as an AppFacade on first use; null when a plain Facade took the slot.
    static AppFacade* I() { return dynamic_cast<AppFacade*>(&InstanceAs<AppFacade>()); }

    // One entry of the start-up registration: a proxy or a mediator, by its class name. A null
    // factory marks a class that is not part of this build yet; start-up skips it.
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

    // The game's proxies and mediators in registration order: all proxies first, because each
    // mediator looks its proxy up by name when it is built.
    static const std::vector<Registration>& Registrations();

    // Logs "启动MVC框架" and registers Registrations(): the proxies in list order, then the
    // mediators in list order. Runs once, at start-up.
    void Startup();
    // The same over another list (tests).
    void Startup(const std::vector<Registration>& registrations);
};

} // namespace MVC
