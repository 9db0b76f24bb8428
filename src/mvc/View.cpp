/*
 * Keeps mediators by name and the notification centre in step with them: registering adds an entry
 * and an observer, removing takes both away. The map shares ownership, so a retrieved mediator
 * stays alive for its holder after removal.
 */
#include "mvc/View.h"

#include <stdexcept>
#include <utility>

#include "mvc/NotificationCenter.h"

namespace DruvanMVC {

void View::Initialize() { mediatorMap.clear(); }

void View::RegisterMediator(std::shared_ptr<IMediator> mediator) {
    if (!mediator) {
        throw std::invalid_argument("View::RegisterMediator: null mediator");
    }
    // The entry is written before the subscription because the next statement moves the pointer
    // away.
    mediatorMap[mediator->MediatorName()] = mediator;
    NotificationCenter::I().AddObserver(std::shared_ptr<IObserver>(std::move(mediator)));
}

std::shared_ptr<IMediator> View::RetrieveMediator(const std::string& name) const {
    auto found = mediatorMap.find(name);
    return found == mediatorMap.end() ? nullptr : found->second;
}

void View::RemoveMediator(const std::string& name) {
    auto found = mediatorMap.find(name);
    if (found == mediatorMap.end()) {
        return;
    }
    // Keep the mediator alive until the entry is gone: the name may be its own MediatorName.
    const std::shared_ptr<IMediator> mediator = found->second;
    if (mediator) {
        NotificationCenter::I().RemoveObserver(*mediator);
    }
    mediatorMap.erase(name);
}

} // namespace DruvanMVC
