/*
 * Passes NAME to BaseProxy; UpdateData has nothing to load.
 */
#include "game/cloud/PetProxy.h"

PetProxy::PetProxy() : BaseProxy(NAME) {}

void PetProxy::UpdateData() {}
