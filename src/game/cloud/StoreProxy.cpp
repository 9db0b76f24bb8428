/*
 * Passes the shop proxy's name to its base; reading does nothing.
 */
#include "game/cloud/StoreProxy.h"

StoreProxy::StoreProxy() : BaseProxy(NAME) {}

void StoreProxy::UpdateData() {}
