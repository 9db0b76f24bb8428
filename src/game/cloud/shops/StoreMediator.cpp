/*
 * Ties two NPC-shop notifications, the catalogue read and the purchase, to the StoreProxy methods
 * handling them.
 */
#include "game/cloud/shops/StoreMediator.h"

#include "game/cloud/shops/StoreProxy.h"
#include "game/framework/NotiList.h"
#include "game/model/StoreOrder.h"

StoreMediator::StoreMediator() : RoutingMediator(NAME) {
    Route(MVC::NotiList::Read_Store, &StoreProxy::UpdateData);
    Route(MVC::NotiList::Buy_Store, &StoreProxy::Buy);
}
