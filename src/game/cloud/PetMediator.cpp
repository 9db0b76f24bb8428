#include "game/cloud/PetMediator.h"

#include "game/cloud/PetProxy.h"
#include "game/framework/NotiList.h"

using MVC::NotiList;

PetMediator::PetMediator() : RoutingMediator(NAME), pet(Fetch<PetProxy>("PetProxy")) {
    Route(NotiList::Read_Pet, [this](const std::any&) { if (pet) pet->UpdateData(); });
    Pending(NotiList::GoBattlePet);
    Pending(NotiList::CratePet);
    Pending(NotiList::Refresh_PetLv);
}
