#pragma once

#include <any>
#include <string>
#include <vector>

namespace DruvanMVC {

class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void HandleNotification(const std::string& name, const std::any& data) = 0;
    // Read once, when the observer is subscribed; a name listed twice is delivered twice.
    virtual std::vector<std::string> ListNotificationInterests() const = 0;
};

} // namespace DruvanMVC
