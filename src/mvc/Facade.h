#pragma once

#include <any>
#include <memory>
#include <string>

#include "mvc/IFacade.h"
#include "mvc/Singleton.h"

namespace DruvanMVC {

// The one entry point of the game to the registries and the notification bus; every operation
// forwards to Model::I(), View::I() or NotificationCenter::I().
//
// A game facade derives from Facade and takes Facade's singleton slot, so that mediators and
// proxies (which reach the facade as Singleton<Facade>::I()) and scene components (which use the
// game facade's own accessor) share one object. The game facade's accessor fills the slot with
// InstanceAs<GameFacade>() and casts the result back; it must run before anything calls
// Singleton<Facade>::I(), which would otherwise fill the slot with a plain Facade.
class Facade : public Singleton<Facade>, public IFacade {
public:
    Facade() = default;

    virtual void RegisterProxy(std::shared_ptr<IProxy> proxy) override;
    virtual std::shared_ptr<IProxy> RetrieveProxy(const std::string& name) const override;
    virtual void RemoveProxy(const std::string& name) override;
    virtual void RegisterMediator(std::shared_ptr<IMediator> mediator) override;
    virtual std::shared_ptr<IMediator> RetrieveMediator(const std::string& name) const override;
    virtual void RemoveMediator(const std::string& name) override;
    virtual void SendNotification(const std::string& name, const std::any& data = {}) override;
};

} // namespace DruvanMVC
