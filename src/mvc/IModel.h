#pragma once

#include <memory>
#include <string>

#include "mvc/IProxy.h"

namespace DruvanMVC {

class IModel {
public:
    virtual ~IModel() = default;
    virtual void RegisterProxy(std::shared_ptr<IProxy> proxy) = 0;
    // Null when nothing is registered under the name.
    virtual std::shared_ptr<IProxy> RetrieveProxy(const std::string& name) const = 0;
    virtual void RemoveProxy(const std::string& name) = 0;
};

} // namespace DruvanMVC
