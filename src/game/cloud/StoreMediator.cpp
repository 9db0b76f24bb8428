#include "game/cloud/StoreMediator.h"

#include "game/cloud/StoreProxy.h"
#include "game/framework/NotiList.h"

StoreMediator::StoreMediator() : RoutingMediator(NAME), store(Fetch<StoreProxy>("StoreProxy")) {
    Route(MVC::NotiList::Read_Store, [this](const std::any&) { if (store) store->UpdateData(); });
}
