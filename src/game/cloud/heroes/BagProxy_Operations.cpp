// The bag operations: lock, sell, wear and take off, warehouse moves, and the worn-list writer.
// Every change is written back whole to its list row at once; the screens decide whether an
// action is allowed and the proxy carries it out. The rows an item leaves and enters are written in
// one transaction, and memory goes back to what it was when a write fails.
#include <algorithm>

#include "db/Transaction.h"
#include "engine/Log.h"
#include "game/cloud/heroes/BagProxy.h"
#include "game/framework/HeroHooks.h"
#include "game/cloud/core/UndoOnFailure.h"
#include "game/framework/NotiList.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"

using Common::SumSave;
using MVC::NotiList;

namespace {

constexpr int kListLimit = 999;
// The main menu's counter of worn equipment.
constexpr int kCurrencyEquip = 6;

// Items are found by identity: the record sent is the object held in the list.
template <class T>
bool RemoveRecord(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& record) {
    const auto at = std::find(list.begin(), list.end(), record);
    if (at == list.end()) return false;
    list.erase(at);
    return true;
}

void RemoveFromBag(const std::shared_ptr<Bag_Base_VO>& bag) {
    if (SumSave::CrtAllBag) RemoveRecord(*SumSave::CrtAllBag, bag);
}

bool Missing(const void* record, const char* operation) {
    if (record) return false;
    engine::Log::Warningf("{} without a record: nothing is changed", operation);
    return true;
}

} // namespace

void BagProxy::LoadedLists() {
    // A list that was never read is read before it is written: writing an unread list whole would
    // replace what the row holds with nothing.
    if (!SumSave::CrtAllBag) Read_Bag();
    if (!SumSave::CrtAllHouse) ReadEquipmentList("lao_house_equip", false, true);
}

// The worn list is stored one row per wearer (the row's `heroid`), which the reader already takes
// as each piece's hero: a single row for the whole list would give every worn piece one hero after
// the next sign-in. A wearer with nothing left keeps its row with the empty text.
void BagProxy::Refresh_hero_equip(const std::shared_ptr<Bag_Base_VO>& bag) {
    WriteWorn(bag);
    WornChanged();
}

void BagProxy::WornChanged() {
    SendNotification(NotiList::Refresh);
    framework::HeroHooks::UpdateCurrency(kCurrencyEquip);
}

void BagProxy::WriteWorn(const std::shared_ptr<Bag_Base_VO>& bag) {
    std::vector<std::string> wearers;
    for (const auto& piece : SumSave::CrtAllEquip) {
        if (piece && std::find(wearers.begin(), wearers.end(), piece->HeroUid) == wearers.end()) {
            wearers.push_back(piece->HeroUid);
        }
    }
    if (wearers.empty() && bag) wearers.push_back(bag->HeroUid);
    mysqlReader = MysqlDb->Select("lao_hero_equip", "userid", Uid());
    // Each wearer's stored text: a row that already holds what it would be given is not written.
    std::vector<std::string> rows;
    std::vector<std::string> stored;
    while (mysqlReader->Read()) {
        rows.push_back(mysqlReader->GetString("heroid"));
        stored.push_back(mysqlReader->GetValueText("value"));
    }
    mysqlReader.reset();
    auto holds = [&](const std::string& hero, const std::string& text) {
        bool any = false;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i] != hero) continue;
            if (stored[i] != text) return false;
            any = true;
        }
        return any;
    };
    for (const std::string& row : rows) {
        if (std::find(wearers.begin(), wearers.end(), row) != wearers.end()) continue;
        // A wearer with nothing left keeps only what did not read.
        const std::string cleared = WithUnreadable("", "lao_hero_equip", row);
        if (holds(row, cleared)) continue;
        mysqlReader = MysqlDb->UpdateIntoMYSD("lao_hero_equip", {"value"}, {cleared}, "userid", Uid(), "heroid", row);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i] == row) stored[i] = cleared;
        }
    }
    for (const std::string& hero : wearers) {
        SumSave::List<Bag_Base_VO> pieces;
        for (const auto& piece : SumSave::CrtAllEquip) {
            if (piece && piece->HeroUid == hero) pieces.push_back(piece);
        }
        const std::string text = WithUnreadable(Instance_Wirte(pieces, kListLimit), "lao_hero_equip", hero);
        if (holds(hero, text)) continue;
        if (std::find(rows.begin(), rows.end(), hero) != rows.end()) {
            mysqlReader = MysqlDb->UpdateIntoMYSD("lao_hero_equip", {"value"}, {text}, "userid", Uid(), "heroid", hero);
        } else {
            mysqlReader = MysqlDb->InsertInto("lao_hero_equip", {"0", Zone(), Uid(), hero, text});
        }
    }
}

void BagProxy::LockOnEquip(const std::shared_ptr<Bag_Base_VO>& bag) {
    if (Missing(bag.get(), "锁定物品")) return;
    cloud::UndoOnFailure undo;
    undo.Save(bag->overLap);
    bag->overLap = bag->overLap == 1 ? 0 : 1;
    if (!OpenMySqlDB()) return;
    WriteListHolding(bag);
    undo.Keep();
    CloseMySqlDB();
}

void BagProxy::SaleOnlyEquip(const std::shared_ptr<Bag_Base_VO>& bag) {
    if (Missing(bag.get(), "出售单个物品")) return;
    if (!OpenMySqlDB()) return;
    LoadedLists();
    {
        cloud::UndoOnFailure undo;
        undo.Save(*SumSave::CrtAllBag);
        RemoveFromBag(bag);
        Refresh_bag_equip(0);
        undo.Keep();
    }
    CloseMySqlDB();
    // Paid only once the piece has left the stored bag.
    if (bag->Shape <= 4 && bag->quality >= 7 && SumSave::UserBase) {
        SendNotification(NotiList::MilitaryExploits, 5);
    }
    SendNotification(NotiList::Add_Money, Common::CrateStditems::GetMoeny(*bag));
    if (bag->Shape >= 5 && bag->quality >= 7) SendNotification(NotiList::silverCoin, 1);
}

void BagProxy::SaleEquip(const std::vector<std::shared_ptr<Bag_Base_VO>>& delets) {
    if (!OpenMySqlDB()) return;
    LoadedLists();
    cloud::UndoOnFailure undo;
    undo.Save(*SumSave::CrtAllBag);
    for (const auto& piece : delets) RemoveFromBag(piece);
    Refresh_bag_equip(0);
    undo.Keep();
    CloseMySqlDB();
}

void BagProxy::SaleOnlyConsume(const std::shared_ptr<Bag_Consumables_VO>& bag) {
    if (Missing(bag.get(), "出售单个材料")) return;
    if (!SumSave::CrtAllConsumables) SumSave::CrtAllConsumables.emplace();
    cloud::UndoOnFailure undo;
    undo.Save(*SumSave::CrtAllConsumables);
    RemoveRecord(*SumSave::CrtAllConsumables, bag);
    Refresh_bag_Consumables(bag->name + " " + std::to_string(bag->number));
    undo.Keep();
}

void BagProxy::OnEquip(const std::shared_ptr<Bag_Base_VO>& bag) {
    if (Missing(bag.get(), "穿上装备")) return;
    if (!OpenMySqlDB()) return;
    LoadedLists();
    auto& bagList = *SumSave::CrtAllBag;
    cloud::UndoOnFailure undo;
    undo.Save(bagList).Save(SumSave::CrtAllEquip).Save(bag->HeroUid);
    // Only a piece that lies in the bag can be worn; anything else would put it in two lists.
    if (!RemoveRecord(bagList, bag)) {
        engine::Log::Warningf("穿上装备: {} is not in the bag; nothing is changed", bag->Name);
        return;
    }
    // The sender may name the wearer; a piece still marked as the account's goes to the only hero.
    if (bag->HeroUid.empty() || bag->HeroUid == Uid()) {
        if (!SumSave::CrtAllHero || SumSave::CrtAllHero->size() != 1 || !SumSave::CrtAllHero->front()) {
            engine::Log::Warningf("穿上装备: no single hero to wear {}; nothing is changed", bag->Name);
            return;
        }
        bag->HeroUid = SumSave::CrtAllHero->front()->HeroID;
    }
    auto& worn = SumSave::CrtAllEquip;
    // Places are per hero: only what this hero wears of the same kind can make room.
    std::vector<std::shared_ptr<Bag_Base_VO>> sameKind;
    for (const auto& piece : worn) {
        if (piece && piece != bag && piece->StdMode == bag->StdMode && piece->HeroUid == bag->HeroUid) {
            sameKind.push_back(piece);
        }
    }
    const bool twoPlaces = bag->StdMode == "Pants" || bag->StdMode == "Ring";
    std::shared_ptr<Bag_Base_VO> displaced;
    if (twoPlaces ? sameKind.size() == 2 : !sameKind.empty()) displaced = sameKind.front();
    if (displaced) {
        undo.Save(displaced->HeroUid);
        displaced->HeroUid = Uid();
        RemoveRecord(worn, displaced);
        bagList.push_back(displaced);
    }
    worn.push_back(bag);
    {
        db::Transaction both(*MysqlDb);
        if (!LoginHeld(*MysqlDb)) return;
        Refresh_bag_equip(0);
        WriteWorn(bag);
        both.Commit();
    }
    undo.Keep();
    WornChanged();
    CloseMySqlDB();
}

void BagProxy::TakeEquip(const std::shared_ptr<Bag_Base_VO>& bag) {
    if (Missing(bag.get(), "脱下装备")) return;
    if (!OpenMySqlDB()) return;
    LoadedLists();
    cloud::UndoOnFailure undo;
    undo.Save(SumSave::CrtAllEquip).Save(*SumSave::CrtAllBag).Save(bag->HeroUid);
    if (!RemoveRecord(SumSave::CrtAllEquip, bag)) {
        engine::Log::Warningf("脱下装备: {} is not worn; nothing is changed", bag->Name);
        return;
    }
    {
        db::Transaction both(*MysqlDb);
        if (!LoginHeld(*MysqlDb)) return;
        WriteWorn(bag);
        bag->HeroUid = Uid();
        SumSave::CrtAllBag->push_back(bag);
        Refresh_bag_equip(0);
        both.Commit();
    }
    undo.Keep();
    WornChanged();
    CloseMySqlDB();
}

void BagProxy::RefreshEquip(const std::shared_ptr<Bag_Base_VO>& bag) {
    if (Missing(bag.get(), "刷新装备")) return;
    if (bag->StdMode.empty()) Machining(*bag);
    if (!OpenMySqlDB()) return;
    WriteListHolding(bag);
    CloseMySqlDB();
}

// The list that holds the record (found by identity, not by its hero: a stored piece carries the
// account as its hero in the bag and in the warehouse alike) is written whole; a worn piece
// rewrites the worn rows and tells the screens.
void BagProxy::WriteListHolding(const std::shared_ptr<Bag_Base_VO>& bag) {
    LoadedLists();
    const auto holds = [&bag](const SumSave::List<Bag_Base_VO>& list) {
        return std::find(list.begin(), list.end(), bag) != list.end();
    };
    if (holds(SumSave::CrtAllEquip)) {
        WriteWorn(bag);
        WornChanged();
    } else if (holds(*SumSave::CrtAllHouse)) {
        Refresh_House_equip(0);
    } else if (holds(*SumSave::CrtAllBag)) {
        Refresh_bag_equip(0);
    } else {
        engine::Log::Warningf("{} lies in no list: nothing is written", bag->Name);
    }
}

void BagProxy::EquipUseHouse(const std::shared_ptr<Bag_Base_VO>& bag) {
    if (Missing(bag.get(), "取出仓库")) return;
    MoveEquip(bag, false);
}

void BagProxy::EquipWareHouse(const std::shared_ptr<Bag_Base_VO>& bag) {
    if (Missing(bag.get(), "存入仓库")) return;
    MoveEquip(bag, true);
}

// A move between bag and warehouse: the row the piece leaves is written first, then the row it
// enters, each with its step marker (taking out 1 then 2, storing 3 then 4).
void BagProxy::MoveEquip(const std::shared_ptr<Bag_Base_VO>& bag, bool intoHouse) {
    if (SumSave::HouseIndex != 0) return;
    if (!OpenMySqlDB()) return;
    LoadedLists();
    auto& from = intoHouse ? *SumSave::CrtAllBag : *SumSave::CrtAllHouse;
    auto& to = intoHouse ? *SumSave::CrtAllHouse : *SumSave::CrtAllBag;
    cloud::UndoOnFailure undo;
    undo.Save(from).Save(to).Save(SumSave::HouseIndex).Save(bag->Appraisal);
    // A piece that is not in the list it should leave moves nowhere: appending it to the other
    // list would store it twice.
    if (!RemoveRecord(from, bag)) {
        engine::Log::Warningf("{}: {} is not in the {}; nothing is changed", intoHouse ? "存入仓库" : "取出仓库",
                              bag->Name, intoHouse ? "bag" : "warehouse");
        return;
    }
    bag->Appraisal = intoHouse ? 1 : 0;
    {
        db::Transaction both(*MysqlDb);
        if (!LoginHeld(*MysqlDb)) return;
        if (intoHouse) {
            Refresh_bag_equip(3);
            to.push_back(bag);
            Refresh_House_equip(4);
        } else {
            Refresh_House_equip(1);
            to.push_back(bag);
            Refresh_bag_equip(2);
        }
        both.Commit();
    }
    undo.Keep();
    CloseMySqlDB();
}
