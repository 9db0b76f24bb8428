/*
 * Binds each notification name to one HeroProxy member function when the mediator is constructed,
 * so senders such as the bag proxy reach hero code by name and body without holding the proxy.
 */
#include "game/cloud/heroes/HeroMediator.h"

#include "game/cloud/heroes/HeroProxy.h"
#include "game/framework/NotiList.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/BattleSettingVO.h"
#include "game/model/Hang_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/HideMapSettingVO.h"

using MVC::NotiList;

HeroMediator::HeroMediator() : RoutingMediator(NAME) {
    Route(NotiList::GET_USER_HERO_LIST, &HeroProxy::UpdateData);
    // CreateHero ends by calling UpdateData itself, so its sender need not send GET_USER_HERO_LIST
    // afterwards.
    Route(NotiList::CREATE_HERO, &HeroProxy::CreateHero);
    Route(NotiList::Add_Money, &HeroProxy::AddMoney);
    Route(NotiList::Add_Exp, &HeroProxy::AddExp);
    // Wearing or taking off a piece sends this after its transaction commits, so the rebuild
    // starts from a worn list already stored.
    Route(NotiList::Refresh, &HeroProxy::UpdateCrtMaxHero);
    Route(NotiList::Read_Battle_Setting, &HeroProxy::ReadBattleSetting);
    Route(NotiList::Refresh_Battle_Setting, &HeroProxy::RefreshBattleSetting);
    Route(NotiList::Read_HideMap_Setting, &HeroProxy::ReadHideMapSetting);
    Route(NotiList::Refresh_HideMap_Setting, &HeroProxy::RefreshHideMapSetting);
    Route(NotiList::Read_AnimalRings_Setting, &HeroProxy::ReadBagAnimalRing);
    Route(NotiList::Refresh_AnimalRings_Setting, &HeroProxy::RefreshAnimalRings);
    Route(NotiList::Crate_AnimalRings_Setting, &HeroProxy::CrateAnimalRingsSetting);
    // The handler takes a plain pointer to the list and shares no ownership, so the list must
    // outlive the call.
    Route(NotiList::Delete_AnimalRings_Setting, &HeroProxy::DeleteAnimalRingsSetting);
    Route(NotiList::On_Equip_Animal, &HeroProxy::OnEquipAnimal);
    Route(NotiList::Transfer, &HeroProxy::Transfer);
    Route(NotiList::MilitaryExploits, &HeroProxy::MilitaryExploits);
    Route(NotiList::RefreshOffLineSetting, &HeroProxy::RefreshOffLineSetting);
    Route(NotiList::ReadHang, &HeroProxy::ReadHang);
    Route(NotiList::RefreshHang, &HeroProxy::RefreshHang);
    Route(NotiList::CrateHang, &HeroProxy::CrateHang);
    Route(NotiList::SelectPos, &HeroProxy::SelectPos);
    Route(NotiList::SetBattleSlot, &HeroProxy::SetBattleSlot);
    Route(NotiList::UpdateHeroPower, &HeroProxy::UpdateAttributePower);
    Route(NotiList::UpdatePetPower, &HeroProxy::UpdatePetPower);
    Route(NotiList::UpdateSkillPower, &HeroProxy::UpdateSkillPower);
    Route(NotiList::UpdateSpecialPropPower, &HeroProxy::UpdateSpecialPropPower);
    Route(NotiList::UpdateAnimalRingPower, &HeroProxy::UpdateAnimalRingPower);
    Route(NotiList::LoadMainPanelsData, &HeroProxy::LoadMainPanelsData);
    Route(NotiList::Read_User_Ranks, &HeroProxy::Read_User_Ranks);
    Route(NotiList::Refresh_anto_setting, &HeroProxy::Refresh_anto_setting);
    // HeroProxy declares no such method, so the pointer's own class is the base that declares it;
    // template deduction would pick that base, and naming HeroProxy explicitly keeps this route on
    // the same proxy type as the others.
    Route<HeroProxy>(NotiList::close_ApplicationFocus, &HeroProxy::close_ApplicationFocus);
}
