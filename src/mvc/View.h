#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "mvc/IView.h"
#include "mvc/Singleton.h"

namespace DruvanMVC {

// The registry of mediators by name; registering a mediator also subscribes it to its interests.
class View : public Singleton<View>, public IView {
public:
    View() = default;

    // Stores the mediator under its name (replacing an earlier entry, which stays subscribed),
    // then subscribes it. A null mediator is refused with std::invalid_argument.
    virtual void RegisterMediator(std::shared_ptr<IMediator> mediator) override;
    virtual std::shared_ptr<IMediator> RetrieveMediator(const std::string& name) const override;
    // Unsubscribes the named mediator from its interests and drops the entry; an absent name is
    // no error.
    virtual void RemoveMediator(const std::string& name) override;

protected:
    void Initialize() override;

private:
    std::unordered_map<std::string, std::shared_ptr<IMediator>> mediatorMap;
};

} // namespace DruvanMVC
