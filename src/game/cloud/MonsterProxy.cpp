/*
 * Passes NAME to BaseProxy and leaves UpdateData without work.
 */
#include "game/cloud/MonsterProxy.h"

MonsterProxy::MonsterProxy() : BaseProxy(NAME) {}

void MonsterProxy::UpdateData() {}
