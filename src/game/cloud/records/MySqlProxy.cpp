#include "game/cloud/records/MySqlProxy.h"

#include <algorithm>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/DeviceClock.h"
#include "engine/Log.h"
#include "db/MysqlDbAccess.h"
#include "game/cloud/core/RowReads.h"
#include "game/cloud/core/ScreenCalls.h"
#include "game/cloud/core/Switches.h"
#include "game/cloud/service/OwnedTitles.h"
#include "game/cloud/service/称号中心.h"
#include "game/heroes/rules/AddLv.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Condition_VO.h"
#include "game/model/FestivalActivity_VO.h"
#include "game/model/GHVO.h"
#include "game/model/MonsterVO.h"
#include "game/model/OpenBoolVO.h"
#include "game/model/ReadDb.h"
#include "game/model/SignInVO.h"
#include "game/model/SkillVO.h"
#include "game/model/StditemsVO.h"
#include "game/model/SumSave.h"
#include "game/model/TitleVO.h"
#include "game/model/UserBaseVO.h"
#include "game/model/UserVO.h"
#include "game/model/User_Console.h"
#include "game/model/ValueText.h"
#include "game/model/base_map_vo.h"
#include "game/model/db_achieve_VO.h"
#include "game/model/db_map_lists.h"
#include "game/model/mysdVO.h"

using Common::SumSave;

namespace {

constexpr unsigned kDuplicateKey = 1062;

// Day of the year, counted from 1.
int DayOfYear(const engine::DateTime& t) {
    engine::DateTime first;
    first.year = t.year;
    return static_cast<int>(t.DayNumber() - first.DayNumber()) + 1;
}

// Reads a base table whole into a new list: one record per row, filled by `map`; malformed rows
// are skipped with a log line. `field` is a catalogue list (SumSave::Shared) or a list of this
// sign-in (std::optional).
template <class Field, class Map>
void LoadTable(::db::MysqlDbAccess& connection, std::shared_ptr<::db::DbReader>& reader, const char* table,
               Field& field, Map map) {
    using Record = typename std::remove_reference_t<decltype(*field)>::value_type::element_type;
    reader = connection.ReadFullTable(table);
    auto& list = field.emplace();
    while (reader->Read()) {
        auto record = std::make_shared<Record>();
        if (cloud::TakeRow(table, [&] { map(*reader, *record); })) list.push_back(record);
    }
}

// Empty when the server time and versions were not read: then nothing is kept.
std::string CatalogueKey() {
    if (!SumSave::OpenDateTime || !SumSave::MysqlUser) return {};
    const auto s = ::db::MysqlDbAccess::DefaultSetting();
    return fmt::format("{}:{}:{}:{}\n{}\n{}", s.host, s.port, s.unixSocket, s.database, SumSave::MysqlUser->Dispose.version,
                       SumSave::MysqlUser->Dispose.Activity);
}

} // namespace

MySqlProxy::MySqlProxy() : BaseProxy(NAME) {}

// The base tables every player shares, as mapped at the last bootstrap of this process, with what
// they were read under: the database and the server's `versions` row. New game data comes with a
// new `versions` row, so while the row and the database stay the same the mapped lists serve the
// next bootstrap (a sign-in after a sign-out, the application regaining focus) without a read.
// SumSave holds these very lists (shared, not copied); a new read makes new lists, so a reader
// never sees a list change under it.
struct MySqlProxy::Catalogue {
    std::string key;
    SumSave::Shared<StditemsVO> items;
    SumSave::Shared<db_achieve_VO> achieves;
    SumSave::Shared<SkillVO> skills;
    SumSave::Shared<MonsterVO> monsters;
    SumSave::Shared<::db_map_lists> maps;
    SumSave::Shared<base_map_vo> mapSettings;
    SumSave::Shared<TitleVO> titles;
    SumSave::Shared<Bag_Base_VO> suits;
    SumSave::Shared<Condition_VO> reincarnations;
};

MySqlProxy::Catalogue& MySqlProxy::LastCatalogue() {
    static Catalogue catalogue;  // reset: app::ResetProcessState through MySqlProxy::ForgetCatalogue
    return catalogue;
}


void MySqlProxy::ForgetCatalogue() { LastCatalogue() = {}; }

bool MySqlProxy::IsAcceptedVersion(const std::string& version) const {
    return std::find(versions.begin(), versions.end(), version) != versions.end();
}

std::shared_ptr<UserVO> MySqlProxy::ReadVersions() {
    auto user = std::make_shared<UserVO>();
    mysqlReader = MysqlDb->ReadFullTable("versions");
    while (mysqlReader->Read()) {
        user->Dispose.version = mysqlReader->GetString("Version");
        user->Dispose.Activity = mysqlReader->GetInt32("Activity");
    }
    return user;
}

// ---- bootstrap and version gate ----------------------------------------------------------------

void MySqlProxy::MySql_Base_Db() {
    if (!OpenMySqlDB()) return;
    QueryTime(true);
    BaseReadDB();
    ReadOpenBool();
    CloseMySqlDB();
}

void MySqlProxy::ObtianTime() { QueryTime(false); }

void MySqlProxy::QueryTime(bool state) {
    SumSave::OpenDateTime = false;
    if (!state && !OpenMySqlDB()) return;
    mysqlReader = MysqlDb->QueryTime();
    while (mysqlReader->Read()) {
        for (int i = 0; i < mysqlReader->FieldCount(); ++i) {
            if (mysqlReader->IsDBNull(i)) continue;
            SumSave::nowTime = engine::DateTime::ParseOrThrow(mysqlReader->GetValueText(i));
            SumSave::OpenDateTime = true;
        }
    }
    SumSave::MysqlUser = ReadVersions();
    if (!state) CloseMySqlDB();

    SumSave::OpenGame = IsAcceptedVersion(SumSave::MysqlUser->Dispose.version);
    if (SumSave::OpenGame) return;
    if (versionsnumber >= 3) engine::Application::Quit();
    ++versionsnumber;
    cloud::ScreenCalls::Toast("游戏版本不匹配，请更新游戏！");
}

void MySqlProxy::BaseReadDB() {
    const std::string key = CatalogueKey();
    Catalogue& last = LastCatalogue();
    if (key.empty() || key != last.key) {
        ReadDBStidems();
        ReadDBAchieve();
        ReadDbSkill();
        ReadDbMonster();
        ReadDBTitles();
        ReadDBtz();
        ReadDbReincarnation();
        last = {key,           SumSave::AllDbStditems, SumSave::AllDbAchieves, SumSave::AllDbSkills,
                SumSave::monsters, SumSave::db_map_lists, SumSave::db_map_setting, SumSave::AllDbTitles,
                SumSave::AllDBtz,  SumSave::AllDbReincarnation};
        if (key.empty()) last = {};
    } else {
        TakeCatalogue(last);
    }
    ReadUsermysd();
    ReadUsermysdCount();
    ReadmysdCount();
    ReadDBtxdy();
    ReadUserSDSetting();
    ReadGHModel();
    ReadGHUser();
    ReadSliverCount();
}

// Every list is the kept one itself, the titles too. What a grant writes into a title (its owner,
// zone, choice) goes into this sign-in's own records: the title centre's timed titles are copies
// made here, a permanent title granted is a copy (称号中心::OwnCopy).
void MySqlProxy::TakeCatalogue(const Catalogue& catalogue) {
    SumSave::AllDbStditems = catalogue.items;
    SumSave::AllDbAchieves = catalogue.achieves;
    SumSave::AllDbSkills = catalogue.skills;
    SumSave::monsters = catalogue.monsters;
    SumSave::db_map_lists = catalogue.maps;
    SumSave::db_map_setting = catalogue.mapSettings;
    SumSave::AllDBtz = catalogue.suits;
    SumSave::AllDbReincarnation = catalogue.reincarnations;
    SumSave::AllDbTitles = catalogue.titles;
    if (!SumSave::AllDbTitles) SumSave::AllDbTitles.emplace();
    IndexTimedTitles();
}

void MySqlProxy::IndexTimedTitles() {
    auto& centre = 称号中心::Instance();
    centre.timeTitleDic.emplace();
    for (const auto& title : *SumSave::AllDbTitles) {
        if (title && title->stdmode == "20") centre.timeTitleDic->insert(title->show_name, 称号中心::OwnCopy(*title));
    }
}

void MySqlProxy::ReadOpenBool() {
    if (!OpenMySqlDB()) return;
    cloud::ReadSwitches(*MysqlDb);
    CloseMySqlDB();
}

// ---- base-table loaders -------------------------------------------------------------------------

void MySqlProxy::ReadDBStidems() {
    LoadTable(*MysqlDb, mysqlReader, "db_stditems", SumSave::AllDbStditems,
              [](const ::db::DbReader& r, StditemsVO& v) { ReadDb::Read(r, v); });
}

void MySqlProxy::ReadDBAchieve() {
    LoadTable(*MysqlDb, mysqlReader, "db_achieve", SumSave::AllDbAchieves,
              [](const ::db::DbReader& r, db_achieve_VO& v) { ReadDb::ReadDbAchieve(r, v); });
}

void MySqlProxy::ReadDbSkill() {
    LoadTable(*MysqlDb, mysqlReader, "DB_Magic", SumSave::AllDbSkills,
              [](const ::db::DbReader& r, SkillVO& v) { ReadDb::ReadDbSkill(r, v); });
}

void MySqlProxy::ReadDbMonster() {
    // The monsters are collected first and replace the field only once all are read.
    SumSave::Shared<MonsterVO> monsters;
    LoadTable(*MysqlDb, mysqlReader, "DB_Monster", monsters,
              [](const ::db::DbReader& r, MonsterVO& v) { ReadDb::Read(r, v); });
    SumSave::monsters = std::move(monsters);
    LoadTable(*MysqlDb, mysqlReader, "db_map_base_list", SumSave::db_map_lists,
              [](const ::db::DbReader& r, db_map_lists& v) { ReadDb::Read(r, v); });
    LoadTable(*MysqlDb, mysqlReader, "db_map_monster_time", SumSave::db_map_setting,
              [](const ::db::DbReader& r, base_map_vo& v) { ReadDb::Read(r, v); });
}

void MySqlProxy::ReadDBTitles() {
    mysqlReader = MysqlDb->ReadFullTable("db_base_chenghao");
    SumSave::AllDbTitles.emplace();
    std::unordered_set<std::string> timed;
    while (mysqlReader->Read()) {
        auto title = std::make_shared<TitleVO>();
        if (!cloud::TakeRow("db_base_chenghao", [&] { ReadDb::ReadDbTitle(*mysqlReader, *title); })) continue;
        if (title->stdmode == "20") {
            // A second timed title of one name would make its grants ambiguous; the first stays.
            if (!timed.insert(title->show_name).second) {
                engine::Log::Warningf("db_base_chenghao: a second timed title \"{}\" is skipped", title->show_name);
                continue;
            }
        }
        SumSave::AllDbTitles->push_back(title);
    }
    IndexTimedTitles();
}

void MySqlProxy::ReadDBtz() {
    LoadTable(*MysqlDb, mysqlReader, "db_tz", SumSave::AllDBtz,
              [](const ::db::DbReader& r, Bag_Base_VO& v) { ReadDb::ReadDBtz(r, v); });
}

void MySqlProxy::ReadDbReincarnation() {
    LoadTable(*MysqlDb, mysqlReader, "reincarnation", SumSave::AllDbReincarnation,
              [](const ::db::DbReader& r, Condition_VO& v) { ReadDb::ReadDBReincarnation(r, v); });
}

void MySqlProxy::ReadUsermysd() {
    LoadTable(*MysqlDb, mysqlReader, "mysd", SumSave::mysdList,
              [](const ::db::DbReader& r, mysdVO& v) { ReadDb::ReadUsermysd(r, v); });
    std::erase_if(*SumSave::mysdList, [](const auto& v) { return v->par != SumSave::Tap_server; });
}

void MySqlProxy::ReadUsermysdCount() {
    LoadTable(*MysqlDb, mysqlReader, "mysd_count", SumSave::mysdCountList,
              [](const ::db::DbReader& r, mysdVO& v) { ReadDb::ReadUsermysdCount(r, v); });
    std::erase_if(*SumSave::mysdCountList, [](const auto& v) { return v->par != SumSave::Tap_server; });
}

void MySqlProxy::ReadmysdCount() {
    if (!SumSave::UserBase) return;  // before sign-in there is no player to read
    try {
        mysqlReader = MysqlDb->Select("mysd_count", "uid", Uid());
    } catch (const std::exception&) {
        return;
    }
    while (mysqlReader->Read()) {
        mysdVO row;
        if (!cloud::TakeRow("mysd_count", [&] { ReadDb::ReadUsermysdCount(*mysqlReader, row); })) continue;
        if (row.par == SumSave::Tap_server) SumSave::mysdCount = row.count;
    }
}

void MySqlProxy::ReadDBtxdy() {
    SumSave::txdyDic.emplace();
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->ReadFullTable("txdy_db");
    while (SumSave::txdyDic->size() < 3 && mysqlReader->Read()) {
        auto row = std::make_shared<mysdVO>();
        if (!cloud::TakeRow("txdy_db", [&] { ReadDb::ReadDBtxdy(*mysqlReader, *row); })) continue;
        if (row->par != SumSave::Tap_server) continue;
        if (!SumSave::txdyDic->insert(row->check, row)) {
            engine::Log::Warningf("txdy_db: a second holder of \"{}\" in zone {} is skipped", row->check, row->par);
        }
    }
}

void MySqlProxy::ReadUserSDSetting() {
    if (!SumSave::UserBase) return;  // before sign-in there is no player to read
    try {
        if (!OpenMySqlDB()) return;
        mysqlReader = MysqlDb->Select("user_setting", "uid", Uid());
    } catch (const std::exception&) {
        CloseMySqlDB();
        return;  // before sign-in there is no player to read
    }
    auto& counters = SumSave::SDSettingList;
    while (mysqlReader->Read()) {
        std::vector<int> values;
        const bool read = cloud::TakeRow("user_setting", [&] {
            for (const std::string& part : model::Split(mysqlReader->GetString("SdSet"), ',')) {
                values.push_back(model::ParseInt32(part, "SdSet"));
            }
        });
        if (!read) continue;
        // Extra values are ignored; fewer values change only the first counters.
        for (std::size_t i = 0; i < values.size() && i < counters.size(); ++i) counters[i] = values[i];
    }
    CloseMySqlDB();
}

void MySqlProxy::ReadGHModel() {
    SumSave::GHData = std::make_shared<GHVO>();
    if (!OpenMySqlDB()) return;
    auto readRows = [this] {
        mysqlReader = MysqlDb->Select("db_gh", "par", Zone());
        bool any = false;
        while (mysqlReader->Read()) {
            auto row = std::make_shared<GHVO>();
            ReadDb::ReadGH(*mysqlReader, *row);
            SumSave::GHData = row;
            any = true;
        }
        return any;
    };
    if (!readRows()) {
        try {
            mysqlReader = MysqlDb->InsertInto("db_gh", SumSave::GHData->GetUpdataColsValue());
        } catch (const ::db::DbError& e) {
            // Another client made the zone's guild model between our read and our insert: use it.
            if (e.Code() != kDuplicateKey) throw;
            readRows();
        }
    }
    CloseMySqlDB();
}

void MySqlProxy::ReadGHUser() {
    SumSave::GHUserList.emplace();
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->ReadFullTable("user_gh");
    bool any = false;
    while (mysqlReader->Read()) {
        any = true;
        auto row = std::make_shared<mysdVO>();
        if (!cloud::TakeRow("user_gh", [&] { ReadDb::ReadGHUserList(*mysqlReader, *row); })) continue;
        if (row->par == SumSave::Tap_server) SumSave::GHUserList->push_back(row);
    }
    if (any) {
        std::stable_sort(SumSave::GHUserList->begin(), SumSave::GHUserList->end(),
                         [](const auto& a, const auto& b) { return a->attack > b->attack; });
    }
    CloseMySqlDB();
}

void MySqlProxy::ReadSliverCount() {
    if (!SumSave::UserBase) return;  // before sign-in there is no player to read
    if (!OpenMySqlDB()) return;
    try {
        mysqlReader = MysqlDb->SelectWhere("user_silvercoin", {"uid", "par"}, {"=", "="}, {Uid(), Zone()});
    } catch (const std::exception&) {
        CloseMySqlDB();
        return;  // before sign-in there is no player to read
    }
    while (mysqlReader->Read()) {
        SumSave::UserSilverCount = mysqlReader->GetInt32("SilverCount");
        SumSave::DBSilverCount = mysqlReader->GetInt32("silverCoin");
    }
    CloseMySqlDB();
}

// ---- per-login records --------------------------------------------------------------------------

void MySqlProxy::DayOpen() {
    if (!OpenMySqlDB()) return;
    ReadUser();
    ReadHeroTitles();
    ReadUserSignIn();
    ReadHang();
    ReadSumjournal();
    ReadDBLV();
    // What the player owns one row per thing: without these reads a restart would lose them.
    ReadWing();
    ReadGems();
    ReadBagSuits();
    ReadUserBooks();
    // Worn treasures strengthen the soul arrow from the first fight, not only once the exploits
    // hub has been opened.
    ReadUserExploits();
    CloseMySqlDB();
}

void MySqlProxy::ReadUser() {
    auto user = ReadVersions();
    if (IsAcceptedVersion(user->Dispose.version)) SumSave::OpenGame = true;
    SumSave::MysqlUser = user;

    mysqlReader = MysqlDb->Select("user_console", "uid", Uid());
    std::shared_ptr<User_Console> console;
    while (mysqlReader->Read()) {
        console = std::make_shared<User_Console>();
        ReadDb::Read(*mysqlReader, *console);
    }
    if (!console) {
        console = std::make_shared<User_Console>();
        console->uid = Uid();
        console->MonthlyCard.clear();
        console->SuperMonthlyCard.clear();
        const engine::DateTime now = SumSave::OpenDateTime ? SumSave::nowTime : engine::DeviceClock::LocalNow();
        console->RegisterDate = now.ToString();
        mysqlReader = MysqlDb->InsertInto("user_console", console->SetMySqlInstaceString());
    }
    SumSave::UserConsole = console;
    if (!console->MonthlyCard.empty()) {
        // A card text that does not read must not keep the titles and the sign-in row of this
        // login from being read; the card then counts no days.
        try {
            MonthlyCard(console->MonthlyCard);
        } catch (const model::FormatError& e) {
            engine::Log::Warningf("month card of {} not read: {}", console->uid, e.what());
        }
    }
}

void MySqlProxy::MonthlyCard(const std::string& monthlyCard) {
    const std::vector<std::string> parts = model::Split(monthlyCard, '+');
    if (parts.size() < 2) throw model::FormatError("month card \"" + monthlyCard + "\" has no month count");
    const int months = model::ParseInt32(parts[1], "month card months");
    std::int64_t days = 999;
    if (months <= 23) {
        const auto start = engine::DateTime::Parse(parts[0]);
        if (!start) throw model::FormatError("month card \"" + monthlyCard + "\" has no start date");
        const engine::DateTime& today = SumSave::nowTime;
        days = static_cast<std::int64_t>(DayOfYear(*start)) + 30LL * months - DayOfYear(today);
        if (today.year > start->year) days -= 365LL * (today.year - start->year);
    }
    if (days >= 1) SumSave::MonthlyCard = static_cast<int>(std::min<std::int64_t>(days, 2147483647));
}

void MySqlProxy::ReadHeroTitles() {
    mysqlReader = MysqlDb->Select("user_title", "uid", Uid());
    const std::vector<std::string> expired = cloud::titles::ReadOwned(*mysqlReader);
    cloud::titles::RemoveExpired(expired);
}

void MySqlProxy::ReadUserSignIn() {
    mysqlReader = MysqlDb->SelectWhere("usersignininfo", {"useuid", "par"}, {"=", "="}, {Uid(), Zone()});
    SumSave::UserSignIn = std::make_shared<SignInVO>();
    if (!mysqlReader->HasRows()) {
        mysqlReader = MysqlDb->InsertInto("usersignininfo", SumSave::UserSignIn->SetMySqlInstaceString());
        return;
    }
    while (mysqlReader->Read()) {
        auto row = std::make_shared<SignInVO>();
        ReadDb::Read(*mysqlReader, *row);
        SumSave::UserSignIn = row;
    }
}

void MySqlProxy::ReadDBLV() {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->ReadFullTable("db_lv");
    // The columns are found on the first row that has them, not again on every row.
    int lvAt = -1, heroAt = -1, petAt = -1;
    while (mysqlReader->Read()) {
        int level = 0;
        std::int64_t heroExp = 0;
        int petExp = 0;
        const bool read = cloud::TakeRow("db_lv", [&] {
            if (petAt < 0) {
                lvAt = mysqlReader->GetOrdinal("lv");
                heroAt = mysqlReader->GetOrdinal("heroEXP");
                petAt = mysqlReader->GetOrdinal("petEXP");
            }
            level = mysqlReader->GetInt32(lvAt);
            // "mantissa" or "mantissa,power of ten"; a third part is ignored.
            const std::string_view hero = mysqlReader->GetStringView(heroAt);
            const std::size_t comma = hero.find(',');
            std::int64_t factor = 1;
            if (comma != std::string_view::npos) {
                const std::string_view powerText = hero.substr(comma + 1, hero.find(',', comma + 1) - comma - 1);
                const int power = model::ParseInt32(powerText, "heroEXP power");
                if (power > 18) {
                    throw model::FormatError("heroEXP power " + std::string(powerText) + " is beyond 64 bits");
                }
                for (int i = 0; i < power; ++i) factor *= 10;
            }
            heroExp = factor * model::ParseInt64(hero.substr(0, comma), "heroEXP");
            petExp = model::ParseInt32(mysqlReader->GetStringView(petAt), "petEXP");
        });
        if (!read) continue;
        if (level < 1 || level > static_cast<int>(AddLv::NeedLvExp.size())) {
            engine::Log::Warningf("db_lv: level {} lies outside 1 to {}; the row is skipped", level,
                                  AddLv::NeedLvExp.size());
            continue;
        }
        AddLv::NeedLvExp[static_cast<std::size_t>(level - 1)] = heroExp;
        if (level < static_cast<int>(AddLv::Need_Pet_Lv.size())) {
            AddLv::Need_Pet_Lv[static_cast<std::size_t>(level - 1)] = petExp;
        }
    }
    CloseMySqlDB();
}

// ---- small cloud operations ---------------------------------------------------------------------

void MySqlProxy::Open_mysq() {
    if (!game_open) return;
    openmysql();
    OpenMySqlDB();
}

void MySqlProxy::Debug_Log(const std::string& info) {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->InsertInto("Debug", {"0", info});
    CloseMySqlDB();
}

void MySqlProxy::ReadFestivals() {
    if (!OpenMySqlDB()) return;
    const int activity = SumSave::MysqlUser ? SumSave::MysqlUser->Dispose.Activity : 0;
    mysqlReader = MysqlDb->Select("festivalactivity", "type", std::to_string(activity));
    SumSave::festivals.emplace();
    while (mysqlReader->Read()) {
        auto row = std::make_shared<FestivalActivity_VO>();
        if (cloud::TakeRow("festivalactivity", [&] { ReadDb::Read(*mysqlReader, *row); })) {
            SumSave::festivals->push_back(row);
        }
    }
    CloseMySqlDB();
}
