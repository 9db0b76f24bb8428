/*
 * Describes a named object that can send notifications but does not observe them.
 */
#pragma once

#include <string>

#include "mvc/INotifier.h"

namespace DruvanMVC {

class IProxy : public INotifier {
public:
    virtual const std::string& ProxyName() const = 0;
    virtual void SetProxyName(std::string name) = 0;
};

} // namespace DruvanMVC
