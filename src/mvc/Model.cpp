#include "mvc/Model.h"

#include <stdexcept>
#include <utility>

namespace DruvanMVC {

void Model::Initialize() { proxyMap.clear(); }

void Model::RegisterProxy(std::shared_ptr<IProxy> proxy) {
    if (!proxy) {
        throw std::invalid_argument("Model::RegisterProxy: null proxy");
    }
    const std::string name = proxy->ProxyName();
    proxyMap[name] = std::move(proxy);
}

std::shared_ptr<IProxy> Model::RetrieveProxy(const std::string& name) const {
    auto found = proxyMap.find(name);
    return found == proxyMap.end() ? nullptr : found->second;
}

void Model::RemoveProxy(const std::string& name) {
    auto found = proxyMap.find(name);
    if (found == proxyMap.end()) {
        return;
    }
    // Keep the proxy alive until the entry is gone: the name may be its own ProxyName.
    const std::shared_ptr<IProxy> proxy = found->second;
    proxyMap.erase(found);
}

} // namespace DruvanMVC
