/*
 * Loads the player's account records into the shared SumSave fields and writes changes back.
 * Sign-in finds or creates the account link, stores a new login number, and only then reads the
 * base record, which leads on to the offline settings, map states, achievements and pets. A record
 * with no row yet is created from defaults during its read. Most operations open and close their
 * own connection and give up quietly if it does not open, but StoreLoginNumber and Refresh_Wirte
 * work on a connection their caller has opened.
 */
#include "game/cloud/account/UserProxy.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "db/CommitToken.h"
#include "db/DbError.h"
#include "engine/Application.h"
#include "engine/DeviceClock.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/cloud/core/RowReads.h"
#include "game/cloud/core/ScreenCalls.h"
#include "game/framework/NotiList.h"
#include "game/model/BasePar.h"
#include "game/model/ReadDb.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/User_Achieve_VO.h"
#include "game/model/User_OffLineSettingVO.h"
#include "game/model/ValueText.h"
#include "game/model/base_map_vo.h"
#include "game/model/db_achieve_VO.h"
#include "game/model/db_map_lists.h"
#include "game/model/user_map_setting_state_vo.h"
#include "game/model/user_pet_vo.h"

using Common::SumSave;
using MVC::NotiList;

namespace {

constexpr int kListLimit = 999;
constexpr const char* kMapTable = "user_map_time";

// The account key is written once with a new link and never read; an id too short to give one
// (a short tester id) must not stop the sign-in.
std::string AccountKey() {
    try {
        return SumSave::GetAccountKey();
    } catch (const std::invalid_argument& e) {
        engine::Log::Warningf("no account key for this id: {}", e.what());
        return {};
    }
}

// The monster list text of a new map state: every base row of the map, "name 0", joined by "&".
std::string DefaultMonsterText(int map) {
    std::string text;
    // An empty text is a valid result: Machining turns it into a state without monsters.
    if (!SumSave::db_map_setting) return text;
    for (const auto& row : *SumSave::db_map_setting) {
        if (!row || row->base_index != map) continue;
        // The separator goes before every name but the first, so monsters A and B give "A 0&B 0"
        // with no trailing "&".
        if (!text.empty()) text += '&';
        text += row->monster_name + " 0";
    }
    return text;
}

const char* const kDefaultMaps[] = {
    "骷髅 0&骷髅战士 0&山洞蝙蝠 0&骷髅精灵 0",
    "小僵尸 0&僵尸 0&电僵尸 0&变异尸王 0",
    "沃玛战士 0&暗黑战士 0&沃玛勇士 0&沃玛卫士 0&沃玛教主 0",
    "沙虫 0&巨型蠕虫 0&蜈蚣 0&触龙神 0",
    "红野猪 0&黑野猪 0&白野猪 0&魔龙白野猪 0",
    "寺庙雕像 0&寺庙卫士 0&祖玛弓箭手 0&祖玛教主 0",
    "牛头魔 0&牛魔法师 0&牛魔战士 0&牛魔王 0",
    "绿魔蜘蛛 0&双头血魔 0&月魔蜘蛛 0&赤月恶魔 0",
    "魔龙钳虫 0&触龙神 0&王者神龙 0&暗之触龙神 0",
};

} // namespace

UserProxy::UserProxy() : BaseProxy(NAME) {}

void UserProxy::LoginObtain() {
    if (!OpenDB()) return;
    const std::string zone = Zone();
    reader = db->SelectWhere("user_tap", {"Tapid", "par"}, {"=", "="}, {SumSave::Tapid, zone});
    std::string uid;
    bool found = false;
    // Reads to the end; if several rows match, the last uid is used.
    while (reader->Read()) {
        uid = reader->GetString("Uid");
        found = true;
    }
    if (!found) {
        uid = engine::Guid::NewText();
        reader = db->InsertInto("user_tap", {"0", zone, SumSave::Tapid, uid, AccountKey()});
    }
    // This sign-in reads the account again and holds no login number until its own is stored; what
    // an earlier sign-in of the run held says nothing about this one. Without an account the
    // sign-in screen stays, so a sign-in whose number did not land never reaches the menu.
    SumSave::UserBase.reset();
    SumSave::Cheating = 0;
    if (!StoreLoginNumber(uid)) return;
    ReadUserBaseInfo(uid);
    // Only a new account asks for this later Refresh. The callback holds `this`, so the proxy must
    // still exist when it runs.
    if (!found) cloud::ScreenCalls::Defer([this] { SendNotification(NotiList::Refresh); });
    // The reads above normally have closed the connection already, so CloseDB has to accept a
    // repeated call.
    CloseDB();
}

bool UserProxy::StoreLoginNumber(const std::string& uid) {
    // Whether a row exists decides between update and insert below, and its number is needed to
    // avoid drawing the same one again.
    reader = db->SelectWhere("user", {"uid", "par"}, {"=", "="}, {uid, Zone()});
    bool hasRow = false;
    int stored = 0;
    while (reader->Read()) {
        hasRow = true;
        stored = reader->GetInt32("Cheating");
    }
    int number = engine::Random::Range(1, 100000);
    // A number equal to the stored one would change no row, and an unchanged row cannot tell a
    // landed write from a lost one.
    if (hasRow && number == stored) number = number % 100000 + 1;
    // Stays false both when no row was affected and when the transaction was refused, so the two
    // cases share the failure path below. Other database errors go on to the caller.
    bool landed = false;
    try {
        if (hasRow) {
            reader = db->UpdateInto("user", {"Cheating"}, {std::to_string(number)}, "uid", uid);
        } else {
            reader = db->InsertIntoSpecific("user", {"par", "uid", "Cheating"}, {Zone(), uid, std::to_string(number)});
        }
        landed = reader->RecordsAffected() >= 1;
    } catch (const ::db::DbError& e) {
        // A running operation of another device holds the row past the connection's lock wait:
        // this sign-in gives up at once (not run again), so it never waits longer than that.
        if (!e.TransactionRefused()) throw;
    }
    if (!landed) {
        engine::Log::Warningf("sign-in of {}: the login number was not stored; the sign-in screen stays", uid);
        cloud::ScreenCalls::Toast("网络链接失败");
        return false;
    }
    // Held only once stored: a number the row lacks would read as a sign-in elsewhere.
    SumSave::Cheating = number;
    ::db::commit_token::Sweep(*db);
    return true;
}

void UserProxy::ReadUserBaseInfo(const std::string& uid) {
    if (!OpenDB()) return;
    reader = db->SelectWhere("User_Base", {"uid", "par"}, {"=", "="}, {uid, Zone()});
    std::shared_ptr<UserBaseVO> base;
    while (reader->Read()) {
        base = std::make_shared<UserBaseVO>();
        ReadDb::Read(*reader, *base);
    }
    // First visit: the starting values are built in memory and inserted, so no second read is
    // needed.
    if (!base) {
        base = std::make_shared<UserBaseVO>();
        base->uid = uid;
        base->Money = 100000;
        base->Evil = 1;
        base->Silver = 0;
        base->VIPDiamonds = 0;
        base->physical = 0;
        base->MemberTime.clear();
        base->BagPage = 2;
        base->MilitaryExploits = 0;
        reader = db->InsertInto("User_Base", base->SetInstaceString());
    }
    // Published before the four reads below, which key their queries by Uid() and not by the `uid`
    // argument.
    SumSave::UserBase = base;
    // Closed first because each read below opens and closes a connection itself. One that cannot
    // open returns early and does not stop the next.
    CloseDB();

    ReadOffLineSetting();
    ReadOffMapSetting();
    ReadAchieve();
    ReadPet();
}

void UserProxy::Read_Par() {
    if (!OpenDB()) return;
    reader = db->ReadFullTable("user_par_test");
    // Starts a new list, so a repeated read replaces the zones instead of appending to them. It
    // comes after the query, so a query that throws leaves the old list in place.
    SumSave::user_Pars.emplace();
    cloud::ReadRecords<BasePar>("user_par_test", *reader, *SumSave::user_Pars);
    CloseDB();
}

void UserProxy::Hide() {
    engine::Log::Error("检查");
    Delete();
}

void UserProxy::Delete() {
    // Without a connection nothing is removed, so the link and the local file both stay.
    if (!OpenMySqlDB()) return;
    engine::Log::Error("删除数据库");
    mysqlReader = MysqlDb->DeleteTitle("user_tap", {"par", "uid"}, {Zone(), Uid()});
    CloseMySqlDB();
    try {
        const std::string path = FilePath();
        if (engine::Application::FileExists(path)) engine::Application::DeleteFile(path);
    } catch (const std::exception&) {
        // The link is gone already; a local file that cannot be removed changes nothing.
    }
}

void UserProxy::ReadOffLineSetting() {
    if (!OpenDB()) return;
    reader = db->SelectWhere("User_OffLineSetting", {"uid", "par"}, {"=", "="}, {Uid(), Zone()});
    auto setting = std::make_shared<User_OffLineSettingVO>();
    // SumSave shares this object, so the values read below show through it. With no row, the
    // defaults are both kept and inserted.
    SumSave::user_OffLine = setting;
    if (reader->HasRows()) {
        while (reader->Read()) ReadDb::Read(*reader, *setting);
    } else {
        reader = db->InsertInto("User_OffLineSetting", setting->SetInstaceString());
    }
    CloseDB();
}

void UserProxy::RefreshOffLineSetting() {
    if (!SumSave::user_OffLine) return;
    if (!OpenDB()) return;
    const auto& setting = *SumSave::user_OffLine;
    // Column names and values come from two separate methods, so both must list the fields in the
    // same order and number.
    reader = db->UpdateInto("User_OffLineSetting", setting.GetUpdateCharacter(), setting.SetUptadeString(), "uid",
                            Uid());
    CloseDB();
}

void UserProxy::ReadOffMapSetting() {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->SelectWhere(kMapTable, {"userid", "par"}, {"=", "="}, {Uid(), Zone()});
    SumSave::user_map_setting.emplace();
    auto& states = *SumSave::user_map_setting;
    // Grouped once for the whole load, so each state finds its base rows by binary search instead
    // of scanning the full list.
    const MapRows mapRows;
    if (mysqlReader->HasRows()) {
        while (mysqlReader->Read()) {
            user_map_setting_state_vo row;
            ReadDb::Base_Read(*mysqlReader, row);
            // The value has the form "records|flags", with ";" inside each half: "r1;r2|1;0" gives
            // r1 flag 1 and r2 flag 0. The pieces are views into `row.base_value`, so `row` must
            // outlive their use.
            const std::vector<std::string_view> halves = model::SplitViews(row.base_value, '|');
            const std::vector<std::string_view> records = model::SplitViews(halves[0], ';');
            const std::vector<std::string_view> flags =
                halves.size() >= 2 ? model::SplitViews(halves[1], ';') : std::vector<std::string_view>{};
            for (std::size_t i = 0; i < records.size(); ++i) {
                // An empty record is skipped while `i` still advances, so later records keep their
                // own flags.
                if (records[i].empty()) continue;
                auto state = std::make_shared<user_map_setting_state_vo>();
                // A record that does not read, or a missing or bad flag, costs that record or
                // that flag only: the list is written back whole later, so stopping here would
                // drop every map after it.
                const bool taken = cloud::TakeRow(kMapTable, [&] {
                    state->SetPropertyValue(records[i]);
                    // The default when the value has no flag half at all; in that case no warning
                    // is logged.
                    state->antomap = 1;
                    if (halves.size() >= 2) {
                        if (i < flags.size() && !flags[i].empty()) {
                            state->antomap = model::ParseInt32(flags[i], "auto-battle flag");
                        } else {
                            engine::Log::Warningf("{}: map {} has no auto-battle flag; 1 is taken", kMapTable,
                                                  state->index);
                        }
                    }
                    // Done inside the guarded step, so a failure while building the monster lists
                    // rejects this one state.
                    Machining(*state, mapRows.Of(state->index));
                });
                if (taken) states.push_back(state);
            }
        }
    } else {
        // The row has to exist before Refresh_Wirte below, which only updates.
        mysqlReader = MysqlDb->InsertInto(kMapTable, {"0", Zone(), Uid(), "1", ""});
        // New states start one hour in the past: at 12:30:00 they get 11:30:00.
        const std::string refreshed = SumSave::nowTime.AddSeconds(-3600).ToString();
        // One state for every map of the list, the last one included.
        const auto maps = SumSave::db_map_lists ? *SumSave::db_map_lists : SumSave::List<::db_map_lists>{};
        for (const auto& map : maps) {
            const int i = map->map_index;
            auto state = std::make_shared<user_map_setting_state_vo>();
            state->index = i;
            state->map_time = refreshed;
            state->antomap = 1;
            state->basevalue = DefaultMonsterText(i);
            Machining(*state, mapRows.Of(i));
            states.push_back(state);
        }
        // Must come before the close, as Refresh_Wirte uses the open connection.
        Refresh_Wirte(kMapTable);
    }
    CloseMySqlDB();
}

void UserProxy::RefreshMapSetting() {
    if (!OpenMySqlDB()) return;
    Refresh_Wirte(kMapTable);
    CloseMySqlDB();
}

// Keeps plain pointers to rows owned by SumSave::db_map_setting, so an instance must not be used
// after that list is replaced or its rows are freed.
UserProxy::MapRows::MapRows() {
    if (!SumSave::db_map_setting) return;
    rows_.reserve(SumSave::db_map_setting->size());
    for (const auto& row : *SumSave::db_map_setting) {
        if (row) rows_.push_back(row.get());
    }
    // Of() relies on this order for its binary searches. The stable sort keeps rows of the same
    // map in table order.
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const base_map_vo* a, const base_map_vo* b) { return a->base_index < b->base_index; });
}

std::span<const base_map_vo* const> UserProxy::MapRows::Of(int map) const {
    // With maps 1, 1, 2, 2, 3 in the rows, Of(2) finds first = 2 and last = 4 and returns two
    // rows. For a map without rows both ends meet and the span is empty.
    const auto first = std::partition_point(rows_.begin(), rows_.end(),
                                            [map](const base_map_vo* row) { return row->base_index < map; });
    const auto last = std::partition_point(first, rows_.end(),
                                           [map](const base_map_vo* row) { return row->base_index == map; });
    return {first, last};
}

user_map_setting_state_vo& UserProxy::Machining(user_map_setting_state_vo& item) {
    // The temporary MapRows lives until the full expression ends, so the span stays valid during
    // the call. It groups all base rows for one item; loops should build one MapRows and use the
    // other overload.
    return Machining(item, MapRows().Of(item.index));
}

user_map_setting_state_vo& UserProxy::Machining(user_map_setting_state_vo& item,
                                                std::span<const base_map_vo* const> rows) {
    item.monster_names.clear();
    item.crt_numbers.clear();
    const std::string_view text = item.basevalue;
    // An upper bound used for reserving: "A 2&B 5" has one "&", hence two pieces.
    const std::size_t pieces = static_cast<std::size_t>(std::count(text.begin(), text.end(), '&')) + 1;
    item.monster_names.reserve(pieces);
    item.crt_numbers.reserve(pieces);
    model::ForEachPart(text, '&', [&item](std::string_view piece) {
        // "name count": the first two blank-separated parts.
        const std::size_t blank = piece.find(' ');
        // Drops pieces without a count, such as the empty one after the trailing "&" that
        // Refresh_Wirte writes.
        if (blank == std::string_view::npos) return;
        // In "wolf 12 x" the blanks are at 4 and 7, so two characters are taken: "12". Without a
        // second blank the length becomes huge, and substr cuts it at the end of the text.
        const std::string_view count = piece.substr(blank + 1, piece.find(' ', blank + 1) - blank - 1);
        item.monster_names.emplace_back(piece.substr(0, blank));
        item.crt_numbers.push_back(model::ParseInt32(count, "monster count"));
    });
    // The five lists run in parallel by index. A monster that has no base row keeps zeros here.
    item.monster_numbers.assign(item.monster_names.size(), 0);
    item.monster_types.assign(item.monster_names.size(), 0);
    item.monster_times.assign(item.monster_names.size(), 0);
    for (const base_map_vo* row : rows) {
        for (std::size_t i = 0; i < item.monster_names.size(); ++i) {
            if (item.monster_names[i] != row->monster_name) continue;
            item.monster_numbers[i] = row->monster_number;
            item.monster_types[i] = row->monster_type;
            // The base value is multiplied by 60, so 5 is held as 300.
            item.monster_times[i] = row->monster_time * 60;
            // A base row fills only the first entry of its name; a repeated name later in the
            // state keeps its zeros.
            break;
        }
    }
    return item;
}

void UserProxy::Refresh_Wirte(const std::string& path) {
    // Nothing is written until the states have been loaded, so an unread list cannot overwrite the
    // stored one.
    if (!MysqlDb || !SumSave::user_map_setting) return;
    auto& states = *SumSave::user_map_setting;
    std::string flags;
    for (const auto& state : states) {
        if (!state) continue;
        std::string text;
        // Limited to the shortest list so that no index runs past an end. If one of them is empty,
        // basevalue becomes empty as well, so Machining has to fill a state before it is written.
        const std::size_t n = std::min({state->monster_numbers.size(), state->monster_names.size(),
                                        state->crt_numbers.size()});
        for (std::size_t i = 0; i < n; ++i) {
            text += state->monster_names[i] + " " + std::to_string(state->crt_numbers[i]) + "&";
        }
        state->basevalue = text;
        // Added in the order of the states, because ReadOffMapSetting matches flags to records by
        // position.
        flags += std::to_string(state->antomap) + ";";
    }
    // Flags 1 and 0 give a value ending in "|1;0;". The last ";" yields one extra empty flag on
    // reading, which lies beyond the records and is not used.
    const std::string value = Instance_Wirte(states, kListLimit) + "|" + flags;
    mysqlReader = MysqlDb->UpdateInto(path, {"value"}, {value}, "userid", Uid());
}

void UserProxy::pie(int map, std::string& output) {
    output.clear();
    // Keeps `map - 1` inside the nine table entries; for other maps the output stays empty.
    if (map < 1 || map > 9) return;
    const engine::DateTime now = engine::DeviceClock::LocalNow();
    output = std::to_string(map) + "," +
             fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour, now.minute,
                         now.second) +
             "," + kDefaultMaps[map - 1];
}

void UserProxy::uhdfa(int map, std::string& s) {
    const std::vector<std::string> parts = model::Split(s, ',');
    // "4,time" has only two parts and is replaced by the default text, while "4,time,A 0" is kept.
    // For a map outside 1 to 9 the replacement is an empty text.
    if (parts.size() < 3 || parts[2].empty()) pie(map, s);
}

void UserProxy::ReadAchieve() {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->SelectWhere("user_achieve", {"userid", "par"}, {"=", "="}, {Uid(), Zone()});
    SumSave::user_achieve = std::make_shared<User_Achieve_VO>();
    if (mysqlReader->HasRows()) {
        while (mysqlReader->Read()) {
            auto record = std::make_shared<User_Achieve_VO>();
            ReadDb::Read(*mysqlReader, *record);
            // Each row replaces the one before, so the last row becomes the current record.
            SumSave::user_achieve = record;
        }
    } else {
        auto& record = *SumSave::user_achieve;
        std::string text;
        if (SumSave::AllDbAchieves) {
            const auto& achieves = *SumSave::AllDbAchieves;
            for (std::size_t i = 0; i < achieves.size(); ++i) {
                // A missing entry still adds " 0", which keeps the positions in line with
                // AllDbAchieves: entries a, null, b give "a 0| 0|b 0".
                text += (achieves[i] ? achieves[i]->achieve_value : std::string()) + " 0";
                if (i + 1 != achieves.size()) text += '|';
            }
        }
        record.achieve_exp = text;
        record.achieve_lvs = text;
        mysqlReader = MysqlDb->InsertInto("user_achieve", record.SetInstaceString());
        record.Init();
    }
    CloseMySqlDB();
}

void UserProxy::Refresh_achieve(int state) {
    if (!SumSave::user_achieve) return;
    // The record's texts follow the row: they change once the write landed (User_Achieve_VO::Stored).
    auto& record = *SumSave::user_achieve;
    // Both texts are taken before the write, so the row and the record's fields below receive the
    // same values.
    const auto [exp, lvs] = record.Texts();
    // Counts that do not reach the row go, so memory shows what the row holds (inside a player
    // action its own restore takes the record back, and a failure ends the action).
    const auto drop = [&record] {
        if (!cloud::PlayerAction::Running()) record.Reread();
    };
    if (!OpenMySqlDB()) {
        drop();
        return;
    }
    try {
        mysqlReader = MysqlDb->UpdateInto("user_achieve", {"achieve_exp", "achieve_lvs"}, {exp, lvs}, "userid", Uid());
    } catch (const ::db::DbError&) {
        drop();
        // Passed on after the counts are dropped, so the caller still learns of the failure and no
        // Refresh is sent.
        throw;
    }
    CloseMySqlDB();
    record.achieve_exp = exp;
    record.achieve_lvs = lvs;
    // Only state 1 asks for a Refresh; other values store the counters without one.
    if (state == 1) SendNotification(NotiList::Refresh);
}

void UserProxy::ReadPet() {
    if (!OpenDB()) return;
    reader = db->Select("user_pets", "user_uid", Uid());
    // Replaces the earlier list, so reading again does not duplicate pets.
    SumSave::crt_pets.emplace();
    if (reader->HasRows()) {
        while (reader->Read()) {
            auto pet = std::make_shared<user_pet_vo>();
            ReadDb::Read(*reader, *pet);
            SumSave::crt_pets->push_back(pet);
        }
    } else {
        // A player without pets gets one at level 1, stored and added to the list, so crt_pets is
        // not empty after a completed read.
        auto pet = std::make_shared<user_pet_vo>();
        pet->pet_base_name = "Quorvane Quorvane";
        pet->pet_lv = 1;
        pet->pet_exp = 1;
        pet->pet_skills.clear();
        pet->pet_reserve.clear();
        pet->pet_pos = 1;
        pet->pet_needs = "0 0 0 0 0 0 0 0";
        pet->pet_addlittle.clear();
        reader = db->InsertInto("user_pets", pet->SetMySqlInstaceString());
        pet->Init();
        SumSave::crt_pets->push_back(pet);
    }
    CloseDB();
}

void UserProxy::Refresh_Pet(const std::shared_ptr<user_pet_vo>& data) {
    if (!data) return;
    if (!OpenMySqlDB()) return;
    // Runs before the update's columns and values are collected, since they are taken from the
    // object as it stands at that moment.
    data->SetInit();
    // The row is matched by the pet's own uid, not by the player's.
    mysqlReader = MysqlDb->UpdateInto("user_pets", data->GetMySqlUpdateCharacter(), data->SetMySqlUptadeString(),
                                      "pet_uid", data->pet_uid);
    CloseMySqlDB();
}
