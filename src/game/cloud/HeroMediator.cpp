/*
 * Turns hero, currency, battle-setting, ring, idle-reward and power notifications into calls on
 * one HeroProxy. The constructor fetches the proxy by name, keeps it in hero and registers a
 * lambda per notification. A sent notification runs its lambda, which tests hero, unpacks the body
 * with NotificationBody where the call needs data, and hands the result on. Without a proxy the
 * notification ends there with no effect, so a sender cannot tell from the send that nothing was
 * done.
 */
#include "game/cloud/HeroMediator.h"

#include "game/cloud/HeroProxy.h"
#include "game/cloud/NotificationBody.h"
#include "game/framework/NotiList.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/BattleSettingVO.h"
#include "game/model/Hang_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/HideMapSettingVO.h"

using cloud::NotificationBody;
using MVC::NotiList;

// The lambdas capture this and read hero when they run, not when they are registered. The mediator
// must therefore stay at its address for as long as its routes can be called.
HeroMediator::HeroMediator() : RoutingMediator(NAME), hero(Fetch<HeroProxy>("HeroProxy")) {
    Route(NotiList::GET_USER_HERO_LIST, [this](const std::any&) { if (hero) hero->UpdateData(); });
    Route(NotiList::CREATE_HERO, [this](const std::any& body) {
        if (hero) hero->CreateHero(NotificationBody::Record<HeroVO>(body));
    });
    // The amount is unpacked before hero is tested, so a body that does not convert shows up even
    // without a proxy. The record routes below unpack after the test and never look at the body
    // when hero is null.
    Route(NotiList::Add_Money, [this](const std::any& body) { const int v = NotificationBody::Int(body); if (hero) hero->AddMoney(v); });
    // Experience is unpacked with Long while money uses Int, so a sender has to match the body to
    // the notification.
    Route(NotiList::Add_Exp, [this](const std::any& body) { const auto v = NotificationBody::Long(body); if (hero) hero->AddExp(v); });
    Route(NotiList::Refresh, [this](const std::any&) { if (hero) hero->UpdateCrtMaxHero(); });
    Route(NotiList::Read_Battle_Setting, [this](const std::any&) { if (hero) hero->ReadBattleSetting(); });
    Route(NotiList::Refresh_Battle_Setting, [this](const std::any& body) { if (hero) hero->RefreshBattleSetting(NotificationBody::Record<BattleSettingVO>(body)); });
    Route(NotiList::Read_HideMap_Setting, [this](const std::any&) { if (hero) hero->ReadHideMapSetting(); });
    Route(NotiList::Refresh_HideMap_Setting, [this](const std::any& body) { if (hero) hero->RefreshHideMapSetting(NotificationBody::Record<HideMapSettingVO>(body)); });
    Route(NotiList::Read_AnimalRings_Setting, [this](const std::any&) { if (hero) hero->ReadBagAnimalRing(); });
    Route(NotiList::Refresh_AnimalRings_Setting, [this](const std::any& body) { if (hero) hero->RefreshAnimalRings(NotificationBody::Record<Animal_Ring_VO>(body)); });
    Route(NotiList::Crate_AnimalRings_Setting, [this](const std::any& body) { if (hero) hero->CrateAnimalRingsSetting(NotificationBody::Record<Animal_Ring_VO>(body)); });
    // Deletion takes a list of rings, while the refresh, create and equip routes take a single
    // record; one ring to delete still has to be sent as a list.
    Route(NotiList::Delete_AnimalRings_Setting, [this](const std::any& body) { if (hero) hero->DeleteAnimalRingsSetting(NotificationBody::List<Animal_Ring_VO>(body)); });
    Route(NotiList::On_Equip_Animal, [this](const std::any& body) { if (hero) hero->OnEquipAnimal(NotificationBody::Record<Animal_Ring_VO>(body)); });
    Route(NotiList::Transfer, [this](const std::any& body) { if (hero) hero->Transfer(NotificationBody::Record<HeroVO>(body)); });
    Route(NotiList::MilitaryExploits, [this](const std::any&) { if (hero) hero->MilitaryExploits(); });
    Route(NotiList::RefreshOffLineSetting, [this](const std::any&) { if (hero) hero->RefreshOffLineSetting(); });
    // Idle-reward reads and writes sent under these names go to HeroProxy. MySqlProxy has its own
    // ReadHang, and its write is reached through RefreshMysqlHang instead.
    Route(NotiList::ReadHang, [this](const std::any&) { if (hero) hero->ReadHang(); });
    Route(NotiList::RefreshHang, [this](const std::any& body) { if (hero) hero->RefreshHang(NotificationBody::Record<Hang_VO>(body)); });
    Route(NotiList::CrateHang, [this](const std::any& body) { if (hero) hero->CrateHang(NotificationBody::Record<Hang_VO>(body)); });
    Route(NotiList::SelectPos, [this](const std::any& body) { if (hero) hero->SelectPos(NotificationBody::Record<HeroVO>(body)); });
    // The five power notifications carry no data: the body is ignored and the proxy method gets no
    // argument.
    Route(NotiList::UpdateHeroPower, [this](const std::any&) { if (hero) hero->UpdateAttributePower(); });
    Route(NotiList::UpdatePetPower, [this](const std::any&) { if (hero) hero->UpdatePetPower(); });
    Route(NotiList::UpdateSkillPower, [this](const std::any&) { if (hero) hero->UpdateSkillPower(); });
    Route(NotiList::UpdateSpecialPropPower, [this](const std::any&) { if (hero) hero->UpdateSpecialPropPower(); });
    Route(NotiList::UpdateAnimalRingPower, [this](const std::any&) { if (hero) hero->UpdateAnimalRingPower(); });
    Route(NotiList::LoadMainPanelsData, [this](const std::any&) { if (hero) hero->LoadMainPanelsData(); });
    Route(NotiList::Read_User_Ranks, [this](const std::any&) { if (hero) hero->Read_User_Ranks(); });
    Route(NotiList::Refresh_anto_setting, [this](const std::any&) { if (hero) hero->Refresh_anto_setting(); });
    Route(NotiList::close_ApplicationFocus, [this](const std::any&) { if (hero) hero->close_ApplicationFocus(); });
}
