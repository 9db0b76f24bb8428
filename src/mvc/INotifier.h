#pragma once

#include <any>
#include <string>

namespace DruvanMVC {

// Anything that can put a notification on the bus. The body belongs to the sender; an empty
// std::any is the "no data" body.
class INotifier {
public:
    virtual ~INotifier() = default;
    virtual void SendNotification(const std::string& name, const std::any& data = {}) = 0;
};

} // namespace DruvanMVC
