// Row mappers of heroes, soul rings, gems, wings and pets.
#include "game/model/ReadDb.h"

#include "db/DbReader.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/Gem_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/PetLvVO.h"
#include "game/model/UserPetVO.h"
#include "game/model/ValueText.h"
#include "game/model/WingVO.h"
#include "game/model/user_pet_vo.h"

// Fills a record that the caller owns from the row the reader stands on, asking for each column by
// name and converting it with a typed getter. The record type picks the overload, and the same
// record comes back by reference, so a call can be used inside an expression. The mappers share no
// state and don't move the reader, so stepping through rows is up to the caller. Only the
// user_pet_vo mapper goes further than copying: it derives a list from one column and ends with a
// call on the record.
HeroVO& ReadDb::Read(const db::DbReader& reader, HeroVO& record) {
    // The string must match a column of the result set. It is `useuid` here but `useruid` in the
    // gem mapper, so change a spelling only together with its query.
    record.UserID = reader.GetString("useuid");
    record.HeroID = reader.GetString("HeroId");
    record.Name = reader.GetValueText("Name");
    record.Type = reader.GetInt32("Type");
    record.Lv = reader.GetInt32("Lv");
    // Fetched as 64 bits, unlike the pet and gem experience, so a total above 2147483647 still
    // comes through whole.
    record.Exp = reader.GetInt64("Exp");
    record.StatPoints = reader.GetInt32("StatPoints");
    record.SelectPos = reader.GetInt32("SelectPos");
    return record;
}

Animal_Ring_VO& ReadDb::Read(const db::DbReader& reader, Animal_Ring_VO& record) {
    record.HeroID = reader.GetString("HeroID");
    record.uid = reader.GetString("uid");
    record.type = reader.GetInt32("type");
    record.lv = reader.GetInt32("lv");
    record.Pos = reader.GetInt32("Pos");
    record.InitialGrow = reader.GetInt32("InitialGrow");
    record.Damage = reader.GetInt32("Damage");
    record.OneValue = reader.GetInt32("OneValue");
    record.TwoValue = reader.GetInt32("TwoValue");
    record.OverLap = reader.GetInt32("OverLap");
    // Stays as the raw text of the column; nothing is parsed here.
    record.Attribute = reader.GetString("Attribute");
    return record;
}

Gem_VO& ReadDb::Read(const db::DbReader& reader, Gem_VO& record) {
    record.useruid = reader.GetString("useruid");
    record.herouid = reader.GetString("herouid");
    record.uid = reader.GetString("uid");
    record.name = reader.GetString("name");
    record.type = reader.GetInt32("type");
    record.lv = reader.GetInt32("lv");
    record.exp = reader.GetInt32("exp");
    record.index = reader.GetInt32("index");
    record.pos = reader.GetInt32("pos");
    return record;
}

WingVO& ReadDb::Read(const db::DbReader& reader, WingVO& record) {
    record.id = reader.GetInt32("id");
    record.uid = reader.GetString("uid");
    record.heroid = reader.GetString("heroid");
    record.name = reader.GetString("name");
    record.type = reader.GetInt32("type");
    // This text and `attributevalue` are stored unsplit, and nothing here checks that they fit
    // together.
    record.attributelist = reader.GetString("attributelist");
    record.attributevalue = reader.GetString("attributevalue");
    return record;
}

PetLvVO& ReadDb::Read(const db::DbReader& reader, PetLvVO& record) {
    record.uid = reader.GetString("uid");
    record.hp = reader.GetInt32("hp");
    record.def = reader.GetInt32("def");
    record.magicdef = reader.GetInt32("magicdef");
    record.damage = reader.GetInt32("damage");
    record.healHp = reader.GetInt32("healHp");
    return record;
}

// The names stay whole in `pet_base_name`; doubled blanks give empty names, which are kept.
user_pet_vo& ReadDb::Read(const db::DbReader& reader, user_pet_vo& record) {
    record.pet_uid = reader.GetString("pet_uid");
    record.pet_base_name = reader.GetString("pet_names");
    // Splits the text stored one line above, so the two lines can't be swapped. A column holding
    // "a b" gives two entries, and one with two blanks between the letters gives three.
    record.pet_names = model::Split(record.pet_base_name, ' ');
    record.pet_lv = reader.GetInt32("pet_lv");
    record.pet_exp = reader.GetInt32("pet_exp");
    record.pet_addlittle = reader.GetString("pet_addlittle");
    record.pet_skills = reader.GetString("pet_skills");
    record.pet_reserve = reader.GetString("pet_reserve");
    record.pet_pos = reader.GetInt32("pet_pos");
    record.pet_needs = reader.GetString("pet_needs");
    // Takes no arguments, so it can only see the row through the record's fields. It has to stay
    // after the last assignment; moved up, it would run on the values of an earlier row or on
    // defaults.
    record.Init();
    return record;
}

UserPetVO& ReadDb::Read(const db::DbReader& reader, UserPetVO& record) {
    record.uid = reader.GetString("uid");
    record.IsSelect = reader.GetInt32("IsSelect");
    record.Lv = reader.GetInt32("Lv");
    record.type = reader.GetInt32("type");
    record.Name = reader.GetValueText("Name");
    // Fetched as 32 bits, while the hero's `Exp` is 64 bits, so the two have different ranges.
    record.Exp = reader.GetInt32("Exp");
    record.SkillLv = reader.GetInt32("SkillLv");
    record.Advanced = reader.GetString("Advanced");
    return record;
}
