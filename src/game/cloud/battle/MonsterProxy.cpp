/*
 * Passes NAME to BaseProxy and overrides the reload with an empty body.
 */
#include "game/cloud/battle/MonsterProxy.h"

MonsterProxy::MonsterProxy() : BaseProxy(NAME) {}

void MonsterProxy::UpdateData() {}
