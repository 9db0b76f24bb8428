/*
 * Fills the routes once, at construction, so that each notification listed runs one BagProxy
 * method.
 */
#include "game/cloud/heroes/BagMediator.h"

#include "game/cloud/heroes/BagProxy.h"
#include "game/framework/NotiList.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"

using MVC::NotiList;

BagMediator::BagMediator() : RoutingMediator(NAME) {
    Route(NotiList::Bag_Instance, &BagProxy::UpdateData);
    Route(NotiList::Lock_On, &BagProxy::LockOnEquip);
    Route(NotiList::Sale_Equips, &BagProxy::SaleEquip);
    Route(NotiList::Sale_Only_Equip, &BagProxy::SaleOnlyEquip);
    Route(NotiList::OnEquip, &BagProxy::OnEquip);
    Route(NotiList::TakeEquip, &BagProxy::TakeEquip);
    Route(NotiList::SaleOnlyConsume, &BagProxy::SaleOnlyConsume);
    Route(NotiList::CrateEquip, &BagProxy::CrateEquip);
    Route(NotiList::CrateEquips, &BagProxy::CrateEquips);
    Route(NotiList::RefreshEquip, &BagProxy::RefreshEquip);
    // Goes to the merge of the pending consumables, not to RefreshConsumables, which only reads
    // the stored list again.
    Route(NotiList::RefreshConsumables, &BagProxy::RefreshConsumable);
    Route(NotiList::Read_House, &BagProxy::ReadHouse);
    Route(NotiList::EquipUseHouse, &BagProxy::EquipUseHouse);
    Route(NotiList::EquipWareHouse, &BagProxy::EquipWareHouse);
    // close_ApplicationFocus is inherited, so its member pointer carries the base class's type and
    // BagProxy cannot be deduced from it; the proxy is named explicitly.
    Route<BagProxy>(NotiList::close_ApplicationFocus, &BagProxy::close_ApplicationFocus);
}
