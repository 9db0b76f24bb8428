/*
 * Binds the single notification Workshop_Pay to WorkshopProxy::Pay when the mediator is
 * constructed.
 */
#include "game/cloud/crafting/WorkshopMediator.h"

#include "game/cloud/crafting/WorkshopProxy.h"
#include "game/framework/NotiList.h"
#include "game/model/WorkshopOrder.h"

WorkshopMediator::WorkshopMediator() : RoutingMediator(NAME) {
    Route(MVC::NotiList::Workshop_Pay, &WorkshopProxy::Pay);
}
