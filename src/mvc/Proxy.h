#pragma once

#include <any>
#include <string>

#include "mvc/IProxy.h"

namespace DruvanMVC {

// Base of the game's proxies.
class Proxy : public IProxy {
public:
    static constexpr const char* NAME = "Proxy";

    Proxy();
    explicit Proxy(std::string proxyName);

    virtual const std::string& ProxyName() const override;
    virtual void SetProxyName(std::string name) override;
    // Sends through the facade singleton (Singleton<Facade>::I()).
    virtual void SendNotification(const std::string& name, const std::any& data = {}) override;

private:
    std::string proxyName;
};

} // namespace DruvanMVC
