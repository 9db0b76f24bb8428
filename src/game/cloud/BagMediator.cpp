#include "game/cloud/BagMediator.h"

#include "game/cloud/BagProxy.h"
#include "game/cloud/NotificationBody.h"
#include "game/framework/NotiList.h"
#include "game/model/Bag_Base_VO.h"

using cloud::NotificationBody;
using MVC::NotiList;

BagMediator::BagMediator() : RoutingMediator(NAME), bag(Fetch<BagProxy>("BagProxy")) {
    Route(NotiList::Bag_Instance, [this](const std::any&) { if (bag) bag->UpdateData(); });
    Pending(NotiList::Lock_On);
    Pending(NotiList::Sale_Equips);
    Pending(NotiList::Sale_Only_Equip);
    Pending(NotiList::OnEquip);
    Pending(NotiList::TakeEquip);
    Pending(NotiList::SaleOnlyConsume);
    Route(NotiList::CrateEquip, [this](const std::any& body) {
        if (bag) bag->CrateEquip(NotificationBody::Record<Bag_Base_VO>(body));
    });
    Route(NotiList::CrateEquips, [this](const std::any& body) {
        const auto* bags = NotificationBody::List<Bag_Base_VO>(body);
        if (bag) bag->CrateEquips(bags ? *bags : std::vector<std::shared_ptr<Bag_Base_VO>>{});
    });
    Pending(NotiList::RefreshEquip);
    Route(NotiList::RefreshConsumables, [this](const std::any&) { if (bag) bag->RefreshConsumable(); });
    Route(NotiList::Read_House, [this](const std::any&) { if (bag) bag->ReadHouse(); });
    Pending(NotiList::EquipUseHouse);
    Pending(NotiList::EquipWareHouse);
    Route(NotiList::close_ApplicationFocus, [this](const std::any&) { if (bag) bag->close_ApplicationFocus(); });
}
