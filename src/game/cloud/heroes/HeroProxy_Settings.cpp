// The player's small setting records: potion settings, hidden-realm settings, idle settings, the
// per-map idle samples and the sweep settings.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/cloud/heroes/HeroProxy.h"
#include "game/model/BattleSettingVO.h"
#include "game/model/FormatError.h"
#include "game/model/Hang_VO.h"
#include "game/model/HideMapSettingVO.h"
#include "game/model/ReadDb.h"
#include "game/model/SumSave.h"
#include "game/model/User_OffLineSettingVO.h"
#include "game/model/anto_setting_vo.h"

using Common::SumSave;

namespace {

// Writes a setting record back. An update that changes no row either found the same values or
// found no row at all; in the second case the row is made, so a setting edited before its first
// read is not lost.
void WriteBack(::db::MysqlDbAccess& db, std::shared_ptr<::db::DbReader>& reader, const std::string& table,
               const std::string& key, const std::string& keyValue, const std::vector<std::string>& cols,
               const std::vector<std::string>& values, const std::vector<std::string>& insertValues) {
    reader = db.UpdateInto(table, cols, values, key, keyValue);
    if (reader->RecordsAffected() > 0) return;
    reader = db.Select(table, key, keyValue);
    if (reader->HasRows()) return;
    engine::Log::Infof("{}: no row of the player yet; the setting is stored as a new row", table);
    reader = db.InsertInto(table, insertValues);
}

} // namespace

void HeroProxy::ReadBattleSetting() {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->Select("Base_BattleSetting", "userid", Uid());
    auto set = std::make_shared<BattleSettingVO>();
    if (mysqlReader->HasRows()) {
        while (mysqlReader->Read()) ReadDb::Read(*mysqlReader, *set);
    } else {
        mysqlReader = MysqlDb->InsertInto("Base_BattleSetting", set->SetInstaceString());
    }
    SumSave::CrtBattleSetting = set;  // once the row is there
    CloseMySqlDB();
}

void HeroProxy::RefreshBattleSetting(const std::shared_ptr<BattleSettingVO>& set) {
    if (!set) return;
    if (!OpenMySqlDB()) return;
    WriteBack(*MysqlDb, mysqlReader, "Base_BattleSetting", "userid", Uid(), set->GetUpdateCharacter(),
              set->SetUptadeString(), set->SetInstaceString());
    CloseMySqlDB();
}

void HeroProxy::ReadHideMapSetting() {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->Select("HideMapSetting", "useuid", Uid());
    auto set = std::make_shared<HideMapSettingVO>();
    if (mysqlReader->HasRows()) {
        while (mysqlReader->Read()) ReadDb::Read(*mysqlReader, *set);
    } else {
        mysqlReader = MysqlDb->InsertInto("HideMapSetting", set->SetInstaceString());
    }
    SumSave::CrtHideMapSetting = set;  // once the row is there
    CloseMySqlDB();
}

void HeroProxy::RefreshHideMapSetting(const std::shared_ptr<HideMapSettingVO>& set) {
    if (!set) return;
    if (!OpenMySqlDB()) return;
    WriteBack(*MysqlDb, mysqlReader, "HideMapSetting", "useuid", Uid(), set->GetUpdateCharacter(),
              set->SetUptadeString(), set->SetInstaceString());
    CloseMySqlDB();
}

void HeroProxy::RefreshOffLineSetting() {
    const auto set = SumSave::user_OffLine;
    if (!set) return;
    if (!OpenMySqlDB()) return;
    WriteBack(*MysqlDb, mysqlReader, "User_OffLineSetting", "uid", Uid(), set->GetUpdateCharacter(),
              set->SetUptadeString(), set->SetInstaceString());
    CloseMySqlDB();
}

// The map number repeats across players, so a sample is found by map and owner; a sample made
// without an owner (the battle canvas leaves it empty) is the player's own.
void HeroProxy::CrateHang(const std::shared_ptr<Hang_VO>& hang) {
    if (!hang) return;
    if (hang->uid.empty()) hang->uid = Uid();
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->InsertInto("HangUp", hang->SetInstaceString());
    CloseMySqlDB();
}

void HeroProxy::RefreshHang(const std::shared_ptr<Hang_VO>& hang) {
    if (!hang) return;
    if (hang->uid.empty()) hang->uid = Uid();
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->UpdateIntoMYSD("HangUp", hang->GetUpdateCharacter(), hang->SetUptadeString(), "id",
                                          std::to_string(hang->id), "uid", hang->uid);
    CloseMySqlDB();
}

void HeroProxy::ReadHang() {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->Select("HangUp", "uid", Uid());
    SumSave::List<Hang_VO> rates;
    while (mysqlReader->Read()) {
        auto hang = std::make_shared<Hang_VO>();
        ReadDb::ReadHangRate(*mysqlReader, *hang);
        // One rate per region: a second row of a region (written twice before) is left unread.
        const bool known = std::any_of(rates.begin(), rates.end(), [&](const auto& h) { return h->id == hang->id; });
        if (!known) rates.push_back(hang);
    }
    SumSave::CrtHangs = std::move(rates);
    CloseMySqlDB();
}

void HeroProxy::ReadAnto_setting() {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->Select("anto_setting", "useuid", Uid());
    auto set = std::make_shared<anto_setting_vo>();
    set->uid = Uid();
    if (mysqlReader->HasRows()) {
        while (mysqlReader->Read()) {
            set = std::make_shared<anto_setting_vo>();
            set->uid = Uid();
            ReadDb::Read(*mysqlReader, *set);
        }
        SumSave::user_anto_setting = set;
    } else {
        set->setting();
        mysqlReader = MysqlDb->InsertInto("anto_setting", set->SetInstaceString());
        SumSave::user_anto_setting = set;
    }
    CloseMySqlDB();
}

void HeroProxy::Refresh_anto_setting() {
    const auto set = SumSave::user_anto_setting;
    if (!set) return;
    set->Getting();
    if (!OpenMySqlDB()) return;
    WriteBack(*MysqlDb, mysqlReader, "anto_setting", "useuid", Uid(), set->GetMySqlUpdateCharacter(),
              set->SetMySqlUptadeString(), set->SetInstaceString());
    CloseMySqlDB();
}

void HeroProxy::ReadSignInRecords() {
    ReadAnimalRing();
    ReadHang();
    // A sweep text that does not read must not stop the sign-in; the game then starts from the
    // default progress, which the next sweep writes over the unreadable row.
    try {
        ReadAnto_setting();
    } catch (const model::FormatError& e) {
        engine::Log::Warningf("anto_setting of {} not read: {}", Uid(), e.what());
        auto set = std::make_shared<anto_setting_vo>();
        set->uid = Uid();
        SumSave::user_anto_setting = set;
    }
}
