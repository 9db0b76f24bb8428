#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "mvc/IModel.h"
#include "mvc/Singleton.h"

namespace DruvanMVC {

// The registry of proxies by name.
class Model : public Singleton<Model>, public IModel {
public:
    Model() = default;

    // Stores the proxy under its name, replacing an earlier entry. A null proxy is refused with
    // std::invalid_argument.
    virtual void RegisterProxy(std::shared_ptr<IProxy> proxy) override;
    virtual std::shared_ptr<IProxy> RetrieveProxy(const std::string& name) const override;
    // An absent name is no error.
    virtual void RemoveProxy(const std::string& name) override;

protected:
    void Initialize() override;

private:
    std::unordered_map<std::string, std::shared_ptr<IProxy>> proxyMap;
};

} // namespace DruvanMVC
