// Soul rings in the bag and on the heroes, the class change and the battle formation.
#include <algorithm>
#include <memory>
#include <string>

#include "db/Transaction.h"
#include "engine/Log.h"
#include "game/framework/HeroHooks.h"
#include "game/cloud/heroes/HeroProxy.h"
#include "game/cloud/core/UndoOnFailure.h"
#include "game/framework/NotiList.h"
#include "game/heroes/rules/GoToBattleRules.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/ReadDb.h"
#include "game/model/SumSave.h"

using Common::SumSave;
using MVC::NotiList;

namespace {

using Rings = Common::SumSave::List<Animal_Ring_VO>;

// Erases each entry with this uid and keeps null entries. The loops below pass a uid that lives
// inside a ring, so they walk a copied list that keeps the ring alive while its entry is erased.
void RemoveRing(std::optional<Rings>& rings, const std::string& ringUid) {
    if (!rings) return;
    std::erase_if(*rings, [&](const auto& r) { return r && r->uid == ringUid; });
}

} // namespace

void HeroProxy::ReadBagAnimalRing() {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->Select("Bag_Animal_Ring", "useuid", Uid());
    // Emptied only once the connection is open, so a failed open keeps the previous list. A player
    // without bag rows gets an empty list, not a missing one.
    SumSave::BagAnimalRings.emplace();
    while (mysqlReader->Read()) {
        auto ring = std::make_shared<Animal_Ring_VO>();
        ReadDb::Read(*mysqlReader, *ring);
        SumSave::BagAnimalRings->push_back(ring);
    }
    CloseMySqlDB();
}

void HeroProxy::ReadAnimalRing() {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->Select("Hero_Animal_Ring", "useuid", Uid());
    SumSave::CrtAllAnimalRings.emplace();
    // Every worn row comes back worn, whatever its age: a ring left out of the list would still
    // hold its row and show neither on the hero nor in the bag.
    while (mysqlReader->Read()) {
        auto ring = std::make_shared<Animal_Ring_VO>();
        ReadDb::Read(*mysqlReader, *ring);
        SumSave::CrtAllAnimalRings->push_back(ring);
    }
    CloseMySqlDB();
    // Called after the list is complete, since the worn rings were replaced above.
    framework::HeroHooks::ZodiacReferences();
}

// The row is inserted first and the ring joins the bag list afterwards; without a connection
// neither happens.
void HeroProxy::CrateAnimalRingsSetting(const std::shared_ptr<Animal_Ring_VO>& ring) {
    if (!ring) return;
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->InsertInto("Bag_Animal_Ring", ring->SetInstaceString());
    CloseMySqlDB();
    if (!SumSave::BagAnimalRings) SumSave::BagAnimalRings.emplace();
    SumSave::BagAnimalRings->push_back(ring);
}

void HeroProxy::DeleteAnimalRingsSetting(const std::vector<std::shared_ptr<Animal_Ring_VO>>* rings) {
    if (!rings || rings->empty()) return;
    if (!OpenMySqlDB()) return;
    // The body may be the bag list itself: walk a copy while the bag list shrinks.
    const auto doomed = *rings;
    cloud::UndoOnFailure undo;
    undo.Save(SumSave::BagAnimalRings);
    // Declared after undo, so on an early return the transaction is destroyed first and the saved
    // bag list is dealt with after it.
    db::Transaction rows(*MysqlDb);
    if (!LoginHeld(*MysqlDb)) return;  // a second device signed in: nothing is written
    for (const auto& ring : doomed) {
        if (!ring) continue;
        mysqlReader = MysqlDb->Delete("Bag_Animal_Ring", {"uid"}, {ring->uid});
        RemoveRing(SumSave::BagAnimalRings, ring->uid);
    }
    rows.Commit();
    // Keep follows Commit: the shortened bag list may stand only once the deletions are stored.
    undo.Keep();
    CloseMySqlDB();
}

void HeroProxy::RefreshAnimalRings(const std::shared_ptr<Animal_Ring_VO>& ring) {
    if (!ring) return;
    // A bag ring carries the player's uid as HeroID, a worn ring the id of its hero. That field
    // alone picks the table, so it must already match where the row lies.
    const bool inBag = ring->HeroID == Uid();
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->UpdateInto(inBag ? "Bag_Animal_Ring" : "Hero_Animal_Ring", ring->GetUpdateCharacter(),
                                      ring->SetUptadeString(), "uid", ring->uid);
    CloseMySqlDB();
    // A bag ring is no part of the worn list, so the battle record needs no rebuild.
    if (inBag) return;
    framework::HeroHooks::ZodiacReferences();
    UpdateCrtMaxHero();
    SendNotification(NotiList::RefreshSkillMax);
}

// Moves a ring onto a hero and sends the ring in that place back to the bag. The caller sets
// HeroID and Pos on the ring beforehand, as they name the target place and are compared with those
// of the worn rings.
void HeroProxy::OnEquipAnimal(const std::shared_ptr<Animal_Ring_VO>& ring) {
    if (!ring) return;
    if (!OpenMySqlDB()) return;
    const std::string uid = Uid();
    // The worn and bag rows of every ring that moves land together; memory follows them.
    cloud::UndoOnFailure undo;
    undo.Save(SumSave::BagAnimalRings).Save(SumSave::CrtAllAnimalRings);
    db::Transaction rows(*MysqlDb);
    if (!LoginHeld(*MysqlDb)) return;  // a second device signed in: nothing is written
    // Must exist before the loop below, which pushes displaced rings into it.
    if (!SumSave::BagAnimalRings) SumSave::BagAnimalRings.emplace();
    if (SumSave::CrtAllAnimalRings) {
        // A ring that is already worn moves: its old worn row goes, so it is never worn twice.
        const auto worn = *SumSave::CrtAllAnimalRings;
        for (const auto& other : worn) {
            if (!other || other->uid != ring->uid) continue;
            mysqlReader = MysqlDb->Delete("Hero_Animal_Ring", {"uid"}, {other->uid});
            RemoveRing(SumSave::CrtAllAnimalRings, other->uid);
        }
        // Copied after the ring's own worn entry is gone, so a ring put on again in the same place
        // is not taken for its own occupant and sent to the bag.
        const auto occupants = *SumSave::CrtAllAnimalRings;
        for (const auto& other : occupants) {
            if (!other || other->HeroID != ring->HeroID || other->Pos != ring->Pos) continue;
            // Both fields are saved before they change, because the saved lists hold pointers to
            // the same ring and would not bring back its old place.
            undo.Save(other->Pos).Save(other->HeroID);
            other->Pos = 0;
            // The player's uid as HeroID marks a bag ring, the same mark RefreshAnimalRings tests.
            // It is set before SetInstaceString supplies the bag row.
            other->HeroID = uid;
            mysqlReader = MysqlDb->Delete("Hero_Animal_Ring", {"uid"}, {other->uid});
            SumSave::BagAnimalRings->push_back(other);
            mysqlReader = MysqlDb->InsertInto("Bag_Animal_Ring", other->SetInstaceString());
            RemoveRing(SumSave::CrtAllAnimalRings, other->uid);
        }
    }
    mysqlReader = MysqlDb->InsertInto("Hero_Animal_Ring", ring->SetInstaceString());
    RemoveRing(SumSave::BagAnimalRings, ring->uid);
    mysqlReader = MysqlDb->Delete("Bag_Animal_Ring", {"uid"}, {ring->uid});
    if (!SumSave::CrtAllAnimalRings) SumSave::CrtAllAnimalRings.emplace();
    SumSave::CrtAllAnimalRings->push_back(ring);
    rows.Commit();
    undo.Keep();
    CloseMySqlDB();

    framework::HeroHooks::ZodiacReferences();
    // Runs after the connection is closed because the rebuild may call Read_User_Ranks, which
    // opens and closes it itself.
    UpdateCrtMaxHero();
    SendNotification(NotiList::RefreshSkillMax);
    framework::HeroHooks::GuideCheckAnimalRings();
}

// The new class must already be in hero->Type. The hero's skill rows are deleted with the change,
// and Read_Skill is sent only after that.
void HeroProxy::Transfer(const std::shared_ptr<HeroVO>& hero) {
    if (!hero) return;
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->UpdateInto("user_base_hero", {"Type"}, {std::to_string(hero->Type)}, "HeroId", hero->HeroID);
    mysqlReader = MysqlDb->Delete("Hero_Skill", {"HeroUid"}, {hero->HeroID});
    CloseMySqlDB();
    SendNotification(NotiList::Read_Skill);
    SendNotification(NotiList::Refresh);
}

void HeroProxy::SelectPos(const std::shared_ptr<HeroVO>& hero) {
    if (!hero) return;
    // The flag changes once its row is written: a refused write leaves the hero where it was.
    const int next = hero->SelectPos == 0 ? 1 : 0;
    if (OpenMySqlDB()) {
        mysqlReader = MysqlDb->UpdateInto("user_base_hero", {"SelectPos"}, {std::to_string(next)}, "HeroID",
                                          hero->HeroID);
        CloseMySqlDB();
    }
    // Also reached when no connection could be opened; the formation then changes in memory only.
    hero->SelectPos = next;
    UpdateCrtMaxHero();
}

// The request only carries a hero id and the wanted slot. Assign turns them into a list of
// changes, which are matched to the heroes by id, so the request need not be an object of the hero
// list.
void HeroProxy::SetBattleSlot(const std::shared_ptr<HeroVO>& request) {
    if (!request || !SumSave::CrtAllHero) return;
    const auto changes = heroes::rules::GoToBattleRules::Assign(*SumSave::CrtAllHero, request->HeroID, request->SelectPos);
    if (changes.empty()) {
        engine::Log::Infof("更换战斗位: hero {} slot {} changes nothing", request->HeroID, request->SelectPos);
        return;
    }
    if (!OpenMySqlDB()) return;
    {
        // The enclosing block ends the transaction object before CloseMySqlDB runs.
        db::Transaction rows(*MysqlDb);
        if (!LoginHeld(*MysqlDb)) return;
        for (const auto& change : changes) {
            mysqlReader = MysqlDb->UpdateInto("user_base_hero", {"SelectPos"}, {std::to_string(change.slot)}, "HeroID",
                                              change.heroId);
        }
        rows.Commit();
    }
    CloseMySqlDB();
    // Memory follows only after the commit, so unlike SelectPos, a missing connection or a lost
    // login leaves every slot as it was.
    for (const auto& change : changes) {
        for (const auto& hero : *SumSave::CrtAllHero) {
            if (hero && hero->HeroID == change.heroId) hero->SelectPos = change.slot;
        }
    }
    UpdateCrtMaxHero();
}
