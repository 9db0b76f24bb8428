/*
 * Connects bag notifications to the bag proxy: each route unpacks the record or list from the
 * notification body and hands it to one proxy method. The mediator holds no bag data and makes no
 * decisions about items, so the rules of selling, wearing and storing belong to the proxy. All
 * routes are set up in the constructor and share the one proxy pointer fetched there.
 */
#include "game/cloud/BagMediator.h"

#include "game/cloud/BagProxy.h"
#include "game/cloud/NotificationBody.h"
#include "game/framework/NotiList.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"

using cloud::NotificationBody;
using MVC::NotiList;

BagMediator::BagMediator() : RoutingMediator(NAME), bag(Fetch<BagProxy>("BagProxy")) {
    // The proxy is looked up once, at construction; if that gave null, every route silently does
    // nothing.
    Route(NotiList::Bag_Instance, [this](const std::any&) { if (bag) bag->UpdateData(); });
    Route(NotiList::Lock_On, [this](const std::any& body) {
        if (bag) bag->LockOnEquip(NotificationBody::Record<Bag_Base_VO>(body));
    });
    Route(NotiList::Sale_Equips, [this](const std::any& body) {
        const auto* delets = NotificationBody::List<Bag_Base_VO>(body);
        // A null list becomes an empty one, so the proxy is still called and never receives a
        // dereferenced null.
        if (bag) bag->SaleEquip(delets ? *delets : std::vector<std::shared_ptr<Bag_Base_VO>>{});
    });
    Route(NotiList::Sale_Only_Equip, [this](const std::any& body) {
        if (bag) bag->SaleOnlyEquip(NotificationBody::Record<Bag_Base_VO>(body));
    });
    Route(NotiList::OnEquip, [this](const std::any& body) {
        if (bag) bag->OnEquip(NotificationBody::Record<Bag_Base_VO>(body));
    });
    Route(NotiList::TakeEquip, [this](const std::any& body) {
        if (bag) bag->TakeEquip(NotificationBody::Record<Bag_Base_VO>(body));
    });
    Route(NotiList::SaleOnlyConsume, [this](const std::any& body) {
        if (bag) bag->SaleOnlyConsume(NotificationBody::Record<Bag_Consumables_VO>(body));
    });
    Route(NotiList::CrateEquip, [this](const std::any& body) {
        if (bag) bag->CrateEquip(NotificationBody::Record<Bag_Base_VO>(body));
    });
    // For several new pieces this route writes the bag once, where repeated CrateEquip
    // notifications would rewrite the whole list each time.
    Route(NotiList::CrateEquips, [this](const std::any& body) {
        const auto* bags = NotificationBody::List<Bag_Base_VO>(body);
        if (bag) bag->CrateEquips(bags ? *bags : std::vector<std::shared_ptr<Bag_Base_VO>>{});
    });
    Route(NotiList::RefreshEquip, [this](const std::any& body) {
        if (bag) bag->RefreshEquip(NotificationBody::Record<Bag_Base_VO>(body));
    });
    // This is the singular method, which merges pending consumables into the stored list;
    // RefreshConsumables would replace the loaded list instead.
    Route(NotiList::RefreshConsumables, [this](const std::any&) { if (bag) bag->RefreshConsumable(); });
    Route(NotiList::Read_House, [this](const std::any&) { if (bag) bag->ReadHouse(); });
    Route(NotiList::EquipUseHouse, [this](const std::any& body) {
        if (bag) bag->EquipUseHouse(NotificationBody::Record<Bag_Base_VO>(body));
    });
    Route(NotiList::EquipWareHouse, [this](const std::any& body) {
        if (bag) bag->EquipWareHouse(NotificationBody::Record<Bag_Base_VO>(body));
    });
    Route(NotiList::close_ApplicationFocus, [this](const std::any&) { if (bag) bag->close_ApplicationFocus(); });
}
