/*
 * Loads the battle pets on request unless a list is already in memory.
 */
#include "game/cloud/heroes/PetProxy.h"

#include "game/model/SumSave.h"

PetProxy::PetProxy() : BaseProxy(NAME) {}

void PetProxy::UpdateData() {
    if (!Common::SumSave::CrtAllPet) ReadPet();
}
