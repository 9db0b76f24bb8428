#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mvc/Facade.h"
#include "mvc/Mediator.h"

// The shared shape of the game's mediators: an ordered table from notification name to one action.
// A name is matched exactly (case and blanks count). A listed name whose operation this build
// does not have yet has no action: it is received and dropped with a debug line, so the interest
// list stays the mediator's whole list.
class RoutingMediator : public DruvanMVC::Mediator {
public:
    using Action = std::function<void(const std::any& body)>;

    explicit RoutingMediator(std::string mediatorName);

    void HandleNotification(const std::string& name, const std::any& body) override;
    std::vector<std::string> ListNotificationInterests() const override;

    // Whether `name` reaches an operation (tests and reports).
    bool Routes(const std::string& name) const;

protected:
    void Route(std::string name, Action action);
    // A listed name without an operation in this build.
    void Pending(std::string name);

    // The registered proxy of that name as its class; null when missing or of another class.
    template <class P>
    static std::shared_ptr<P> Fetch(const std::string& proxyName) {
        return std::dynamic_pointer_cast<P>(DruvanMVC::Facade::I().RetrieveProxy(proxyName));
    }

private:
    struct Entry {
        std::string name;
        Action action;
    };
    std::vector<Entry> routes_;
};
