/*
 * Holds a proxy's name, which defaults to NAME, and forwards its notifications to the facade
 * singleton, looked up anew at each send.
 */
#include "mvc/Proxy.h"

#include <utility>

#include "mvc/Facade.h"

namespace DruvanMVC {

Proxy::Proxy() : proxyName(NAME) {}

Proxy::Proxy(std::string proxyName) : proxyName(std::move(proxyName)) {}

const std::string& Proxy::ProxyName() const { return proxyName; }

void Proxy::SetProxyName(std::string name) { proxyName = std::move(name); }

void Proxy::SendNotification(const std::string& name, const std::any& data) {
    Singleton<Facade>::I().SendNotification(name, data);
}

} // namespace DruvanMVC
