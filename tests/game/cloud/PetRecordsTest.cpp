// The battle pets: their `UserPet` rows, the pet read at the main-screen entry, and the battle
// values worked out from the pet's level, kind and upgrade rows.
#include <string>
#include <vector>

#include "game/model/PetLvVO.h"
#include "game/model/UserPetVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "CloudTestSupport.h"

namespace {

using namespace cloudtest;
using Common::SumSave;
using MVC::NotiList;

// Checks how a pet's battle record is worked out and kept in step with its rows.
// `PetProxy::ObtainMaxHP` is first called directly on pets built here, without a database. The
// `PetRecords` tests then go through notifications: `CratePet` stores a pet and adds its record,
// `GoBattlePet` moves the selection, and `Read_Pet` rebuilds pets and records from the rows once
// memory has been emptied. `CrtAllPet` and `CrtAllPetMaxs` are matched by index, which holds here
// because the one pet without a record is created last.
std::shared_ptr<UserPetVO> Pet(int type, int lv, int isSelect = 0, int skillLv = 1) {
    auto pet = std::make_shared<UserPetVO>();
    pet->type = type;
    pet->Lv = lv;
    pet->IsSelect = isSelect;
    pet->SkillLv = skillLv;
    return pet;
}

class PetRecords : public CloudTest {
protected:
    // Has to come first in a test: `uid` is empty until the zone has been entered, and the queries
    // on the player's rows depend on it.
    void SignIn() {
        Bootstrap();
        EnterZone(FreshTapid());
        uid = SumSave::AccountUid();
    }
    std::string uid;
};

TEST(PetBattleValues, FromLevelAndKind) {
    struct Case {
        int type, lv;
        std::int64_t maxHP;
        // `damage` is the upper value and stands before its minimum, whereas both defences list
        // the minimum first. Swapping two numbers in a row still compiles.
        int damage, damageMin, defMin, def, mdefMin, mdef, speed, move, range, typeOut;
    };
    // a = L below 5, 6L - 25 from 5 to 9, 16L - 75 from 10 to 15; then HP x5, the rest x2.
    const Case cases[] = {
        {1, 1, 4150, 126, 84, 0, 0, 82, 124, 180, 200, 700, 2},         // a 1
        {1, 9, (30 * 29 + 800) * 5, (3 * 29 + 60) * 2, (2 * 29 + 40) * 2, 0, 0, 69 * 2, 118 * 2, 180, 200, 700, 2},
        {2, 4, 540 * 5, 80 * 2, 52 * 2, 24 * 2, 44 * 2, 0, 0, 120, 300, 300, 1},   // a 4
        {2, 5, 550 * 5, 85 * 2, 55 * 2, 25 * 2, 45 * 2, 0, 0, 120, 300, 300, 1},   // a 5
        {3, 10, 1350 * 5, 485 * 2, 295 * 2, 0, 0, 105 * 2, 125 * 2, 180, 200, 300, 2},  // a 85
        {4, 10, 26250, 210 * 2, 105 * 2, 460, 710, 460, 710, 180, 200, 300, 1},
        {4, 15, (50 * 165 + 1000) * 5, 370 * 2, 185 * 2, 390 * 2, 595 * 2, 390 * 2, 595 * 2, 180, 200, 300, 1},
    };
    // Worked through for kind 1 at level 9: a is 6 x 9 - 25 = 29, so HP is (30 x 29 + 800) x 5 =
    // 8350 and damage (3 x 29 + 60) x 2 = 294. The levels 4, 5, 9, 10 and 15 sit at the edges of
    // the three ranges of the curve.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.type << " level " << c.lv);
        crtMaxHeroVO r;
        PetProxy::ObtainMaxHP(r, *Pet(c.type, c.lv, 0, 4));
        EXPECT_EQ(r.MaxHP, c.maxHP);
        EXPECT_EQ(r.Damage, c.damage);
        EXPECT_EQ(r.DamageMin, c.damageMin);
        EXPECT_EQ(r.DefMin, c.defMin);
        EXPECT_EQ(r.Def, c.def);
        EXPECT_EQ(r.MagicDefMin, c.mdefMin);
        EXPECT_EQ(r.MagicDef, c.mdef);
        EXPECT_EQ(r.AttackSpeed, c.speed);
        EXPECT_EQ(r.move_speed, c.move);
        EXPECT_EQ(r.attack_range, c.range);
        EXPECT_EQ(r.Type, c.typeOut);
        EXPECT_EQ(r.Lv, c.lv);
        // The same for each kind and level in the table, unlike the values above.
        EXPECT_EQ(r.CritRate, 40);
        EXPECT_EQ(r.CritDamage, 300);
        EXPECT_EQ(r.Hit, 60);
        EXPECT_EQ(r.monsterTypes, MonsterTypes::Pet);
        // This is the skill level 4 handed to `Pet` above, not a value of the curve.
        EXPECT_EQ(r.ProfessionalMedalLv, 4);
    }
}

TEST(PetBattleValues, UpgradesAndLevelsOutsideTheCurve) {
    // The upgrade list is shared state and this test has no fixture to clear it, so it resets
    // before and after; rows left behind could change the values of later tests.
    Common::SumSave::ResetForTests();
    auto pet = Pet(1, 1);
    auto up = std::make_shared<PetLvVO>();
    up->uid = pet->uid;
    up->hp = 10;
    up->def = 3;
    up->magicdef = 4;
    up->damage = 5;
    up->healHp = 6;
    auto other = std::make_shared<PetLvVO>();
    // Upgrades are matched by the pet's `uid`. If this row were counted too, HP would be 50000
    // higher.
    other->uid = "another pet";
    other->hp = 1000;
    SumSave::crtPetUpLvList.emplace();
    SumSave::crtPetUpLvList->push_back(up);
    SumSave::crtPetUpLvList->push_back(other);
    crtMaxHeroVO r;
    PetProxy::ObtainMaxHP(r, *pet);
    // An HP upgrade point is worth 10 before the factor 5, so 10 points add 500; a defence or
    // damage point is worth 1 before the factor 2.
    EXPECT_EQ(r.MaxHP, 4150 + 500);
    EXPECT_EQ(r.HPHeal, 6);  // not doubled
    EXPECT_EQ(r.Def, 6);
    EXPECT_EQ(r.MagicDef, 124 + 8);
    EXPECT_EQ(r.Damage, 126 + 10);
    Common::SumSave::ResetForTests();

    crtMaxHeroVO high;
    // Level 16 is past the end of the curve, and the record keeps even its level at 0.
    PetProxy::ObtainMaxHP(high, *Pet(4, 16));
    EXPECT_EQ(high.MaxHP, 0);
    EXPECT_EQ(high.Lv, 0);
    crtMaxHeroVO unknown;
    // An unknown kind at a valid level gets the fixed values such as `Hit`, but no HP.
    PetProxy::ObtainMaxHP(unknown, *Pet(7, 3));
    EXPECT_EQ(unknown.MaxHP, 0);
    EXPECT_EQ(unknown.Hit, 60);
}

TEST_F(PetRecords, CreatedPetsAreStoredReadBackAndGetRecords) {
    SignIn();
    // Kind 9 is stored like the others but has no battle record, so the pet list is one longer
    // than the record list.
    for (int type : {1, 2, 3, 4, 9}) Send(NotiList::CratePet, Pet(type, 1));
    ASSERT_EQ(SumSave::CrtAllPet->size(), 5u);
    ASSERT_EQ(SumSave::CrtAllPetMaxs->size(), 4u);  // the fifth gets none
    EXPECT_EQ((*SumSave::CrtAllPetMaxs)[0]->Name, "九尾狐");
    EXPECT_EQ((*SumSave::CrtAllPetMaxs)[3]->Name, "玄武");
    EXPECT_EQ((*SumSave::CrtAllPetMaxs)[1]->PetPos, 0);  // not in battle
    const auto rows = Query("SELECT * FROM `UserPet` WHERE `useuid` = ? ORDER BY `id`", {uid});
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1].at("uid"), (*SumSave::CrtAllPet)[1]->uid);
    EXPECT_EQ(rows[1].at("type"), "2");

    // "上阵宠物": the marked pet is the only one in battle, stored and in the records.
    (*SumSave::CrtAllPet)[0]->IsSelect = 1;
    // The caller marks the pet before sending. The second send must clear the first pet's mark by
    // itself, as the test never sets it back to 0.
    Send(NotiList::GoBattlePet, (*SumSave::CrtAllPet)[0]);
    (*SumSave::CrtAllPet)[3]->IsSelect = 1;
    Send(NotiList::GoBattlePet, (*SumSave::CrtAllPet)[3]);
    const auto selected = Query("SELECT `type`, `IsSelect` FROM `UserPet` WHERE `useuid` = ? ORDER BY `id`", {uid});
    EXPECT_EQ(selected[0].at("IsSelect"), "0");
    EXPECT_EQ(selected[3].at("IsSelect"), "1");
    EXPECT_EQ((*SumSave::CrtAllPetMaxs)[3]->PetPos, 4);
    EXPECT_EQ((*SumSave::CrtAllPetMaxs)[0]->PetPos, 0);

    // A restart: the main-screen entry's "读取宠物数据" brings the pets back.
    SumSave::CrtAllPet.reset();
    SumSave::CrtAllPetMaxs.reset();
    // Both lists are rebuilt from `UserPet` alone, so the selection and the position 4 survive
    // only because `GoBattlePet` had stored them.
    Send(NotiList::Read_Pet);
    ASSERT_TRUE(SumSave::CrtAllPet);
    ASSERT_EQ(SumSave::CrtAllPet->size(), 5u);
    EXPECT_EQ((*SumSave::CrtAllPet)[3]->IsSelect, 1);
    ASSERT_EQ(SumSave::CrtAllPetMaxs->size(), 4u);
    EXPECT_EQ((*SumSave::CrtAllPetMaxs)[3]->PetPos, 4);
}

TEST_F(PetRecords, UpgradeRowsCountAfterARestart) {
    SignIn();
    auto pet = Pet(2, 3);
    Send(NotiList::CratePet, pet);
    // Written straight to the table after the pet was created, so the record in memory knows
    // nothing of it until the rows are read again.
    Query("INSERT INTO `petuplv` (`userid`, `uid`, `hp`, `def`, `magicdef`, `damage`, `healHp`) "
          "VALUES (?, ?, 2, 1, 0, 0, 0)",
          {uid, pet->uid});
    SumSave::CrtAllPet.reset();
    SumSave::crtPetUpLvList.reset();
    Send(NotiList::Read_Pet);
    ASSERT_EQ(SumSave::CrtAllPetMaxs->size(), 1u);
    // a 3: HP (530 + 20) x 5, Def (43 + 1) x 2.
    EXPECT_EQ((*SumSave::CrtAllPetMaxs)[0]->MaxHP, 2750);
    EXPECT_EQ((*SumSave::CrtAllPetMaxs)[0]->Def, 88);
    // A refresh works the record out anew: adding the upgrade on top of the old value would give
    // 2850.
    Send(NotiList::Refresh_PetLv);
    EXPECT_EQ((*SumSave::CrtAllPetMaxs)[0]->MaxHP, 2750);
}

} // namespace
