#include "game/cloud/HeroMediator.h"

#include "game/cloud/HeroProxy.h"
#include "game/cloud/NotificationBody.h"
#include "game/framework/NotiList.h"
#include "game/model/HeroVO.h"

using cloud::NotificationBody;
using MVC::NotiList;

HeroMediator::HeroMediator() : RoutingMediator(NAME), hero(Fetch<HeroProxy>("HeroProxy")) {
    Route(NotiList::GET_USER_HERO_LIST, [this](const std::any&) { if (hero) hero->UpdateData(); });
    Route(NotiList::CREATE_HERO, [this](const std::any& body) {
        if (hero) hero->CreateHero(NotificationBody::Record<HeroVO>(body));
    });
    Pending(NotiList::Add_Money);
    Pending(NotiList::Add_Exp);
    Pending(NotiList::Refresh);
    Pending(NotiList::Read_Battle_Setting);
    Pending(NotiList::Refresh_Battle_Setting);
    Pending(NotiList::Read_HideMap_Setting);
    Pending(NotiList::Refresh_HideMap_Setting);
    Pending(NotiList::Read_AnimalRings_Setting);
    Pending(NotiList::Refresh_AnimalRings_Setting);
    Pending(NotiList::Crate_AnimalRings_Setting);
    Pending(NotiList::Delete_AnimalRings_Setting);
    Pending(NotiList::On_Equip_Animal);
    Pending(NotiList::Transfer);
    Pending(NotiList::MilitaryExploits);
    Pending(NotiList::RefreshOffLineSetting);
    Pending(NotiList::ReadHang);
    Pending(NotiList::RefreshHang);
    Pending(NotiList::CrateHang);
    Pending(NotiList::SelectPos);
    Pending(NotiList::UpdateHeroPower);
    Pending(NotiList::UpdatePetPower);
    Pending(NotiList::UpdateSkillPower);
    Pending(NotiList::UpdateSpecialPropPower);
    Pending(NotiList::UpdateAnimalRingPower);
    Route(NotiList::LoadMainPanelsData, [this](const std::any&) { if (hero) hero->LoadMainPanelsData(); });
    Pending(NotiList::Read_User_Ranks);
    Pending(NotiList::Refresh_anto_setting);
    Route(NotiList::close_ApplicationFocus, [this](const std::any&) { if (hero) hero->close_ApplicationFocus(); });
}
