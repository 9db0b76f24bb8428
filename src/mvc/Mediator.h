#pragma once

#include <any>
#include <string>
#include <vector>

#include "mvc/IMediator.h"

namespace DruvanMVC {

// Base of the game's mediators. Every mediator overrides HandleNotification and
// ListNotificationInterests; the base versions throw NotImplementedError.
class Mediator : public IMediator {
public:
    static constexpr const char* NAME = "Mediator";

    Mediator();
    explicit Mediator(std::string mediatorName);

    virtual const std::string& MediatorName() const override;
    virtual void SetMediatorName(std::string name) override;
    virtual void HandleNotification(const std::string& name, const std::any& data) override;
    virtual std::vector<std::string> ListNotificationInterests() const override;
    // Sends through the facade singleton (Singleton<Facade>::I()).
    virtual void SendNotification(const std::string& name, const std::any& data = {}) override;

private:
    std::string mediatorName;
};

} // namespace DruvanMVC
