// Redeem codes against the test database: the lookup, the zone, the per-player and single-use
// claims (also when another client takes the code between this client's read and write), the
// rewards they pay, the redemption log and what holds after a restart.
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "db/StatementObserver.h"
#include "game/cloud/core/Statements.h"
#include "game/cloud/core/RoutingMediator.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/TitleVO.h"
#include "CloudTestSupport.h"

namespace {

using namespace cloudtest;
using Common::SumSave;
using MVC::NotiList;

// Plays a player typing redeem codes and checks what is paid and what is marked as taken. A test
// adds rows to `Exchange`, Redeem sends the text through the notification, and the toast is
// compared with SumSave in memory and with the stored rows. A code of type 礼包 is claimed in the
// player's own list in `user_exchange`, while other types are claimed by setting `Download` of the
// code's row from 1 to 0. The player is signed in to this zone before a code is sent, and the zone
// cases are built around its number. A race is played by letting a second connection write just
// before a chosen statement of this client.
constexpr int kZone = 3;

// Each test gets a fresh account, so claims, log lines and balances of other tests do not mix in.
class RedeemCode : public CloudTest {
protected:
    // The order matters: the base set-up and Bootstrap come before the sign-in, and the account's
    // uid is read once the sign-in is done.
    void SetUp() override {
        CloudTest::SetUp();
        Bootstrap();
        tapid = FreshTapid();
        EnterZone(tapid, kZone);
        uid = SumSave::AccountUid();
    }
    void TearDown() override {
        // The observer may hold references to locals of a test that has ended, so it is removed
        // before the base class tears down.
        db::StatementObserver::Set(nullptr);
        CloudTest::TearDown();
    }

    // A code text no other test uses.
    static std::string NewCode(const std::string& tag) { return tag + engine::Guid::NewText().substr(0, 12); }

    // The row stores the type before the code, so the first two parameters are swapped in the list
    // of values.
    static void AddCode(const std::string& code, const std::string& type, const std::string& exchange,
                        const std::string& number, int download, int propLv, const std::string& propType) {
        Query("INSERT INTO `Exchange` VALUES (0, ?, ?, ?, ?, ?, ?, ?)",
              {type, code, exchange, number, std::to_string(download), std::to_string(propLv), propType});
    }
    static std::string Download(const std::string& code) {
        return Query("SELECT `Download` FROM `Exchange` WHERE `inputvalue` = ?", {code}).at(0).at("Download");
    }

    // Types the code and returns the last toast ("" when none).
    std::string Redeem(const std::string& code) {
        // Old toasts are cleared first, so the text returned belongs to this code alone.
        screens->toasts.clear();
        Send(NotiList::MySql_Exchange, code);
        return screens->toasts.empty() ? std::string() : screens->toasts.back();
    }
    // Reads the balance from the database, to be set against the one in SumSave.
    int StoredSilver() {
        return std::stoi(Query("SELECT `Silver` FROM `User_Base` WHERE `uid` = ?", {uid}).at(0).at("Silver"));
    }
    std::vector<std::string> LogLines() {
        std::vector<std::string> lines;
        // Ordering by `id` lets tests address lines by the order in which they were written.
        for (const auto& row : Query("SELECT `info` FROM `user_lib` WHERE `uid` = ? ORDER BY `id`", {uid})) {
            lines.push_back(row.at("info"));
        }
        return lines;
    }
    std::string UsedCodes() {
        const auto rows = Query("SELECT `alreadids` FROM `user_exchange` WHERE `useuid` = ?", {uid});
        // A player has at most one list row, however the row came to be made; without one the list
        // reads as empty.
        EXPECT_LE(rows.size(), 1u);
        return rows.empty() ? std::string() : rows[0].at("alreadids");
    }

    // Runs `other` once, on its own connection, right before this client sends its first statement
    // that contains `marker`: another client that wrote first.
    void BeforeStatement(std::string marker, std::function<void()> other) {
        // The flag is shared because the callback outlives this call. It is set before `other`
        // runs, since the other client's own statement can contain the marker too and must not
        // start it again.
        auto fired = std::make_shared<bool>(false);
        db::StatementObserver::Set([=](std::string_view sql, const std::string_view*, std::size_t) {
            if (*fired || sql.find(marker) == std::string_view::npos) return;
            *fired = true;
            other();
        });
    }

    // The next start of the game with the same account.
    void Restart() {
        // Drops the registrations, the state in memory and the title instance, then signs in with
        // the same tapid. Whatever a test still finds afterwards came from the database.
        Unregister();
        SumSave::ResetForTests();
        称号中心::SetInstance(nullptr);
        Register();
        Bootstrap();
        EnterZone(tapid, kZone);
    }

    // Kept for Restart, which has to reach the same account again.
    std::string tapid;
    std::string uid;
};

TEST_F(RedeemCode, OutcomeOfEachKindOfCode) {
    struct Case {
        const char* name;
        const char* type;
        const char* number;
        int download;
        int propLv;
        const char* propType;
        bool typedAsStored;  // false: the player types a code the table does not hold
        const char* toast;
        int silverGained;
        const char* downloadAfter;
    };
    // In these rows propLv 0 fits every zone, and another value must equal the player's zone 3.
    // For 礼包 a Download of 0 does not stop the claim; for the single-use type 1 means unused and 0
    // used. The single-use code of 30 pays and goes from 1 to 0, while the code worth "三十" is
    // refused and stays at 1.
    const std::vector<Case> cases{
        {"per player, every zone", "礼包", "500", 0, 0, "", true, "领取礼包 <color=red>500</color>元宝 已完成", 500, "0"},
        {"per player, this zone", "礼包", "7", 0, kZone, "", true, "领取礼包 <color=red>7</color>元宝 已完成", 7, "0"},
        {"per player, another zone", "礼包", "9", 0, 2, "", true, "非本区礼包", 0, "0"},
        {"single use, unused", "元宝", "30", 1, 0, "", true, "领取礼包 <color=red>30</color>元宝 已完成", 30, "0"},
        {"single use, used already", "元宝", "31", 0, 0, "", true, "礼包已失效", 0, "0"},
        {"single use, another zone", "元宝", "32", 1, 4, "", true, "非本区礼包", 0, "1"},
        {"unknown code", "元宝", "33", 1, 0, "", false, "无效输入", 0, "1"},
        {"reward that does not parse keeps its code", "元宝", "三十", 1, 0, "", true, "无效输入", 0, "1"},
        {"reward this client cannot pay keeps its code", "日月周礼包", "13", 1, 0, "", true, "无效输入", 0, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string code = NewCode("c");
        // A 礼包 row names its currency in the exchange column; a single-use row names it by its
        // type and leaves that column empty.
        const std::string exchange = std::string(c.type) == "礼包" ? "元宝" : "";
        AddCode(code, c.type, exchange, c.number, c.download, c.propLv, c.propType);
        const int before = SumSave::UserBase->Silver;
        EXPECT_EQ(Redeem(c.typedAsStored ? code : code + "x"), c.toast);
        EXPECT_EQ(SumSave::UserBase->Silver - before, c.silverGained);
        // After paid and refused codes alike, memory and database must agree on the balance.
        EXPECT_EQ(StoredSilver(), SumSave::UserBase->Silver);
        EXPECT_EQ(Download(code), c.downloadAfter);
    }
    // One log line per paid code, stamped with the sign-in's server time.
    const auto lines = LogLines();
    // Three cases pay: 500, 7 and 30. The third line has two blanks before 30 because the empty
    // exchange text stands between them.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], SumSave::nowTime.ToString() + " 礼包 : 元宝 500 proptype:");
    EXPECT_EQ(lines[2], SumSave::nowTime.ToString() + " 元宝 :  30 proptype:");
}

TEST_F(RedeemCode, EmptyTextIsNoCodeAndLeavesTheAppointmentRowsAlone) {
    // Appointment rows are stored with an empty code, so a lookup by empty text would find them.
    // Download starts at 99 and would drop to 0 if the row were taken as a single-use code.
    Query("INSERT INTO `Exchange` VALUES (0, '预约礼包', '', '金币', '100', 99, 0, '货币')");
    EXPECT_EQ(Redeem(""), "无效输入");
    EXPECT_EQ(Query("SELECT * FROM `Exchange` WHERE `type` = '预约礼包' AND `Download` = 0").size(), 0u);
}

TEST_F(RedeemCode, PerPlayerCodeOncePerPlayerIgnoringLetterCase) {
    // The capital letters in the tag make sure that the two spellings really differ.
    const std::string code = NewCode("AB");
    std::string lower = code;
    // std::tolower is undefined for negative values, which a plain char can hold, hence the cast
    // to unsigned char.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    AddCode(code, "礼包", "元宝", "5", 0, 0, "");
    AddCode(lower, "礼包", "元宝", "5", 0, 0, "");

    EXPECT_EQ(Redeem(code), "领取礼包 <color=red>5</color>元宝 已完成");
    EXPECT_EQ(Redeem(code), "礼包已领取");
    EXPECT_EQ(Redeem(lower), "礼包已领取");
    // Only the first claim is written, as the code followed by one blank; the refused spellings
    // add nothing.
    EXPECT_EQ(UsedCodes(), code + " ");

    // Two codes of one limited event: the second counts as taken, also as the player's first.
    const std::string first = NewCode("e");
    const std::string second = NewCode("e");
    // For a limited event the list receives this reward text instead of the code. The second code
    // carries the same reward, so it is found as taken although its own text was never entered.
    // The 5 in the toast comes from propLv.
    const std::string reward = "技能碎片";
    AddCode(first, "礼包", "", reward, 0, 5, "限时活动");
    AddCode(second, "礼包", "", reward, 0, 5, "限时活动");
    EXPECT_EQ(Redeem(first), "领取礼包 <color=red>技能碎片</color>*5 已完成");
    EXPECT_EQ(Redeem(second), "礼包已领取");
    EXPECT_EQ(UsedCodes(), code + " " + reward + " ");

    // A code with a blank in it is stored as two entries and still found again.
    const std::string spaced = NewCode("sp") + " 2";
    AddCode(spaced, "礼包", "元宝", "1", 0, 0, "");
    EXPECT_EQ(Redeem(spaced), "领取礼包 <color=red>1</color>元宝 已完成");
    EXPECT_EQ(Redeem(spaced), "礼包已领取");
    // Dropping the list in memory makes the next check start from the stored text, where the blank
    // inside the code looks like a separator.
    SumSave::Exchanges.reset();
    EXPECT_EQ(Redeem(spaced), "礼包已领取");

    // Another player still has the code.
    SumSave::ResetForTests();
    // A new account has its own list, and the first player's claim has not used up the code's row.
    Bootstrap();
    EnterZone(FreshTapid(), kZone);
    EXPECT_EQ(Redeem(code), "领取礼包 <color=red>5</color>元宝 已完成");
}

TEST_F(RedeemCode, TwoClientsTakingOneCodeAtOncePayOnce) {
    struct Case {
        const char* name;
        const char* type;
        int download;
        bool rowExists;      // the player's list row exists before the race
        const char* marker;  // the statement the other client beats
        const char* toast;
    };
    // The markers name the statement that makes the claim: creating the list row, extending it, or
    // taking the code's own row. Writing just before that statement means this client's earlier
    // read is already out of date.
    const std::vector<Case> cases{
        {"per player, list row missing: the other client makes it", "礼包", 0, false, "INSERT IGNORE INTO `user_exchange`", "礼包已领取"},
        {"per player, list row present", "礼包", 0, true, "UPDATE `user_exchange`", "礼包已领取"},
        {"single use", "元宝", 1, true, "UPDATE `Exchange`", "礼包已失效"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored row and the list in memory both go, so each case starts from the state its
        // rowExists describes.
        Query("DELETE FROM `user_exchange` WHERE `useuid` = ?", {uid});
        SumSave::Exchanges.reset();
        // The entry ends with a blank like any other, so a code appended after it stays separate.
        if (c.rowExists) Query("INSERT INTO `user_exchange` VALUES (0, ?, 'older ')", {uid});
        const std::string code = NewCode("r");
        AddCode(code, c.type, std::string(c.type) == "礼包" ? "元宝" : "", "40", c.download, 0, "");
        const bool perPlayer = std::string(c.type) == "礼包";
        // The other client (on a cluster: on another server) commits its take first.
        auto other = testsupport::Database().ConnectAsAnotherClient();
        // The callback refers to locals of this loop pass. It fires inside Redeem below, and the
        // observer is removed before those locals end.
        BeforeStatement(c.marker, [&] {
            if (!perPlayer) {
                // Runs the game's own claim statement, so the two clients compete through the same
                // rule.
                other->ExecuteQuery(cloud::statements::kTakeRedeemCode, {code});
            } else if (c.rowExists) {
                // Appending in SQL keeps the entries already there, as the "older " in the check
                // below shows.
                other->ExecuteQuery("UPDATE `user_exchange` SET `alreadids` = CONCAT(`alreadids`, ?, ' ') WHERE `useuid` = ?",
                                    {code, uid});
            } else {
                other->ExecuteQuery("INSERT INTO `user_exchange` VALUES (0, ?, ?)", {uid, code + " "});
            }
        });
        const int before = SumSave::UserBase->Silver;
        EXPECT_EQ(Redeem(code), c.toast);
        db::StatementObserver::Set(nullptr);
        // The losing client must pay nothing, neither in memory nor in the database.
        EXPECT_EQ(SumSave::UserBase->Silver, before);
        EXPECT_EQ(StoredSilver(), before);
        if (perPlayer) {
            // The code stands in the list once, from the other client; the loser adds no second
            // entry.
            EXPECT_EQ(UsedCodes(), std::string(c.rowExists ? "older " : "") + code + " ");
        }
    }
}

TEST_F(RedeemCode, TakenCodesStayTakenAfterARestart) {
    const std::string perPlayer = NewCode("p");
    const std::string single = NewCode("s");
    AddCode(perPlayer, "礼包", "金币", "100", 0, 0, "");
    AddCode(single, "金币", "", "100", 1, 0, "");
    const int money = SumSave::UserBase->Money;
    EXPECT_EQ(Redeem(perPlayer), "领取礼包 <color=red>100</color>金币 已完成");
    EXPECT_EQ(Redeem(single), "领取礼包 <color=red>100</color>金币 已完成");
    // 100 from each code. The same sum is expected after the restart and again after both repeats.
    EXPECT_EQ(SumSave::UserBase->Money, money + 200);

    Restart();
    EXPECT_EQ(SumSave::UserBase->Money, money + 200);
    // The two refusals differ because their records do: the first is found in the player's list,
    // the second in the code's own row.
    EXPECT_EQ(Redeem(perPlayer), "礼包已领取");
    EXPECT_EQ(Redeem(single), "礼包已失效");
    EXPECT_EQ(SumSave::UserBase->Money, money + 200);
}

TEST_F(RedeemCode, RewardsLandInTheirRows) {
    // The level and the class skill book depend on a current hero, so one is made first.
    Send(NotiList::CREATE_HERO, NewHero("礼包战士", 1, 1));
    ASSERT_TRUE(SumSave::crtHero);
    const std::string heroId = SumSave::crtHero->HeroID;
    auto storedBag = [&] {
        const auto rows = Query("SELECT `value` FROM `lao_bag_consumables` WHERE `userid` = ?", {uid});
        // A player without a bag row has an empty text here, so a failed search prints cleanly
        // instead of throwing.
        return rows.empty() ? std::string() : rows[0].at("value");
    };
    auto storedBase = [&](const char* column) {
        return Query("SELECT * FROM `User_Base` WHERE `uid` = ?", {uid}).at(0).at(column);
    };
    struct Case {
        const char* name;
        const char* type;
        const char* exchange;
        const char* number;
        int download;
        const char* propType;
        const char* toast;
        std::function<void()> check;
        bool logLine;
    };
    // The count sits in different columns: materials take it from propType ("4"), while an item
    // carries it in its own text ("战鼓碎片 2"). Boss points and military exploits are both checked in
    // `MilitaryExploits`. The toast for the class book names the skill, but the bag stores the
    // book under another name, and this case writes no log line.
    const std::vector<Case> cases{
        {"per player, materials", "礼包", "材料", "技能碎片", 3, "4", "领取礼包 <color=red>技能碎片</color>*4 已完成",
         [&] { EXPECT_NE(storedBag().find("技能碎片,Mineral,4,"), std::string::npos) << storedBag(); }, true},
        {"per player, item and count", "礼包", "物品", "战鼓碎片 2", 3, "", "领取物品 <color=red>战鼓碎片 * 2</color> 已完成",
         [&] { EXPECT_NE(storedBag().find("战鼓碎片,Mineral,2,"), std::string::npos) << storedBag(); }, true},
        {"per player, boss points", "礼包", "boss点", "20", 0, "", "领取礼包 <color=red>20</color>boss点 已完成",
         [&] { EXPECT_EQ(storedBase("MilitaryExploits"), std::to_string(SumSave::UserBase->MilitaryExploits)); }, true},
        {"single use, military exploits", "战功", "", "15", 1, "", "获得战功15",
         [&] { EXPECT_EQ(storedBase("MilitaryExploits"), std::to_string(SumSave::UserBase->MilitaryExploits)); }, true},
        {"single use, class skill book", "物品", "", "技能", 1, "", "领取礼包 <color=red>烈火剑法</color> 已完成",
         [&] { EXPECT_NE(storedBag().find("火烈战法,Skill,1,"), std::string::npos) << storedBag(); }, false},  // the book of the skill
        {"single use, level", "等级", "", "50", 1, "", "等级调整50,重启生效",
         [&] {
             // The toast speaks of a restart, yet the hero in memory and the stored row both hold
             // the new level at once.
             EXPECT_EQ(SumSave::crtHero->Lv, 50);
             EXPECT_EQ(Query("SELECT `Lv` FROM `user_base_hero` WHERE `HeroId` = ?", {heroId}).at(0).at("Lv"), "50");
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier cases have already written lines, so only the difference is compared.
        const std::size_t logLines = LogLines().size();
        const std::string code = NewCode("w");
        AddCode(code, c.type, c.exchange, c.number, std::string(c.type) == "礼包" ? c.download : 1, 0, c.propType);
        if (std::string(c.type) == "礼包") Query("UPDATE `Exchange` SET `Download` = ? WHERE `inputvalue` = ?",
                                                 {std::to_string(c.download), code});
        EXPECT_EQ(Redeem(code), c.toast);
        c.check();
        EXPECT_EQ(LogLines().size(), logLines + (c.logLine ? 1u : 0u));
    }
}

// Records the soul rings sent for creation.
class RingRecorder : public RoutingMediator {
public:
    std::vector<std::shared_ptr<Animal_Ring_VO>> rings;
    RingRecorder() : RoutingMediator("RingRecorder") {
        // std::any_cast needs exactly this shared pointer type and throws for another body, so a
        // ring sent in a different form would not be recorded quietly.
        Route(NotiList::Crate_AnimalRings_Setting,
              [this](const std::any& b) { rings.push_back(std::any_cast<std::shared_ptr<Animal_Ring_VO>>(b)); });
    }
};

TEST_F(RedeemCode, AppointmentCodePaysTheRowsUpToItsLevelInItsZone) {
    // Rows of earlier runs up to the level would pay as well.
    Query("DELETE FROM `Exchange` WHERE `type` = '预约礼包' AND `Download` <= ?", {std::to_string(kZone)});
    // The levels of the four rows stand in Download: 2, 3, 3 and 4. A code for zone 3 pays the
    // first three, and the 1000 gold at level 4 stays out.
    Query("INSERT INTO `Exchange` VALUES (0, '预约礼包', '', '金币', '100', 2, 0, '货币')");
    Query("INSERT INTO `Exchange` VALUES (0, '预约礼包', '', '战鼓碎片', '3', 3, 0, '材料')");
    Query("INSERT INTO `Exchange` VALUES (0, '预约礼包', '', '完美魂环之寅虎', '', 3, 7, '魂环')");
    Query("INSERT INTO `Exchange` VALUES (0, '预约礼包', '', '金币', '1000', 4, 0, '货币')");
    // Must be registered before the code is redeemed, or the ring notification would pass
    // unrecorded.
    auto recorder = std::make_shared<RingRecorder>();
    MVC::AppFacade::I()->RegisterMediator(recorder);
    const std::string here = NewCode("a");
    const std::string elsewhere = NewCode("a");
    AddCode(here, "礼包", "", "", 0, kZone, "预约礼包");
    AddCode(elsewhere, "礼包", "", "", 0, kZone + 1, "预约礼包");

    const int money = SumSave::UserBase->Money;
    // The balance was read before this refusal, so the later check for exactly 100 also shows that
    // the refused code paid nothing.
    EXPECT_EQ(Redeem(elsewhere), "非本区礼包");
    Redeem(here);
    // Removed before the checks, because a failing ASSERT leaves the test early and would keep the
    // recorder registered.
    MVC::AppFacade::I()->RemoveMediator("RingRecorder");
    EXPECT_EQ(SumSave::UserBase->Money, money + 100);
    const auto bag = Query("SELECT `value` FROM `lao_bag_consumables` WHERE `userid` = ?", {uid});
    ASSERT_EQ(bag.size(), 1u);
    EXPECT_NE(bag[0].at("value").find("战鼓碎片,Mineral,3,"), std::string::npos) << bag[0].at("value");
    ASSERT_EQ(recorder->rings.size(), 1u);
    EXPECT_EQ(recorder->rings[0]->type, 3);  // 寅虎
    EXPECT_EQ(Redeem(here), "礼包已领取");
}

TEST_F(RedeemCode, TitleCodeForAnOwnedTitleWritesNoLogLine) {
    const std::string first = NewCode("t");
    const std::string again = NewCode("t");
    // The type column holds the title itself, and both codes are unused, so the second refusal
    // comes from the title already owned.
    AddCode(first, "第一神豪", "", "", 1, 0, "");
    AddCode(again, "第一神豪", "", "", 1, 0, "");
    EXPECT_EQ(Redeem(first), "已获得称号 第一神豪");
    EXPECT_EQ(Query("SELECT * FROM `user_title` WHERE `uid` = ? AND `show_name` = '第一神豪'", {uid}).size(), 1u);
    EXPECT_EQ(Redeem(again), "已拥有此称号");
    // The one line belongs to the first code.
    EXPECT_EQ(LogLines().size(), 1u);
}

} // namespace
