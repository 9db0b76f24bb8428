/*
 * Describes a named observer that can also send, so one object both receives and raises
 * notifications.
 */
#pragma once

#include <string>

#include "mvc/INotifier.h"
#include "mvc/IObserver.h"

namespace DruvanMVC {

class IMediator : public IObserver, public INotifier {
public:
    virtual const std::string& MediatorName() const = 0;
    virtual void SetMediatorName(std::string name) = 0;
};

} // namespace DruvanMVC
