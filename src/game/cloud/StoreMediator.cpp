/*
 * Fetches the shop proxy and ties the shop's read notification to its UpdateData.
 */
#include "game/cloud/StoreMediator.h"

#include "game/cloud/StoreProxy.h"
#include "game/framework/NotiList.h"

StoreMediator::StoreMediator() : RoutingMediator(NAME), store(Fetch<StoreProxy>(StoreProxy::NAME)) {
    Route(MVC::NotiList::Read_Store, &StoreProxy::UpdateData);
}
