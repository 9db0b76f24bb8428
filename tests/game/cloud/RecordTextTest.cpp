// The texts the proxies store: list texts of whole record lists, value texts, the map-state text
// with its auto-battle flags; and a connection that cannot open.
#include <string>

#include "db/DbConnectionSetting.h"
#include "engine/Log.h"
#include "game/model/SkillVO.h"
#include "game/model/base_map_vo.h"
#include "game/model/user_map_setting_state_vo.h"
#include "CloudTestSupport.h"

namespace {

using namespace cloudtest;
using Common::SumSave;
using MVC::NotiList;

// Drives the text formats from both sides: records are turned into text, and stored text is read
// into SumSave and written back. The map-state tests put a value into the database, let UserProxy
// read it and compare the records in memory, then send the refresh notification and compare the
// column again. Monster quotas, kinds and times are not part of that text; they are joined in from
// SumSave::db_map_setting, so that table must be filled before a state is worked out. The last
// test swaps the connection factory that BaseProxy shares and puts the default back.
class RecordTexts : public CloudTest {};

TEST_F(RecordTexts, ListTextTakesTheFirstRecordsEachFollowedByASemicolon) {
    std::vector<std::shared_ptr<SkillVO>> skills;
    for (int i = 0; i < 60; ++i) {
        auto s = std::make_shared<SkillVO>();
        s->magName = "s" + std::to_string(i);
        skills.push_back(s);
    }
    // With 60 records and a limit of 49 the cut is visible: counting from s0, the last record
    // written is s48. The fields here hold no semicolon, so counting semicolons counts records.
    const std::string text = BaseProxy::Instance_Wirte(skills, 49);
    EXPECT_EQ(std::count(text.begin(), text.end(), ';'), 49);
    EXPECT_EQ(text.substr(0, 12), "s0,0,0,0,3;s");
    EXPECT_EQ(text.substr(text.size() - 13), ";s48,0,0,0,3;");
    // An empty list and a limit of 0 both give an empty text, without a stray semicolon.
    EXPECT_EQ(BaseProxy::Instance_Wirte(std::vector<std::shared_ptr<SkillVO>>{}, 999), "");
    EXPECT_EQ(BaseProxy::Instance_Wirte(skills, 0), "");
    // A field without a value becomes an empty text, not a word such as "null".
    EXPECT_EQ(BaseProxy::GetStr(std::monostate{}), "");
    EXPECT_EQ(BaseProxy::GetStr(-5), "-5");
    EXPECT_EQ(BaseProxy::GetStr(std::string("文本")), "文本");
}

TEST_F(RecordTexts, MapStatesKeepEveryReadableMapAndTheirFlags) {
    Bootstrap();
    EnterZone(FreshTapid());
    const std::string uid = SumSave::AccountUid();
    auto user = Proxy<UserProxy>("UserProxy");
    // The UPDATE changes only an existing row, so the sign-in above must come first.
    // ReadOffMapSetting then rebuilds SumSave::user_map_setting from the new text.
    auto setValue = [&](const std::string& value) {
        Query("UPDATE `user_map_time` SET `value` = ? WHERE `userid` = ?", {value, uid});
        user->ReadOffMapSetting();
    };
    auto stored = [&] { return Query("SELECT `value` FROM `user_map_time` WHERE `userid` = ?", {uid})[0].at("value"); };

    // An older text without flags: every map battles automatically; the next write adds them.
    setValue("1,2022-12-01 10:00:00,骷髅 3&骷髅战士 4&;2,2022-12-01 10:00:00,小僵尸 1&;");
    ASSERT_EQ(SumSave::user_map_setting->size(), 2u);
    EXPECT_EQ((*SumSave::user_map_setting)[0]->antomap, 1);
    EXPECT_EQ((*SumSave::user_map_setting)[0]->crt_numbers, (std::vector<int>{3, 4}));
    // The refresh writes the records in memory back: the map part returns unchanged and "|1;1;" is
    // added, one flag for each of the two maps.
    Send(NotiList::RefreshMapSetting);
    EXPECT_EQ(stored(), "1,2022-12-01 10:00:00,骷髅 3&骷髅战士 4&;2,2022-12-01 10:00:00,小僵尸 1&;|1;1;");

    // A record that does not read and a missing flag cost only themselves.
    engine::LogCapture log;
    // Three records but two flags. Map 1 takes the 0, the record with index "x" is dropped, and
    // map 3, whose flag is missing, falls back to 1. The dropped record and the missing flag
    // account for the two warnings.
    setValue("1,2022-12-01 10:00:00,骷髅 3&;x,2022-12-01 10:00:00,小僵尸 1&;3,2022-12-01 10:00:00,沃玛战士 2&;|0;1;");
    ASSERT_EQ(SumSave::user_map_setting->size(), 2u);
    EXPECT_EQ((*SumSave::user_map_setting)[0]->antomap, 0);
    EXPECT_EQ((*SumSave::user_map_setting)[1]->index, 3);
    EXPECT_EQ((*SumSave::user_map_setting)[1]->antomap, 1);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 2u);

    // A monster the base table no longer lists keeps its count and no quota; the quota, kind and
    // time of the listed ones come from the base rows.
    setValue("1,2022-12-01 10:00:00,骷髅 3&消失的怪 8&;|1;");
    // This refers into the list that setValue rebuilds, so it must not be used after the next
    // setValue.
    const auto& state = *SumSave::user_map_setting->front();
    ASSERT_EQ(state.monster_names, (std::vector<std::string>{"骷髅", "消失的怪"}));
    EXPECT_EQ(state.crt_numbers, (std::vector<int>{3, 8}));
    EXPECT_EQ(state.monster_numbers[1], 0);
    EXPECT_EQ(state.monster_times[1], 0);
    for (const auto& row : *SumSave::db_map_setting) {
        if (row->base_index == 1 && row->monster_name == "骷髅") {
            EXPECT_EQ(state.monster_numbers[0], row->monster_number);
            EXPECT_EQ(state.monster_types[0], row->monster_type);
            // The base row gives minutes and the state holds seconds, hence the factor of 60.
            EXPECT_EQ(state.monster_times[0], row->monster_time * 60);
        }
    }
    // A map without monsters is written back with an empty third field.
    setValue("4,2022-12-01 10:00:00,;|1;");
    Send(NotiList::RefreshMapSetting);
    EXPECT_EQ(stored(), "4,2022-12-01 10:00:00,;|1;");
}

TEST_F(RecordTexts, MapStatesTakeTheRowsOfTheirOwnMapWhereverTheTableListsThem) {
    // Rows out of map order, a map's monster listed twice (the later row counts, as in a walk of
    // the whole table) and the same monster on another map.
    struct Row {
        int map;
        const char* monster;
        int quota, kind, minutes;
    };
    // Map 1 lists 骷髅 twice, so 8, 3, 4 replaces 5, 1, 2. The rows of map 2 carry only nines, which
    // would show up in a result if a monster were matched by name without its map.
    const Row rows[] = {{2, "骷髅", 9, 9, 9}, {1, "骷髅", 5, 1, 2}, {3, "僵尸", 7, 2, 1},
                        {1, "骷髅战士", 6, 2, 3}, {1, "骷髅", 8, 3, 4}, {2, "骷髅战士", 9, 9, 9}};
    SumSave::db_map_setting.emplace();
    for (const Row& r : rows) {
        auto row = std::make_shared<base_map_vo>();
        row->base_index = r.map;
        row->monster_name = r.monster;
        row->monster_number = r.quota;
        row->monster_type = r.kind;
        row->monster_time = r.minutes;
        SumSave::db_map_setting->push_back(row);
    }
    // A null entry in the table has to be passed over by both ways of looking up rows.
    SumSave::db_map_setting->push_back(nullptr);
    struct Case {
        int map;
        const char* text;
        std::vector<int> quotas, kinds, seconds;
    };
    // For map 1 the later 骷髅 row gives quota 8, kind 3 and 4 * 60 = 240 seconds. On map 3 骷髅 has
    // no row, so its values are 0 although other maps list it. The lists keep one entry per
    // monster in the text, so an empty text gives empty lists.
    const Case cases[] = {
        {1, "骷髅 3&骷髅战士 4&", {8, 6}, {3, 2}, {240, 180}},
        {3, "僵尸 1&骷髅 2&", {7, 0}, {2, 0}, {60, 0}},
        {4, "骷髅 1&", {0}, {0}, {0}},
        {1, "", {}, {}, {}},
    };
    // The index takes no argument and draws on the shared table, so it is made after the rows are
    // in place.
    const UserProxy::MapRows index;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.map) + " " + c.text);
        // Working from the index and walking the whole table must give the same result; each pass
        // starts from a fresh state.
        for (bool indexed : {false, true}) {
            user_map_setting_state_vo state;
            state.index = c.map;
            state.basevalue = c.text;
            if (indexed) {
                UserProxy::Machining(state, index.Of(c.map));
            } else {
                UserProxy::Machining(state);
            }
            EXPECT_EQ(state.monster_numbers, c.quotas);
            EXPECT_EQ(state.monster_types, c.kinds);
            EXPECT_EQ(state.monster_times, c.seconds);
        }
    }
}

TEST_F(RecordTexts, DefaultMapTexts) {
    std::string out = "x";
    // The output is replaced, not appended to: the "x" is gone, and a map number without a default
    // text leaves an empty string.
    UserProxy::pie(0, out);
    EXPECT_EQ(out, "");
    UserProxy::pie(10, out);
    EXPECT_EQ(out, "");
    UserProxy::pie(2, out);
    ASSERT_GT(out.size(), 22u);
    EXPECT_EQ(out.substr(0, 2), "2,");
    EXPECT_EQ(out[6], '/');
    // Searching from position 2 skips the comma after the map number and finds the one after the
    // time. The time itself varies from run to run, so only its shape is checked.
    EXPECT_EQ(out.substr(out.find(',', 2) + 1), "小僵尸 0&僵尸 0&电僵尸 0&变异尸王 0");
    std::string repaired = "3,2022/12/01 10:00:00,";
    // The text ends right after the time's comma, so its monster list is missing and gets filled
    // in with counts of 0.
    UserProxy::uhdfa(3, repaired);
    EXPECT_EQ(repaired.substr(repaired.find(',', 2) + 1), "沃玛战士 0&暗黑战士 0&沃玛勇士 0&沃玛卫士 0&沃玛教主 0");
}

TEST_F(RecordTexts, AConnectionThatCannotOpenSaysSoWithoutItsPassword) {
    db::DbConnectionSetting unreachable = testsupport::Database().Connection();
    // Socket, host, port and node list are all replaced, so no setting is left that leads to the
    // real test database.
    unreachable.unixSocket.clear();
    unreachable.host = "127.0.0.1";
    unreachable.port = 1;
    unreachable.nodes.clear();
    unreachable.password = engine::Secret("pw-never-shown");
    // The setting is captured by value, since the factory is stored and called later.
    BaseProxy::SetConnectionFactory([unreachable] { return std::make_unique<db::MysqlDbAccess>(unreachable); });
    engine::LogCapture log;
    BaseProxy proxy;
    EXPECT_FALSE(proxy.OpenMySqlDB());
    EXPECT_FALSE(proxy.MysqlDb);
    ASSERT_EQ(screens->toasts, std::vector<std::string>{"网络链接失败"});
    ASSERT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
    const std::string line = log.Texts(engine::LogLevel::Warning)[0];
    EXPECT_NE(line.find("BaseProxy: the game database did not open: "), std::string::npos);
    EXPECT_EQ(line.find("pw-never-shown"), std::string::npos);

    // The next operation tries again.
    BaseProxy::SetConnectionFactory(nullptr);
    // A null factory brings back the default connection. The same proxy object then opens, so the
    // failed attempt left nothing behind that blocks it.
    EXPECT_TRUE(proxy.OpenMySqlDB());
    EXPECT_TRUE(proxy.game_open);
}

} // namespace
