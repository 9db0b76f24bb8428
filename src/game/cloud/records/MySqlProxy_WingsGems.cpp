// Wings, suit records and gems: one row per thing (tables `wing`, `bag_suits`, `user_gem`), kept
// in step with their lists of the game state.
#include <algorithm>

#include "db/Transaction.h"
#include "engine/Log.h"
#include "game/cloud/records/MySqlProxy.h"
#include "game/cloud/core/RowReads.h"
#include "game/cloud/core/UndoOnFailure.h"
#include "game/framework/NotiList.h"
#include "game/model/BagSuitVO.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Gem_VO.h"
#include "game/model/PetLvVO.h"
#include "game/model/ReadDb.h"
#include "game/model/SumSave.h"
#include "game/model/WingVO.h"

using Common::SumSave;
using MVC::NotiList;

// Inserts the wing and then reloads the whole list from the table. The list therefore holds new
// objects afterwards, and a pointer taken from it earlier no longer belongs to it.
void MySqlProxy::CrateWing(const std::shared_ptr<WingVO>& wing) {
    if (!wing) {
        engine::Log::Warning("创建翅膀 without a wing record: nothing is stored");
        return;
    }
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->InsertInto("wing", wing->SetMySqlInstaceString());
    ReadWing();
    CloseMySqlDB();
}

// Runs on the caller's open connection and does not close it. The list is emptied only after the
// query has returned.
void MySqlProxy::ReadWing() {
    mysqlReader = MysqlDb->Select("wing", "uid", Uid());
    SumSave::CrtAllWing.emplace();
    cloud::ReadRecords<WingVO>("wing", *mysqlReader, *SumSave::CrtAllWing);
}

// Stores a wing's new values and, if it has eaten another, removes that one. `Hit_Point_Backstab`
// carries the eaten wing's id here, and 0 means none.
void MySqlProxy::RefreshWing(const std::shared_ptr<WingVO>& wing) {
    if (!wing) {
        engine::Log::Warning("刷新翅膀属性 without a wing record: nothing is stored");
        return;
    }
    if (!OpenMySqlDB()) return;
    // The eater's new values and the eaten wing's removal land together or not at all.
    db::Transaction rows(*MysqlDb);
    if (!LoginHeld(*MysqlDb)) return;  // a second device signed in: nothing is written
    mysqlReader = MysqlDb->UpdateIntoMYSD("wing", wing->GetUpdateCharacter(), wing->SetUptadeString(), "id",
                                          std::to_string(wing->id), "uid", Uid());
    if (wing->Hit_Point_Backstab > 0) {
        // With wing 7 holding 12 in this field, row 7 is updated and row 12 deleted; below, entry
        // 12 leaves the list and entry 7 takes the new values. The uid in the condition limits the
        // deletion to the player's own wings.
        mysqlReader = MysqlDb->DeleteTitle("wing", {"id", "uid"}, {std::to_string(wing->Hit_Point_Backstab), Uid()});
    }
    rows.Commit();
    CloseMySqlDB();
    // The list follows the rows only now: a caller that sends a copy sees its change in the list
    // exactly when it was stored.
    if (SumSave::CrtAllWing) {
        auto& list = *SumSave::CrtAllWing;
        const int eaten = wing->Hit_Point_Backstab;
        if (eaten > 0) {
            list.erase(std::remove_if(list.begin(), list.end(), [eaten](const auto& w) { return w && w->id == eaten; }),
                       list.end());
        }
        // The caller may pass a copy, so the entry is found by id and takes only the hero id and
        // the attribute value. If the caller passed the entry itself, these assignments change
        // nothing.
        for (const auto& w : list) {
            if (!w || w->id != wing->id) continue;
            w->heroid = wing->heroid;
            w->attributevalue = wing->attributevalue;
            w->Hit_Point_Backstab = 0;
        }
    }
    wing->Hit_Point_Backstab = 0;  // the eaten row is gone: a later write of this wing deletes nothing
    // Sent last, so that listeners find the rows, the list and the cleared field already up to
    // date.
    SendNotification(NotiList::Refresh);
}

void MySqlProxy::InstaceBagSuit(const std::shared_ptr<Bag_Base_VO>& equip) {
    if (!equip) {
        engine::Log::Warning("获取初始化套装属性 without an equipment record: nothing is stored");
        return;
    }
    auto suit = std::make_shared<BagSuitVO>();
    suit->uid = Uid();
    // The suit record's hero id takes the uid of the piece of equipment. `SaleOnlyEquipSuite`
    // finds the rows to delete by that same uid, so the two must change together.
    suit->heroid = equip->uid;
    suit->type = equip->suitType;
    suit->value = equip->suitValue;
    suit->equiptype = equip->suitequiptype;
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->InsertInto("bag_suits", suit->FillMySqlite());
    SumSave::AllbagSuits.push_back(suit);
    CloseMySqlDB();
}

void MySqlProxy::SaleOnlyEquipSuite(const std::shared_ptr<Bag_Base_VO>& equip) {
    if (!equip) return;
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->Delete("bag_suits", {"herouid"}, {equip->uid});
    CloseMySqlDB();
}

void MySqlProxy::ReadBagSuits() {
    mysqlReader = MysqlDb->Select("bag_suits", "uid", Uid());
    SumSave::AllbagSuits.clear();
    cloud::ReadRecords<BagSuitVO>("bag_suits", *mysqlReader, SumSave::AllbagSuits);
}

// Stores new gems and adds them to the list, all or none. Null entries are skipped, and an empty
// input returns before the connection is opened.
void MySqlProxy::CrateGems(const std::vector<std::shared_ptr<Gem_VO>>& gems) {
    if (gems.empty()) return;
    if (!OpenMySqlDB()) return;
    cloud::UndoOnFailure undo;
    // Saved before the list may be created below, so that undoing also brings back the state of
    // having no list.
    undo.Save(SumSave::CrtGems);
    db::Transaction rows(*MysqlDb);
    if (!LoginHeld(*MysqlDb)) return;  // a second device signed in: nothing is written
    if (!SumSave::CrtGems) SumSave::CrtGems.emplace();
    for (const auto& gem : gems) {
        if (!gem) continue;
        mysqlReader = MysqlDb->InsertInto("user_gem", gem->FillMySqlite());
        SumSave::CrtGems->push_back(gem);
    }
    rows.Commit();
    // Only after the commit: from here on the rows are stored and the longer list has to stay.
    undo.Keep();
    CloseMySqlDB();
}

// Writes the gems as the caller has already changed them; the list itself is not touched. The
// refresh is sent even when the input is empty.
void MySqlProxy::RefreshGems(const std::vector<std::shared_ptr<Gem_VO>>& gems) {
    if (!OpenMySqlDB()) return;
    db::Transaction rows(*MysqlDb);
    if (!LoginHeld(*MysqlDb)) return;  // a second device signed in: nothing is written
    for (const auto& gem : gems) {
        if (!gem) continue;
        mysqlReader = MysqlDb->UpdateInto("user_gem", gem->GetUpdateCharacter(), gem->SetUptadeString(), "uid", gem->uid);
    }
    rows.Commit();
    CloseMySqlDB();
    SendNotification(NotiList::Refresh);
}

void MySqlProxy::SaleGemOnlyEquip(const std::shared_ptr<Gem_VO>& gem) {
    if (!gem) return;
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->Delete("user_gem", {"uid"}, {gem->uid});
    if (SumSave::CrtGems) {
        auto& list = *SumSave::CrtGems;
        // The list is searched by pointer, so the caller must pass the object taken from the list,
        // not a copy with the same uid.
        list.erase(std::remove(list.begin(), list.end(), gem), list.end());
    }
    CloseMySqlDB();
}

void MySqlProxy::ReadGems() {
    mysqlReader = MysqlDb->Select("user_gem", "useruid", Uid());
    SumSave::CrtGems.emplace();
    cloud::ReadRecords<Gem_VO>("user_gem", *mysqlReader, *SumSave::CrtGems);
}

void MySqlProxy::ReadPetUpLv() {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->Select("petuplv", "userid", Uid());
    // Read into a local list and moved over at the end, so the old upgrades stay available until
    // the new ones are complete.
    SumSave::List<PetLvVO> upgrades;
    cloud::ReadRecords<PetLvVO>("petuplv", *mysqlReader, upgrades);
    SumSave::crtPetUpLvList = std::move(upgrades);
    CloseMySqlDB();
}

// Updates the pet's row if there is one and inserts it otherwise, then does the same in the list:
// an entry with this uid is replaced by the given object, and an unknown pet is appended.
void MySqlProxy::PetUpLv(const std::shared_ptr<PetLvVO>& pet) {
    if (!pet) return;
    if (!OpenMySqlDB()) return;
    // The pet's own row only: its uid and the player's uid together find it.
    mysqlReader = MysqlDb->SelectWhere("petuplv", {"uid", "userid"}, {"=", "="}, {pet->uid, Uid()});
    if (mysqlReader->HasRows()) {
        mysqlReader = MysqlDb->UpdateIntoMYSD("petuplv", pet->GetUpdateCharacter(), pet->SetUptadeString(), "uid", pet->uid,
                                              "userid", Uid());
    } else {
        mysqlReader = MysqlDb->InsertInto("petuplv", pet->SetMySqlInstaceString());
    }
    // A pet may be upgraded before `ReadPetUpLv` has run; the list then starts with this pet
    // alone.
    if (!SumSave::crtPetUpLvList) SumSave::crtPetUpLvList.emplace();
    auto& list = *SumSave::crtPetUpLvList;
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p && p->uid == pet->uid; });
    if (found != list.end()) {
        *found = pet;
    } else {
        list.push_back(pet);
    }
    CloseMySqlDB();
}
