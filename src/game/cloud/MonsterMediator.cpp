/*
 * Routes Read_Monster to MonsterProxy::UpdateData, which has an empty body.
 */
#include "game/cloud/MonsterMediator.h"

#include "game/cloud/MonsterProxy.h"
#include "game/framework/NotiList.h"

MonsterMediator::MonsterMediator() : RoutingMediator(NAME) {
    Route(MVC::NotiList::Read_Monster, &MonsterProxy::UpdateData);
}
