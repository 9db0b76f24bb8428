#include "game/cloud/heroes/PetMediator.h"

#include "game/cloud/heroes/PetProxy.h"
#include "game/framework/NotiList.h"
#include "game/model/UserPetVO.h"

using MVC::NotiList;

PetMediator::PetMediator() : RoutingMediator(NAME) {
    Route(NotiList::Read_Pet, &PetProxy::UpdateData);
    Route(NotiList::GoBattlePet, &PetProxy::GoBattlePet);
    Route(NotiList::CratePet, &PetProxy::CratePet);
    // RefreshPet has a one-record overload; this name takes the whole list.
    Route(NotiList::Refresh_PetLv, static_cast<void (PetProxy::*)()>(&PetProxy::RefreshPet));
    // One pet's row (its level and special-skill level), then the battle records.
    Route(NotiList::Save_Pet, static_cast<void (PetProxy::*)(const std::shared_ptr<UserPetVO>&)>(&PetProxy::RefreshPet));
}
