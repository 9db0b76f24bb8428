// The fate temple's seats (`mysd`, three per zone, shared by the zone's players) and roll counts
// (`mysd_count`), the hit bonus of titles, the redemption log and the event-code batch tools.
#include <algorithm>
#include <array>

#include "engine/Guid.h"
#include "engine/Log.h"
#include "game/cloud/core/RowReads.h"
#include "game/cloud/core/Statements.h"
#include "game/cloud/service/SkillProxy.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/ReadDb.h"
#include "game/model/SumSave.h"
#include "game/model/TitleVO.h"
#include "game/model/ValueText.h"
#include "game/model/mysdVO.h"

using Common::SumSave;

namespace {

// Without a current hero the name is empty, so the rows below can still be written.
std::string HeroName() { return SumSave::crtHero ? SumSave::crtHero->Name : std::string(); }

} // namespace

// The seat goes to the caller whoever held it before; the old holder is overwritten without a
// comparison.
bool SkillProxy::CheckMysd(int seat) {
    if (seat < 1 || seat > 3) {
        engine::Log::Warningf("fate temple: there is no seat {}", seat);
        return false;
    }
    if (!OpenMySqlDB()) return false;
    // Three consecutive ids per zone: zone 1 has 1 to 3, zone 2 has 4 to 6, so seat 2 of zone 2 is
    // 6 + 2 - 3 = 5. The range check above matters here, as seat 4 of zone 1 would give 4, the
    // first id of zone 2.
    const std::string id = std::to_string(3 * SumSave::Tap_server + seat - 3);
    // The zone in the condition keeps a misnumbered row of another zone out of reach; the seat row
    // must exist (the zone's rows are made with the zone).
    mysqlReader = MysqlDb->SelectWhere("mysd", {"id", "par"}, {"=", "="}, {id, Zone()});
    // An update that matches no row changes nothing without an error; looking first lets the
    // method answer false.
    if (!mysqlReader->HasRows()) {
        CloseMySqlDB();
        engine::Log::Warningf("fate temple: seat row {} of zone {} is missing; the seat is not taken", id, Zone());
        return false;
    }
    mysqlReader = MysqlDb->UpdateIntoMYSD("mysd", {"name", "uid"}, {HeroName(), Uid()}, "id", id, "par", Zone());
    CloseMySqlDB();
    return true;
}

void SkillProxy::CheckMysdCount() {
    if (!OpenMySqlDB()) return;
    // One roll added to what this zone's row holds (another process of the account may roll at
    // the same time); the row is made when this zone has none. Memory takes the stored count.
    mysqlReader = MysqlDb->ExecuteQuery(cloud::statements::kFateRollsAdd, {"1", Uid(), Zone()});
    // No changed row suggests that the zone has none yet. The select confirms it before the
    // insert, which starts the count at 1 and so already includes this roll.
    if (mysqlReader->RecordsAffected() < 1) {
        mysqlReader = MysqlDb->SelectWhere("mysd_count", {"uid", "par"}, {"=", "="}, {Uid(), Zone()});
        if (!mysqlReader->HasRows()) {
            mysqlReader =
                MysqlDb->InsertInto("mysd_count", model::ValueList("0", HeroName(), Uid(), SumSave::Tap_server, 1));
        }
    }
    mysqlReader = MysqlDb->SelectWhere("mysd_count", {"uid", "par"}, {"=", "="}, {Uid(), Zone()});
    while (mysqlReader->Read()) {
        mysdVO row;
        // A row that does not read leaves the count in memory as it was.
        if (cloud::TakeRow("mysd_count", [&] { ReadDb::ReadUsermysdCount(*mysqlReader, row); })) {
            SumSave::mysdCount = row.count;
        }
    }
    CloseMySqlDB();
}

// Reads the seats of all zones and filters them here. The list is replaced, not extended, so a
// repeated read does not double the seats.
void SkillProxy::ReadUsermysd() {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->ReadFullTable("mysd");
    SumSave::mysdList.emplace();
    while (mysqlReader->Read()) {
        auto row = std::make_shared<mysdVO>();
        if (!cloud::TakeRow("mysd", [&] { ReadDb::ReadUsermysd(*mysqlReader, *row); })) continue;
        if (row->par == SumSave::Tap_server) SumSave::mysdList->push_back(row);
    }
    CloseMySqlDB();
}

void SkillProxy::ReadUsermysdCount(const std::string& uid) {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->Select("mysd_count", "uid", uid);
    while (mysqlReader->Read()) {
        mysdVO row;
        if (!cloud::TakeRow("mysd_count", [&] { ReadDb::ReadUsermysdCount(*mysqlReader, row); })) continue;
        // The select goes by uid alone, so rows of the player's other zones arrive too and are
        // passed over here.
        if (row.par == SumSave::Tap_server) SumSave::mysdCount = row.count;
    }
    CloseMySqlDB();
}

// The whole name has to match; a title that merely contains one of these names gives 0. The
// rebirth titles rise by 5 a step, from 5 for the first to 40 for the eighth.
int SkillProxy::MzAdd3(const std::string& name) {
    static const std::array<std::pair<const char*, int>, 9> bonuses{{
        {"皇帝", 5},
        {"一次转生", 5},
        {"二次转生", 10},
        {"三次转生", 15},
        {"四次转生", 20},
        {"五次转生", 25},
        {"六次转生", 30},
        {"七次转生", 35},
        {"八次转生", 40},
    }};
    for (const auto& [title, bonus] : bonuses) {
        if (name == title) return bonus;
    }
    return 0;
}

// The order of the list decides, not the size of the bonus: with "一次转生" ahead of "三次转生" the result
// is 5, not 15. Since no listed bonus is 0, a 0 means the search goes on.
int SkillProxy::MzAdd() {
    if (!SumSave::AllHeroTitles) return 0;
    for (const auto& title : *SumSave::AllHeroTitles) {
        if (!title) continue;
        if (const int bonus = MzAdd3(title->show_name)) return bonus;
    }
    return 0;
}

// The first pearl in equipment order counts, even if a later one is stronger; a tzDc of 4 gives
// 12. Empty slots are skipped.
int SkillProxy::MzAdd2() {
    static const std::array<const char*, 5> pearls{"龍珠", "龍珠[人]", "龍珠[鬼]", "龍珠[魔]", "龍珠[神]"};
    for (const auto& item : SumSave::CrtAllEquip) {
        if (!item) continue;
        if (std::find(pearls.begin(), pearls.end(), item->Name) != pearls.end()) return 3 * item->tzDc;
    }
    return 0;
}

void SkillProxy::checklib(const std::string& text) {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->InsertInto("user_lib", model::ValueList("0", Uid(), HeroName(), SumSave::Tap_server, text));
    CloseMySqlDB();
}

void SkillProxy::removeLib(const std::string& code) {
    if (!OpenMySqlDB()) return;
    // The type is the one InstanceLib writes, so a row with the same code but another type stays.
    mysqlReader = MysqlDb->DeleteTitle("exchange", {"inputvalue", "PropType"}, {code, "限时活动"});
    CloseMySqlDB();
}

// Sends 7 x 1000 single inserts over one connection. Nothing is cleared first, so a second run
// adds another 7000 rows beside the earlier ones.
void SkillProxy::InstanceLib() {
    static const std::array<const char*, 7> rewards{"技能碎片", "战鼓碎片", "盾牌碎片", "斗笠碎片",
                                                    "时装碎片", "玫瑰花瓣", "Quorvane开拓者"};
    if (!OpenMySqlDB()) return;
    for (const char* reward : rewards) {
        for (int i = 0; i < 1000; ++i) {
            // A fresh code is drawn for each row. The last value has to stay equal to the type
            // removeLib asks for, or these codes could no longer be deleted by it.
            mysqlReader = MysqlDb->InsertInto("exchange", {"0", "礼包", inputvalueSC(), "uid", reward, "1", "10",
                                                           "限时活动"});
        }
    }
    CloseMySqlDB();
}

std::string SkillProxy::inputvalueSC() { return engine::Guid::NewText(); }
