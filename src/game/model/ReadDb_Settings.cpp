// Row mappers of one player's settings and progress rows.
#include "game/model/ReadDb.h"

#include "db/DbReader.h"
#include "game/model/BattleSettingVO.h"
#include "game/model/Hang_VO.h"
#include "game/model/HideMapSettingVO.h"
#include "game/model/User_Achieve_VO.h"
#include "game/model/User_OffLineSettingVO.h"
#include "game/model/anto_setting_vo.h"
#include "game/model/data_books_vo.h"
#include "game/model/user_map_setting_state_vo.h"
#include "game/model/user_risk_list_vo.h"

// Loads single rows of settings and progress into records that the caller owns. Many columns are
// texts that hold a whole group of settings, and they are stored unparsed. Where a record has to
// work such a text out, the mapper stores the text first and then calls a method of the record.
// The risk mapper instead keeps a second copy of its two counters.
User_Achieve_VO& ReadDb::Read(const db::DbReader& reader, User_Achieve_VO& record) {
    record.achieve_exp = reader.GetString("achieve_exp");
    record.achieve_lvs = reader.GetString("achieve_lvs");
    // Runs last because it gets no arguments and can only work from the fields just filled, here
    // the two achievement texts.
    record.Init();
    return record;
}

user_map_setting_state_vo& ReadDb::Base_Read(const db::DbReader& reader, user_map_setting_state_vo& record) {
    // The whole `value` text is kept as one string; this mapper doesn't take it apart.
    record.base_value = reader.GetString("value");
    return record;
}

BattleSettingVO& ReadDb::Read(const db::DbReader& reader, BattleSettingVO& record) {
    // `hp`, `mp` and `moment` are texts, each with a number of its own in the matching `Value`
    // column. `auxiliary` has no such partner.
    record.hp = reader.GetString("hp");
    record.hpValue = reader.GetInt32("hpValue");
    record.mp = reader.GetString("mp");
    record.mpValue = reader.GetInt32("mpValue");
    record.moment = reader.GetString("moment");
    record.momentValue = reader.GetInt32("momentValue");
    record.auxiliary = reader.GetString("auxiliary");
    return record;
}

anto_setting_vo& ReadDb::Read(const db::DbReader& reader, anto_setting_vo& record) {
    record.animal_setting_anto = reader.GetString("animal_setting_anto");
    // Must follow the assignment above: without arguments, it would otherwise see the text of an
    // earlier row.
    record.setting();
    return record;
}

HideMapSettingVO& ReadDb::Read(const db::DbReader& reader, HideMapSettingVO& record) {
    record.time = reader.GetString("time");
    record.pos = reader.GetInt32("pos");
    record.number = reader.GetInt32("number");
    record.type = reader.GetInt32("type");
    record.moenyOpen = reader.GetInt32("moenyOpen");
    return record;
}

User_OffLineSettingVO& ReadDb::Read(const db::DbReader& reader, User_OffLineSettingVO& record) {
    record.RefreshNumber = reader.GetInt32("RefreshNumber");
    record.QualityLv = reader.GetInt32("QualityLv");
    record.QualityGrade = reader.GetInt32("QualityGrade");
    record.RefreshTime = reader.GetInt32("RefreshTime");
    record.OpenShow = reader.GetInt32("OpenShow");
    record.Pos = reader.GetInt32("Pos");
    return record;
}

// Sets `time` and `pos` and leaves the fields of `ReadHangRate` as they are.
Hang_VO& ReadDb::Read(const db::DbReader& reader, Hang_VO& record) {
    record.time = reader.GetString("time");
    record.pos = reader.GetInt32("pos");
    return record;
}

// Fills the other part of the record. The two mappers have no field in common, so one Hang_VO can
// go through both in either order, but after one call the rest of the fields are not from that
// row.
Hang_VO& ReadDb::ReadHangRate(const db::DbReader& reader, Hang_VO& record) {
    record.id = reader.GetInt32("id");
    record.uid = reader.GetString("uid");
    record.number = reader.GetInt32("number");
    record.boss = reader.GetInt32("boss");
    return record;
}

data_books_vo& ReadDb::Read(const db::DbReader& reader, data_books_vo& record) {
    record.books_lv = reader.GetString("books_lv");
    record.books_value = reader.GetString("books_value");
    return record;
}

user_risk_list_vo& ReadDb::Read(const db::DbReader& reader, user_risk_list_vo& record) {
    record.id = reader.GetInt32("id");
    // Comes from `risk_uid`, not from a column named `uid`.
    record.uid = reader.GetString("risk_uid");
    record.risk_value = reader.GetString("risk_value");
    // Damage is 64 bits wide while the attack count below is 32 bits, so a large damage total
    // isn't cut.
    record.risk_damage = reader.GetInt64("risk_damage");
    record.risk_attacked = reader.GetInt32("risk_attacked");
    record.risk_type = reader.GetInt32("risk_type");
    // Both copies are taken after the columns are read, so each pair starts out equal. With 5000
    // damage loaded, `stored_damage` is 5000 too; if `risk_damage` later grows to 5600 and the
    // copy is left alone, the difference of 600 is the change since loading.
    record.stored_damage = record.risk_damage;
    record.stored_attacked = record.risk_attacked;
    return record;
}
