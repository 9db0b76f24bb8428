// Row mappers of skills and titles: list rows, the archive rows, the player's titles and the two
// catalogues.
#include "game/model/ReadDb.h"

#include "db/DbReader.h"
#include "game/model/SkillVO.h"
#include "game/model/TitleVO.h"

namespace {

// The attribute columns of a title row go to the requirement fields NeedL1 .. NeedL11.
void ReadTitleBonuses(const db::DbReader& reader, TitleVO& record) {
    // The five attributes come in pairs, the plain column on the odd number and the one ending in
    // 2 on the even number, so `Dc` is `NeedL5` and `Dc2` is `NeedL6`. Both title mappers that
    // call this helper depend on the mapping, and so does code that reads these fields as bonuses.
    record.NeedL1 = reader.GetInt32("Ac");
    record.NeedL2 = reader.GetInt32("Ac2");
    record.NeedL3 = reader.GetInt32("Mac");
    record.NeedL4 = reader.GetInt32("Mac2");
    record.NeedL5 = reader.GetInt32("Dc");
    record.NeedL6 = reader.GetInt32("Dc2");
    record.NeedL7 = reader.GetInt32("Mc");
    record.NeedL8 = reader.GetInt32("Mc2");
    record.NeedL9 = reader.GetInt32("Sc");
    record.NeedL10 = reader.GetInt32("Sc2");
    record.NeedL11 = reader.GetInt32("hp");
}

// Shared by `ReadUserTitle` and `ReadDbTitle`, so both fill the value fields alike. The numbers
// run from 1 to 4 and then jump to 8; nothing in between is read.
void ReadTitleValues(const db::DbReader& reader, TitleVO& record) {
    record.value1 = reader.GetInt32("Value1");
    record.value2 = reader.GetInt32("Value2");
    record.value3 = reader.GetInt32("Value3");
    record.value4 = reader.GetInt32("Value4");
    record.value8 = reader.GetInt32("Value8");
}

} // namespace

// Takes just the owner and the archive text. The separate skill fields keep what they had, so they
// aren't valid after this call alone.
SkillVO& ReadDb::Base_Skill_Read(const db::DbReader& reader, SkillVO& record) {
    record.HeroUid = reader.GetString("heroid");
    record.base_value = reader.GetString("value");
    return record;
}

// Needs a name of its own because `Read` already exists with the same parameter types for the list
// row.
TitleVO& ReadDb::Base_Title_Read(const db::DbReader& reader, TitleVO& record) {
    record.HeroUid = reader.GetString("heroid");
    record.base_value = reader.GetString("value");
    return record;
}

SkillVO& ReadDb::Read(const db::DbReader& reader, SkillVO& record) {
    record.HeroUid = reader.GetString("HeroUid");
    record.uid = reader.GetString("uid");
    record.magName = reader.GetString("MagName");
    record.exp = reader.GetInt32("Exp");
    record.expLv = reader.GetInt32("ExpLv");
    record.isselet = reader.GetInt32("isSelet");
    record.maxUpgradeLv = reader.GetInt32("MaxUpgradeLv");
    return record;
}

// Reuses the list mapper and then corrects the level, so a column added to `Read` is picked up
// here as well.
SkillVO& ReadDb::ReadHero(const db::DbReader& reader, SkillVO& record) {
    Read(reader, record);
    // A level above 10 goes back to 1 and isn't capped at 10: 10 stays 10, while 11 becomes 1.
    // Zero and negative levels pass through, and `exp` isn't adjusted.
    if (record.expLv > 10) record.expLv = 1;
    return record;
}

// Reads the same columns as the skill mapper, but the fields are spelled differently, such as
// `ExpLv` for `expLv`.
TitleVO& ReadDb::Read(const db::DbReader& reader, TitleVO& record) {
    record.HeroUid = reader.GetString("HeroUid");
    record.uid = reader.GetString("uid");
    record.magName = reader.GetString("MagName");
    record.Exp = reader.GetInt32("Exp");
    record.ExpLv = reader.GetInt32("ExpLv");
    record.isSelet = reader.GetInt32("isSelet");
    record.MaxUpgradeLv = reader.GetInt32("MaxUpgradeLv");
    return record;
}

TitleVO& ReadDb::ReadHero(const db::DbReader& reader, TitleVO& record) {
    Read(reader, record);
    // The same rule as for skills, so 12 becomes 1. The limit is written out in both places and
    // has to be changed in both to stay equal.
    if (record.ExpLv > 10) record.ExpLv = 1;
    return record;
}

// Reads the catalogue columns together with `uid` and `par`. It doesn't set `HeroUid`, `magName`
// or the experience fields, so those must come from elsewhere.
TitleVO& ReadDb::ReadUserTitle(const db::DbReader& reader, TitleVO& record) {
    record.stdmode = reader.GetString("StdMode");
    record.Shape = reader.GetString("Shape");
    record.Quality = reader.GetString("Quality");
    record.Anicount = reader.GetString("Anicount");
    record.Source = reader.GetString("source");
    record.Reserved = reader.GetString("Reserved");
    record.Looks = reader.GetString("Looks");
    record.DuraMax = reader.GetString("DuraMax");
    // The two helpers write different fields, so their order is free; `ReadDbTitle` calls them the
    // other way round.
    ReadTitleValues(reader, record);
    record.show_name = reader.GetString("Name");
    record.uid = reader.GetString("uid");
    record.par = reader.GetInt32("par");
    ReadTitleBonuses(reader, record);
    return record;
}

// Crossed names: the key name is in `show_name`, the shown name in `MagName`. Only the first
// level requirement is a column; the others are cleared.
SkillVO& ReadDb::ReadDbSkill(const db::DbReader& reader, SkillVO& record) {
    record.MagID = reader.GetInt32("MagID");
    // A row with `show_name` "A" and `MagName` "B" gives `magName` "A" and `show_name` "B". The
    // list mapper fills `magName` straight from `MagName`, so the same column ends up in different
    // fields.
    record.magName = reader.GetString("show_name");
    record.show_name = reader.GetString("MagName");
    record.EffectType = reader.GetInt32("EffectType");
    record.Effect = reader.GetInt32("Effect");
    record.Spell = reader.GetInt32("Spell");
    record.Power = reader.GetInt32("Power");
    record.MaxPower = reader.GetInt32("MaxPower");
    record.DefSpell = reader.GetInt32("DefSpell");
    record.DefPower = reader.GetInt32("DefPower");
    record.DefMaxPower = reader.GetInt32("DefMaxPower");
    record.Job = reader.GetInt32("Job");
    record.NeedL1 = reader.GetInt32("NeedL1");
    record.L1Train = reader.GetInt32("L1Train");
    record.L2Train = reader.GetInt32("L2Train");
    record.L3Train = reader.GetInt32("L3Train");
    record.L4Train = reader.GetInt32("L4Train");
    record.L5Train = reader.GetInt32("L5Train");
    record.L6Train = reader.GetInt32("L6Train");
    record.L7Train = reader.GetInt32("L7Train");
    record.L8Train = reader.GetInt32("L8Train");
    record.L9Train = reader.GetInt32("L9Train");
    record.L10Train = reader.GetInt32("L10Train");
    record.L11Train = reader.GetInt32("L11Train");
    record.L12Train = reader.GetInt32("L12Train");
    record.L13Train = reader.GetInt32("L13Train");
    record.L14Train = reader.GetInt32("L14Train");
    record.Delay = reader.GetInt32("Delay");
    // Clearing is needed because the caller passes the record in: without it, a reused one would
    // keep requirements from an earlier mapping. With 7 in the `NeedL1` column the fields read 7,
    // 0, 0 and so on up to `NeedL15`, one number further than the `Train` columns go.
    record.NeedL2 = 0;
    record.NeedL3 = 0;
    record.NeedL4 = 0;
    record.NeedL5 = 0;
    record.NeedL6 = 0;
    record.NeedL7 = 0;
    record.NeedL8 = 0;
    record.NeedL9 = 0;
    record.NeedL10 = 0;
    record.NeedL11 = 0;
    record.NeedL12 = 0;
    record.NeedL13 = 0;
    record.NeedL14 = 0;
    record.NeedL15 = 0;
    return record;
}

// Covers the same columns as `ReadUserTitle` except `uid` and `par`, which stay untouched, so a
// reused record may still carry a player's values there.
TitleVO& ReadDb::ReadDbTitle(const db::DbReader& reader, TitleVO& record) {
    // Titles aren't crossed like skills: `Name` goes to `show_name`, and `magName` isn't set.
    record.show_name = reader.GetString("Name");
    record.stdmode = reader.GetString("StdMode");
    record.Shape = reader.GetString("Shape");
    record.Quality = reader.GetString("Quality");
    record.Source = reader.GetString("source");
    record.Reserved = reader.GetString("Reserved");
    record.Anicount = reader.GetString("Anicount");
    record.Looks = reader.GetString("Looks");
    record.DuraMax = reader.GetString("DuraMax");
    ReadTitleBonuses(reader, record);
    ReadTitleValues(reader, record);
    return record;
}
