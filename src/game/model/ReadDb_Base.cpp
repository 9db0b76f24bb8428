// Row mappers of the base tables and of the tables a server zone shares.
#include "game/model/ReadDb.h"

#include <string>

#include "db/DbReader.h"
#include "engine/DateTime.h"
#include "game/model/BasePar.h"
#include "game/model/Condition_VO.h"
#include "game/model/FormatError.h"
#include "game/model/GHVO.h"
#include "game/model/MonsterVO.h"
#include "game/model/OpenBoolVO.h"
#include "game/model/SpecialGoods_InfoVO.h"
#include "game/model/StoreVO.h"
#include "game/model/ValueText.h"
#include "game/model/base_map_vo.h"
#include "game/model/base_risks_vo.h"
#include "game/model/db_achieve_VO.h"
#include "game/model/db_map_lists.h"
#include "game/model/mysdVO.h"
#include "game/model/tzVO.h"

// Crossed names: the key name is in `show_name`, the shown name in `Name`.
MonsterVO& ReadDb::Read(const db::DbReader& reader, MonsterVO& record) {
    // A row with `show_name` "A" and `Name` "B" gives a record with Name "A" and show_name "B".
    record.Name = reader.GetValueText("show_name");
    record.show_name = reader.GetValueText("Name");
    record.Race = reader.GetInt32("Race");
    record.Raceing = reader.GetInt32("Raceing");
    record.Icon = reader.GetValueText("Icon");
    record.Lv = reader.GetInt32("Lv");
    // Only 1 counts as true; 0, 2 or -1 give false. `Undead` is not read at all and keeps the
    // record's value, 0 in a new one.
    record.Cooleye = reader.GetInt32("Cooleye") == 1;
    record.Exp = reader.GetInt32("Exp");
    record.HP = reader.GetInt32("HP");
    record.MP = reader.GetInt32("MP");
    record.Ac = reader.GetInt32("Ac");
    record.Mac = reader.GetInt32("Mac");
    record.Dc = reader.GetInt32("Dc");
    record.Dcmax = reader.GetInt32("Dcmax");
    record.MC = reader.GetInt32("MC");
    record.SC = reader.GetInt32("SC");
    record.Speed = reader.GetInt32("Speed");
    record.HIT = reader.GetInt32("HIT");
    record.WALK_SPD = reader.GetInt32("WALK_SPD");
    record.WalkStep = reader.GetInt32("WalkStep");
    record.WalkWait = reader.GetInt32("WalkWait");
    record.ATTACK_SPD = reader.GetInt32("ATTACK_SPD");
    return record;
}

// `need_list`: up to three "|"-joined integers. Every part must be an integer; parts beyond the
// third have no place in the record and are not stored.
db_map_lists& ReadDb::Read(const db::DbReader& reader, db_map_lists& record) {
    record.map_index = reader.GetInt32("map_index");
    record.map_name = reader.GetString("map_name");
    record.map_need = reader.GetString("need_list");
    // An empty text splits into one empty part, not into none, so an empty `need_list` still
    // reaches the integer parser below.
    const std::vector<std::string> parts = model::Split(record.map_need, '|');
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Parsed before the bound is checked: "5|10|15|20" stores 5, 10 and 15 and drops 20,
        // whereas "5|10|15|x" raises an error although its fourth part would not be stored.
        const int value = model::ParseInt32(parts[i], "need_list part");
        // With fewer parts than slots the remaining slots keep their former values; "7" sets slot
        // 0 alone.
        if (i < record.map_needs.size()) record.map_needs[i] = value;
    }
    return record;
}

base_map_vo& ReadDb::Read(const db::DbReader& reader, base_map_vo& record) {
    // The column `map_index` lands in `base_index`; the other columns here go to fields of their
    // own name.
    record.base_index = reader.GetInt32("map_index");
    record.monster_name = reader.GetString("monster_name");
    record.monster_type = reader.GetInt32("monster_type");
    record.monster_number = reader.GetInt32("monster_number");
    record.monster_time = reader.GetInt32("monster_time");
    record.monster_dorp = reader.GetString("monster_dorp");
    record.monster_sole = reader.GetString("monster_sole");
    // The raw text stays in `monster_dorp` beside its parts. The assignment replaces an earlier
    // list, so reading into a used record does not pile up entries.
    record.monster_dorps = model::Split(record.monster_dorp, '|');
    return record;
}

Condition_VO& ReadDb::ReadDBReincarnation(const db::DbReader& reader, Condition_VO& record) {
    record.name = reader.GetString("name");
    record.Level = reader.GetInt32("Level");
    record.stone = reader.GetInt32("stone");
    record.money = reader.GetInt32("money");
    record.Silver = reader.GetInt32("Silver");
    record.BossPoint = reader.GetInt32("BossPoint");
    record.MaxCount = reader.GetInt32("MaxCount");
    return record;
}

// Expects a new record, because needs and rewards are appended: reading "10|20" twice into one
// record leaves 10, 20, 10, 20. The lists are split independently, and nothing here checks that
// they have equal lengths.
db_achieve_VO& ReadDb::ReadDbAchieve(const db::DbReader& reader, db_achieve_VO& record) {
    record.achieve_type = reader.GetInt32("achieve_type");
    record.achieve_value = reader.GetString("achieve_value");
    record.achieve_need = reader.GetString("achieve_need");
    // Assigned, not appended, and kept as text; these parts are not parsed as integers, unlike the
    // needs below.
    record.achieve_show_lv = model::Split(reader.GetString("achieve_show_lv"), '|');
    for (const std::string& part : model::Split(record.achieve_need, '|')) {
        // A bad part raises after the earlier ones were added: "10|x" leaves 10 in the list and
        // the rewards unread.
        record.achieve_needs.push_back(model::ParseInt32(part, "achieve_need part"));
    }
    record.achieve_reward = reader.GetString("achieve_reward");
    // The loop keeps the temporary list alive, and the non-const reference lets each part be moved
    // out of it. The full text in `achieve_reward` is not affected.
    for (std::string& part : model::Split(record.achieve_reward, '|')) {
        record.achieve_rewards.push_back(std::move(part));
    }
    record.achieve_exchange_offect = reader.GetString("achieve_exchange_offect");
    return record;
}

// The switches stay integers because some are tested for exactly 1: with `cj` at 2 the achievement
// screen opens but progress does not count, a difference a bool would lose.
OpenBoolVO& ReadDb::ReadOpenBool(const db::DbReader& reader, OpenBoolVO& record) {
    record.gh = reader.GetInt32("gh");
    record.mrt = reader.GetInt32("mrt");
    record.cj = reader.GetInt32("cj");
    record.rw = reader.GetInt32("rw");
    record.fssg = reader.GetInt32("fssg");
    record.szhc = reader.GetInt32("szhc");
    record.srsx = reader.GetInt32("srsx");
    record.erqu = reader.GetInt32("erqu");
    record.xsch = reader.GetInt32("xsch");
    record.zbhc = reader.GetInt32("zbhc");
    record.mian = reader.GetInt32("mian");
    record.shuang = reader.GetInt32("shuang");
    record.cw = reader.GetInt32("cw");
    record.ces = reader.GetInt32("ces");
    return record;
}

tzVO& ReadDb::Readtz(const db::DbReader& reader, tzVO& record) {
    record.name = reader.GetValueText("name");
    record.hp = reader.GetInt32("hp");
    record.mp = reader.GetInt32("mp");
    record.ac = reader.GetInt32("ac");
    record.mac = reader.GetInt32("mac");
    record.dc = reader.GetInt32("dc");
    record.mc = reader.GetInt32("mc");
    record.sc = reader.GetInt32("sc");
    record.uid = reader.GetValueText("uid");
    record.par = reader.GetInt32("par");
    return record;
}

// Forwards to Readtz, so a change to the columns there changes this mapper too.
tzVO& ReadDb::ReadSelftz(const db::DbReader& reader, tzVO& record) { return Readtz(reader, record); }

StoreVO& ReadDb::Read(const db::DbReader& reader, StoreVO& record) {
    record.ID = reader.GetInt32("ID");
    record.Name = reader.GetString("Name");
    record.StdMode = reader.GetString("StdMode");
    record.GoodsType = reader.GetString("GoodsType");
    record.Price = reader.GetInt32("Price");
    record.icon = reader.GetString("icon");
    return record;
}

base_risks_vo& ReadDb::Read(const db::DbReader& reader, base_risks_vo& record) {
    record.risks_type = reader.GetInt32("risks_type");
    record.risks_open_time = reader.GetInt32("risks_open_time");
    record.risks_time_duration = reader.GetInt32("risks_time_duration");
    record.risks_battle_type = reader.GetInt32("risks_battle_type");
    record.risks_boss = reader.GetString("risks_boss");
    // The closing time comes from the column `time`, read as a date-time and not as text. It is
    // read last, so when it fails the other fields are already filled.
    record.risks_close_time = reader.GetDateTime("time");
    return record;
}

SpecialGoods_InfoVO& ReadDb::Read(const db::DbReader& reader, SpecialGoods_InfoVO& record) {
    record.baseLv = reader.GetInt32("baseLv");
    record.basePoolCount = reader.GetInt32("basePoolCount");
    record.baseQuality = reader.GetInt32("baseQuality");
    record.poolCount = reader.GetInt32("poolCount");
    return record;
}

BasePar& ReadDb::Read(const db::DbReader& reader, BasePar& record) {
    // The zone number is stored in the column `par` but held as `index`.
    record.index = reader.GetInt32("par");
    const std::string time = reader.GetString("time");
    const auto opentime = engine::DateTime::Parse(time);
    // Checked before the value is taken out, since an empty result must not be dereferenced. On
    // this error `index` is already new, while `opentime` and `openstate` keep their former
    // values; the message quotes the stored text.
    if (!opentime) throw model::FormatError("zone opening time \"" + time + "\" is not a date and time");
    record.opentime = *opentime;
    record.openstate = reader.GetInt32("openstate");
    return record;
}

// The bonuses are taken as the row stores them; none is computed from `lv`.
GHVO& ReadDb::ReadGH(const db::DbReader& reader, GHVO& record) {
    record.name = reader.GetString("name");
    record.lv = reader.GetInt32("lv");
    record.exp = reader.GetInt32("exp");
    record.hp = reader.GetInt32("hp");
    record.magicattack = reader.GetInt32("magicattack");
    record.damage = reader.GetInt32("damage");
    record.taoism = reader.GetInt32("taoism");
    record.def = reader.GetInt32("def");
    record.magicdef = reader.GetInt32("magicdef");
    record.hit = reader.GetInt32("hit");
    record.skillbuff = reader.GetInt32("skillbuff");
    return record;
}

// Several mappers share mysdVO and fill different parts of it. This one leaves `id` and `count`
// untouched, so code that receives such a record must know which table it came from.
mysdVO& ReadDb::ReadGHUserList(const db::DbReader& reader, mysdVO& record) {
    record.name = reader.GetValueText("name");
    record.uid = reader.GetString("uid");
    record.par = reader.GetInt32("par");
    record.attack = reader.GetInt32("attack");
    record.attack2 = reader.GetInt32("attack2");
    record.check = reader.GetString("check");
    return record;
}

// Fills the same fields as ReadGHUserList, but reads `check` before the two attack columns, so
// `check` is already new if one of those fails.
mysdVO& ReadDb::ReadDBtxdy(const db::DbReader& reader, mysdVO& record) {
    record.name = reader.GetValueText("name");
    record.uid = reader.GetString("uid");
    record.par = reader.GetInt32("par");
    record.check = reader.GetString("check");
    record.attack = reader.GetInt32("attack");
    record.attack2 = reader.GetInt32("attack2");
    return record;
}

// Sets only the four fields below; `attack`, `attack2`, `check` and `count` keep what the record
// held and say nothing about this row.
mysdVO& ReadDb::ReadUsermysd(const db::DbReader& reader, mysdVO& record) {
    record.name = reader.GetString("name");
    record.id = reader.GetInt32("id");
    record.uid = reader.GetString("uid");
    record.par = reader.GetInt32("par");
    return record;
}

// Reads what ReadUsermysd reads and then `count`. The query has to select that column too, because
// a missing one raises an error.
mysdVO& ReadDb::ReadUsermysdCount(const db::DbReader& reader, mysdVO& record) {
    record.name = reader.GetString("name");
    record.id = reader.GetInt32("id");
    record.uid = reader.GetString("uid");
    record.par = reader.GetInt32("par");
    record.count = reader.GetInt32("count");
    return record;
}
