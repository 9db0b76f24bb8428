// The wild-map records: the maps, a map's entries of the zone with the player's own entry made
// on its first opening, and the player's damage written back to the player's own row.
#include "game/cloud/records/MySqlProxy.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/cloud/core/RowReads.h"
#include "game/cloud/core/Statements.h"
#include "game/framework/ArrayHelper.h"
#include "game/maps/rules/WildMapRules.h"
#include "game/model/ReadDb.h"
#include "game/model/SumSave.h"
#include "game/model/base_risks_vo.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/user_risk_list_vo.h"

using Common::SumSave;

namespace {

constexpr const char* kEntries = "user_base_risk_values";

}  // namespace

std::string MySqlProxy::Obtain_Max() {
    const auto& heroes = SumSave::crtHeroMaxs;
    return maps::rules::HeroSnapshot(heroes && !heroes->empty() ? heroes->front().get() : nullptr);
}

void MySqlProxy::Read_Risks() {
    if (!OpenMySqlDB()) return;
    std::optional<SumSave::List<base_risks_vo>> maps;
    maps.emplace();
    mysqlReader = MysqlDb->ReadFullTable("db_base_risks");
    cloud::ReadRecords<base_risks_vo>("db_base_risks", *mysqlReader, *maps);
    SumSave::All_Db_Risk = std::move(maps);
    CloseMySqlDB();
}

void MySqlProxy::ReadUserRisks(const std::shared_ptr<base_risks_vo>& data) {
    if (!data || !OpenMySqlDB()) return;
    const std::string type = std::to_string(data->risks_type);
    const auto readRows = [&] {
        SumSave::List<user_risk_list_vo> rows;
        mysqlReader = MysqlDb->SelectWhere(kEntries, {"risk_type", "risk_par"}, {"=", "="}, {type, Zone()});
        cloud::ReadRecords<user_risk_list_vo>(kEntries, *mysqlReader, rows);
        return rows;
    };
    SumSave::List<user_risk_list_vo> rows = readRows();
    const std::string& uid = Uid();
    const auto mine = [&uid](const auto& r) { return r->uid == uid; };
    if (std::none_of(rows.begin(), rows.end(), mine)) {
        auto own = std::make_shared<user_risk_list_vo>();
        own->uid = uid;
        own->risk_type = data->risks_type;
        own->risk_value = Obtain_Max();
        // One row per player, map and zone: a row another client of the account made meanwhile
        // stays, and is read back in place of this one.
        mysqlReader = MysqlDb->InsertIgnore(kEntries, own->SetMySqlInstaceString());
        if (mysqlReader->RecordsAffected() > 0) {
            rows.push_back(own);
        } else {
            rows = readRows();
        }
    }
    ArrayHelper::OrderDescding(rows, [](const auto& r) { return r->risk_damage; });
    SumSave::CrtAllRisks = std::move(rows);
    CloseMySqlDB();
}

void MySqlProxy::Refresh_User_Risks(const std::shared_ptr<user_risk_list_vo>& data) {
    if (!data) return;
    const std::string& uid = Uid();
    // A client writes its own entry only; another player's entry is theirs to write.
    if (data->uid != uid) {
        engine::Log::Warningf("user_base_risk_values: the entry of {} is not this player's; nothing is written", data->uid);
        return;
    }
    const std::int64_t damage = data->risk_damage - data->stored_damage;
    const int attacked = data->risk_attacked - data->stored_attacked;
    if (damage == 0 && attacked == 0) return;
    if (!OpenMySqlDB()) return;
    if (data->id != 0) {
        mysqlReader = MysqlDb->ExecuteQuery(
            cloud::statements::kWildMapDamageById, {std::to_string(damage), std::to_string(attacked), std::to_string(data->id), uid});
    } else {
        mysqlReader = MysqlDb->ExecuteQuery(cloud::statements::kWildMapDamageByKey, {std::to_string(damage), std::to_string(attacked), uid,
                                                        std::to_string(data->risk_type), Zone()});
    }
    if (mysqlReader->RecordsAffected() == 0) {
        engine::Log::Warningf("user_base_risk_values: no row of {} for map {} in zone {}; the damage stays unwritten", uid,
                              data->risk_type, Zone());
        CloseMySqlDB();
        return;
    }
    data->stored_damage += damage;
    data->stored_attacked += attacked;
    CloseMySqlDB();
}
