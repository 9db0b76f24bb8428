/*
 * Binds the Read_Monster notification to MonsterProxy::UpdateData, the one route this mediator
 * sets up.
 */
#include "game/cloud/battle/MonsterMediator.h"

#include "game/cloud/battle/MonsterProxy.h"
#include "game/framework/NotiList.h"

MonsterMediator::MonsterMediator() : RoutingMediator(NAME) {
    Route(MVC::NotiList::Read_Monster, &MonsterProxy::UpdateData);
}
