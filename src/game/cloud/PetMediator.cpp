/*
 * Passes pet notifications to the PetProxy fetched by name in the constructor. Routes that carry a
 * pet unpack a UserPetVO from the body first; without a proxy the body is not looked at and
 * nothing happens.
 */
#include "game/cloud/PetMediator.h"

#include "game/cloud/NotificationBody.h"
#include "game/cloud/PetProxy.h"
#include "game/framework/NotiList.h"
#include "game/model/UserPetVO.h"

using cloud::NotificationBody;

using MVC::NotiList;

PetMediator::PetMediator() : RoutingMediator(NAME), pet(Fetch<PetProxy>("PetProxy")) {
    Route(NotiList::Read_Pet, [this](const std::any&) { if (pet) pet->UpdateData(); });
    Route(NotiList::GoBattlePet, [this](const std::any& body) {
        if (pet) pet->GoBattlePet(NotificationBody::Record<UserPetVO>(body));
    });
    Route(NotiList::CratePet, [this](const std::any& body) {
        if (pet) pet->CratePet(NotificationBody::Record<UserPetVO>(body));
    });
    Route(NotiList::Refresh_PetLv, [this](const std::any&) { if (pet) pet->RefreshPet(); });
}
