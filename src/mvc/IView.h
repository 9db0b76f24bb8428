#pragma once

#include <memory>
#include <string>

#include "mvc/IMediator.h"

namespace DruvanMVC {

class IView {
public:
    virtual ~IView() = default;
    virtual void RegisterMediator(std::shared_ptr<IMediator> mediator) = 0;
    // Null when nothing is registered under the name.
    virtual std::shared_ptr<IMediator> RetrieveMediator(const std::string& name) const = 0;
    virtual void RemoveMediator(const std::string& name) = 0;
};

} // namespace DruvanMVC
