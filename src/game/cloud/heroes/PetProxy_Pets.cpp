// The battle pets: their `UserPet` rows, the in-memory list and the battle records that the battle
// screens create the fighting pets from.
#include <algorithm>

#include "db/Transaction.h"
#include "engine/Log.h"
#include "game/cloud/heroes/PetProxy.h"
#include "game/cloud/core/RowReads.h"
#include "game/cloud/core/UndoOnFailure.h"
#include "game/model/PetKinds.h"
#include "game/model/PetLvVO.h"
#include "game/model/ReadDb.h"
#include "game/model/SumSave.h"
#include "game/model/UserPetVO.h"
#include "game/model/ValueText.h"
#include "game/model/crtMaxHeroVO.h"

using Common::SumSave;

namespace {

// Counts records made, not list entries looked at: UpdateCrtMax skips null entries without using
// up a place.
constexpr std::size_t kMaxBattlePets = 4;

std::string PetListName(int type) { return Common::PetKinds::Name(type); }

// Creates an empty list when there is none, so callers can loop over it or append without a check.
SumSave::List<UserPetVO>& Pets() {
    if (!SumSave::CrtAllPet) SumSave::CrtAllPet.emplace();
    return *SumSave::CrtAllPet;
}

} // namespace

void PetProxy::ReadPet() {
    if (!OpenDB()) return;
    // The pets stored by earlier runs; without this read they were only there after an archive
    // download, and a new pet would have been the only one shown.
    reader = db->Select("UserPet", "useuid", Uid());
    // Filled locally and moved in afterwards, so an exception during the read leaves the previous
    // list in place.
    SumSave::List<UserPetVO> pets;
    cloud::ReadRecords<UserPetVO>("UserPet", *reader, pets);
    SumSave::CrtAllPet = std::move(pets);
    // Must be in memory before UpdateCrtMax runs, because ObtainMaxHP adds these rows to the
    // stats.
    if (!SumSave::crtPetUpLvList) {
        reader = db->Select("petuplv", "userid", Uid());
        SumSave::List<PetLvVO> upgrades;
        cloud::ReadRecords<PetLvVO>("petuplv", *reader, upgrades);
        SumSave::crtPetUpLvList = std::move(upgrades);
    }
    CloseDB();
    UpdateCrtMax();
}

void PetProxy::CratePet(const std::shared_ptr<UserPetVO>& pet) {
    if (!pet) {
        engine::Log::Warning("创建宠物 without a pet record: nothing is created");
        return;
    }
    if (!OpenDB()) return;
    reader = db->InsertInto("UserPet", model::ValueList("0", Uid(), pet->uid, pet->IsSelect, pet->Lv, pet->type,
                                                        pet->Name, pet->Exp, pet->SkillLv, pet->Advanced));
    CloseDB();
    // Appended only after the insert has returned; the list shares the caller's object rather than
    // copying it.
    Pets().push_back(pet);
    UpdateCrtMax();
}

// Needs the database already open. Only these three columns are written, so a change to another
// field, such as Exp, is not stored here.
void PetProxy::WritePet(const UserPetVO& pet) {
    reader = db->UpdateInto("UserPet", {"IsSelect", "Lv", "SkillLv"},
                            model::ValueList(pet.IsSelect, pet.Lv, pet.SkillLv), "uid", pet.uid);
}

// The caller sets IsSelect on the pet beforehand, as this method only stores it. Pets are compared
// by pointer, so the argument must be the very object held in the list.
void PetProxy::GoBattlePet(const std::shared_ptr<UserPetVO>& pet) {
    if (!pet) {
        engine::Log::Warning("上阵宠物 without a pet record: nothing changes");
        return;
    }
    if (!OpenDB()) return;
    // The pets stood down and the one sent land together; memory follows the stored rows.
    cloud::UndoOnFailure undo;
    db::Transaction rows(*db);
    for (const auto& other : Pets()) {
        if (!other || other == pet || other->IsSelect != 1) continue;
        // Saved before the assignment below overwrites the old mark.
        undo.Save(other->IsSelect);
        other->IsSelect = 0;
        WritePet(*other);
    }
    WritePet(*pet);
    rows.Commit();
    // Comes after Commit, so that an exception from any write or from the commit leaves before the
    // new marks are accepted.
    undo.Keep();
    CloseDB();
    UpdateCrtMax();
}

void PetProxy::RefreshPet() { UpdateCrtMax(); }

// A null pet skips the write but still rebuilds the records; a failed open leaves the records as
// they were.
void PetProxy::RefreshPet(const std::shared_ptr<UserPetVO>& pet) {
    if (pet) {
        if (!OpenDB()) return;
        WritePet(*pet);
        CloseDB();
    }
    UpdateCrtMax();
}

void PetProxy::UpdateCrtMax() {
    SumSave::CrtAllPetMaxs.emplace();
    for (const auto& pet : Pets()) {
        if (SumSave::CrtAllPetMaxs->size() >= kMaxBattlePets) break;
        if (!pet) continue;
        auto record = std::make_shared<crtMaxHeroVO>();
        record->uid = pet->uid;
        // A pet of type 3 gets 3 while in battle and 0 otherwise.
        record->PetPos = pet->IsSelect == 1 ? pet->type : 0;
        record->Name = PetListName(pet->type);
        ObtainMaxHP(*record, *pet);
        SumSave::CrtAllPetMaxs->push_back(record);
    }
}

// Expects a fresh record, since the upgrades are added with += and HPHeal is never reset first.
// Above level 15 it fills nothing, and the record keeps only what UpdateCrtMax set.
void PetProxy::ObtainMaxHP(crtMaxHeroVO& r, const UserPetVO& pet) {
    const int L = pet.Lv;
    if (L > 15) return;
    // Growth per level is 1, then 6, then 16: level 4 gives 4, level 5 gives 5, level 9 gives 29,
    // level 10 gives 85 and level 15 gives 165.
    const int a = L < 5 ? L : L <= 9 ? 6 * L - 25 : 16 * L - 75;
    r.Lv = L;
    r.CritRate = 40;
    r.CritDamage = 300;
    r.monsterTypes = MonsterTypes::Pet;
    r.Hit = 60;
    switch (pet.type) {
    case 1:  // 九尾狐
        r.Type = 2;
        r.MaxHP = 30 * a + 800;
        r.Damage = 3 * a + 60;
        r.DamageMin = 2 * a + 40;
        r.MagicDefMin = a + 40;
        r.MagicDef = 2 * a + 60;
        r.AttackSpeed = 180;
        r.move_speed = 200;
        r.attack_range = 700;
        break;
    case 2:  // 白虎
        r.Type = 1;
        r.MaxHP = 10 * a + 500;
        r.Damage = 5 * a + 60;
        r.DamageMin = 3 * a + 40;
        r.DefMin = a + 20;
        r.Def = a + 40;
        r.AttackSpeed = 120;
        r.move_speed = 300;
        r.attack_range = 300;
        break;
    case 3:  // 青龙
        r.Type = 2;
        r.MaxHP = 10 * a + 500;
        r.Damage = 5 * a + 60;
        r.DamageMin = 3 * a + 40;
        r.MagicDefMin = a + 20;
        r.MagicDef = a + 40;
        r.AttackSpeed = 180;
        r.move_speed = 200;
        r.attack_range = 300;
        break;
    case 4:  // 玄武
        r.Type = 1;
        r.MaxHP = 50 * a + 1000;
        r.Damage = 2 * a + 40;
        r.DamageMin = a + 20;
        r.DefMin = 2 * a + 60;
        r.Def = 3 * a + 100;
        r.MagicDefMin = 2 * a + 60;
        r.MagicDef = 3 * a + 100;
        r.AttackSpeed = 180;
        r.move_speed = 200;
        r.attack_range = 300;
        break;
    default:
        break;
    }
    // Every row with the pet's uid counts, so several rows add up. They go in before the
    // multipliers below: one point of hp ends as 50 MaxHP and one of damage as 2, while healHp
    // stays as it is.
    if (SumSave::crtPetUpLvList) {
        for (const auto& up : *SumSave::crtPetUpLvList) {
            if (!up || up->uid != pet.uid) continue;
            r.MaxHP += 10LL * up->hp;
            r.HPHeal += up->healHp;
            r.Def += up->def;
            r.MagicDef += up->magicdef;
            r.Damage += up->damage;
        }
    }
    // Type 1 at level 10 without upgrades has 30 * 85 + 800 = 3350 MaxHP, which becomes 16750
    // here.
    r.MaxHP *= 5;
    r.Damage *= 2;
    r.DamageMin *= 2;
    r.DefMin *= 2;
    r.Def *= 2;
    r.MagicDefMin *= 2;
    r.MagicDef *= 2;
    r.ProfessionalMedalLv = pet.SkillLv;
}
