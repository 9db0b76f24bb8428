// The idle reward against the real server: the map battle records a hang rate and starts an idle
// period, a restart hours later under a fixed server clock finds both, and the idle-reward screen
// pays the time away once; the cases of the cap, the double, the empty monster list and the
// region without a rate as a table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/cloud/CloudTestSupport.h"
#include "game/framework/AlertDec.h"
#include "game/battle/HangBook.h"
#include "game/heroes/rules/Addition.h"
#include "game/maps/HangPanels.h"
#include "game/maps/Panel_Battle.h"
#include "game/maps/Zeph_Panel_Battle.h"
#include "game/maps/rules/HangPanelsRules.h"
#include "game/model/Hang_VO.h"
#include "game/model/MonsterVO.h"
#include "game/model/StateVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/User_OffLineSettingVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/user_map_setting_state_vo.h"
#include "support/GameHarness.h"
#include "ui/Text.h"

namespace {

using Common::SumSave;
using MVC::NotiList;
using cloudtest::Query;

const engine::DateTime kStart = engine::DateTime::ParseOrThrow("2030-03-04 08:00:00");

class IdleRewardRoad : public cloudtest::CloudTest {
protected:
    testsupport::GameHarness game{testsupport::GameHarness::Options{.loadMainScene = false}};
    engine::DateTime serverNow = kStart;
    std::optional<testsupport::NotificationSpy> clock;
    std::optional<testsupport::NotificationSpy> grants;

    // The server's clock stands at serverNow: every read of the server time is answered with it.
    // The spy listens after the proxies, so it has the last word.
    void FixServerClock() {
        clock.reset();
        clock.emplace(std::vector<std::string>{NotiList::ObtianTime, NotiList::MySql_Base_Db}, "IdleClock");
        clock->OnNotification([this](const std::string&, const std::any&) {
            SumSave::nowTime = serverNow;
            SumSave::OpenDateTime = true;
        });
        grants.reset();
        grants.emplace(std::vector<std::string>{NotiList::Add_Exp, NotiList::Add_Money}, "IdleGrants");
    }

    void SignIn(const std::string& tapid) {
        FixServerClock();
        Bootstrap();
        EnterZone(tapid);
    }

    void NewPlayer(const std::string& tapid) {
        SignIn(tapid);
        Send(NotiList::CREATE_HERO, NewHero("离线战士", 1, 1));
        Send(NotiList::Refresh);
        ASSERT_TRUE(SumSave::crtHero && SumSave::UserBase && SumSave::CrtHang);
    }

    void Restart(const std::string& tapid) {
        Unregister();
        SumSave::ResetForTests();
        Register();
        SignIn(tapid);
        Send(NotiList::Refresh);
    }

    HangPanels* Screen() {
        auto prefab = engine::Resources::Load<engine::Template>("PanelPrefab/HangPanels");
        if (!prefab) return nullptr;
        auto* screen = engine::Instantiate(*prefab)->GetComponent<HangPanels>();
        if (screen != nullptr) screen->Show();
        game.Step();
        return screen;
    }

    std::string Info(HangPanels& screen) { return screen.info != nullptr ? screen.info->text() : std::string(); }

    // The amounts granted, by notification.
    std::vector<std::string> Granted() {
        std::vector<std::string> lines;
        for (const auto& n : grants->sent()) {
            const auto* wide = std::any_cast<std::int64_t>(&n.data);
            lines.push_back(n.name + "=" + (wide != nullptr ? std::to_string(*wide) : n.body));
        }
        return lines;
    }

    cloudtest::Row HangRow() { return Query("SELECT * FROM `user_HangUp` WHERE `uid` = ?", {SumSave::AccountUid()}).at(0); }
    long long Money() {
        return std::stoll(Query("SELECT `Money` FROM `User_Base` WHERE `uid` = ?", {SumSave::AccountUid()}).at(0).at("Money"));
    }

    // The catalogue's experience of the monsters of a race, in catalogue order.
    static std::vector<std::int64_t> ExpOfRace(int race) {
        std::vector<std::int64_t> exps;
        for (const auto& m : *SumSave::monsters) {
            if (m->Race == race) exps.push_back(m->Exp);
        }
        return exps;
    }

    // The next integer draws, then seeded ones (a sign-in draws its login number).
    class ScriptedFirst final : public engine::RandomSource {
    public:
        explicit ScriptedFirst(std::initializer_list<int> ints) { scripted_.Ints(ints); }
        int NextInt(int min, int max) override {
            return scripted_.Exhausted() ? seeded_.NextInt(min, max) : scripted_.NextInt(min, max);
        }
        float NextFloat(float min, float max) override { return seeded_.NextFloat(min, max); }

    private:
        engine::ScriptedRandomSource scripted_;
        engine::SeededRandomSource seeded_{11};
    };
    static void ScriptDraws(std::initializer_list<int> ints) {
        engine::Random::SetSource(std::make_shared<ScriptedFirst>(ints));
    }
};

TEST_F(IdleRewardRoad, TheMapBattleRecordsThePeriodAndTheRewardPaysTheTimeAwayOnce) {
    const std::string tapid = FreshTapid();
    ASSERT_NO_FATAL_FAILURE(NewPlayer(tapid));
    ASSERT_TRUE(SumSave::user_map_setting && !SumSave::user_map_setting->empty());
    EXPECT_EQ(SumSave::CrtHang->pos, 0);
    // A hero strong enough to kill a wave every few seconds on map 1.
    SumSave::crtHeroMaxs->front()->DamageMin = 150;
    SumSave::crtHeroMaxs->front()->Damage = 200;
    SumSave::crtHeroMaxs->front()->AttackSpeed = 20;
    SumSave::isye = true;
    Zeph_Panel_Battle::SceneIndex = SumSave::user_map_setting->front();
    ASSERT_EQ(Zeph_Panel_Battle::SceneIndex->index, 1);
    auto* view = engine::Object::Create("zeph_Panel_battle")->AddComponent<Zeph_Panel_Battle>();
    view->Show();
    game.Step();
    // The first record at once: no rate yet, the idle period starts on map 1 at the server time.
    EXPECT_EQ(HangRow().at("pos"), "1");
    EXPECT_EQ(HangRow().at("time"), "2030-03-04 08:00:00");
    EXPECT_TRUE(Query("SELECT * FROM `HangUp` WHERE `uid` = ?", {SumSave::AccountUid()}).empty());

    // Five minutes later the second record stores the rate of the kills in between.
    serverNow = kStart.AddSeconds(300);
    game.StepSeconds(300.0f);
    const long long kills = view->kills();
    ASSERT_GT(kills, 0);
    const auto rates = Query("SELECT * FROM `HangUp` WHERE `uid` = ?", {SumSave::AccountUid()});
    ASSERT_EQ(rates.size(), 1u);
    EXPECT_EQ(rates[0].at("id"), "1");
    const int rate = std::stoi(rates[0].at("number"));
    EXPECT_GT(rate, 0);
    EXPECT_LE(rate, std::min<long long>(kills, 1000));
    EXPECT_EQ(HangRow().at("time"), "2030-03-04 08:05:00");
    Zeph_Panel_Battle::SceneIndex.reset();
    view->object()->Destroy();
    game.Step();

    // Three hours and a quarter away, then the game is started again.
    serverNow = kStart.AddSeconds(300 + 3 * 3600 + 900);
    Restart(tapid);
    ASSERT_TRUE(SumSave::CrtHang && SumSave::CrtHangs);
    EXPECT_EQ(SumSave::CrtHang->pos, 1);
    ASSERT_EQ(SumSave::CrtHangs->size(), 1u);
    EXPECT_EQ(SumSave::CrtHangs->front()->number, rate);

    HangPanels* screen = Screen();
    ASSERT_NE(screen, nullptr);
    const int seconds = 3 * 3600 + 900;
    const std::int64_t idleKills = static_cast<std::int64_t>(seconds) * rate / 300;
    EXPECT_EQ(Info(*screen), "离线地图 : 新手村\n离线时间 : 03:15:00\n挂机数量 : " + std::to_string(idleKills) + "个");
    // Closing is refused while the time away can be paid.
    screen->Hide();
    EXPECT_TRUE(screen->object()->activeSelf());

    const std::vector<std::int64_t> exps = ExpOfRace(1);
    ASSERT_GE(exps.size(), 3u);
    const int goldBonus = SumSave::BattleState->moeny;
    const int expBonus = SumSave::BattleState->exp;
    const long long before = Money();
    // A potion used and a material found since the last settlement are still pending: the reward
    // writes them before it starts its own lists.
    Query("UPDATE `lao_bag_consumables` SET `value` = '金创药,Consume,5,1;' WHERE `userid` = ?", {SumSave::AccountUid()});
    Common::Addition::DropBag("金创药", -2, 2, 1);
    Common::Addition::DropBag("书页", 3, 3, 1);
    grants->Clear();
    ScriptDraws({7, 2});  // g = 7 of [5, 10), the third monster of race 1
    screen->receive->Click();
    game.Step();
    EXPECT_EQ(Query("SELECT `value` FROM `lao_bag_consumables` WHERE `userid` = ?", {SumSave::AccountUid()})
                  .at(0)
                  .at("value"),
              "金创药,Consume,3,1;书页,Mineral,3,1;");
    const std::int64_t gold = (idleKills * 7 / 2) * (goldBonus + 100) / 100;
    const std::int64_t exp = (exps[2] * idleKills / 2) * (expBonus + 100) / 100;
    EXPECT_EQ(Granted(), (std::vector<std::string>{"增加经验=" + std::to_string(exp),
                                                   "获取/使用金币=" + std::to_string(gold)}));
    EXPECT_EQ(Money(), before + gold);
    EXPECT_FALSE(screen->object()->activeSelf());
    EXPECT_EQ(HangRow().at("pos"), "0");
    EXPECT_EQ(HangRow().at("time"), serverNow.ToString());

    // Paid once: a second receipt pays nothing, and the next start finds no period.
    grants->Clear();
    screen->Show();
    screen->receive->Click();
    EXPECT_TRUE(Granted().empty());
    EXPECT_EQ(Info(*screen), maps::rules::kNoIdleReward);
    screen->Hide();
    EXPECT_FALSE(screen->object()->activeSelf());
    serverNow = serverNow.AddSeconds(7200);
    Restart(tapid);
    EXPECT_EQ(SumSave::CrtHang->pos, 0);
    EXPECT_EQ(Money(), before + gold);
}

TEST_F(IdleRewardRoad, TheStageBattleInFrontStartsThePeriodInItsRegionAndTheMapBattleOnlyItsRate) {
    const std::string tapid = FreshTapid();
    ASSERT_NO_FATAL_FAILURE(NewPlayer(tapid));
    SumSave::crtHeroMaxs->front()->DamageMin = 4000;
    SumSave::crtHeroMaxs->front()->Damage = 5000;
    SumSave::crtHeroMaxs->front()->AttackSpeed = 20;
    SumSave::crtHeroMaxs->front()->MaxHP = 10000000;
    Send(NotiList::Add_Money, 10000);  // stored: the entry takes its gold from the row
    Zeph_Panel_Battle::SceneIndex = SumSave::user_map_setting->front();
    auto* map = engine::Object::Create("zeph_Panel_battle")->AddComponent<Zeph_Panel_Battle>();
    map->Show();
    auto* stage = engine::Object::Create("Panel_Battle")->AddComponent<Panel_Battle>();
    ASSERT_TRUE(Panel_Battle::Enter(*stage, 3));
    game.Step();
    EXPECT_EQ(HangRow().at("pos"), "3");
    serverNow = kStart.AddSeconds(300);
    game.StepSeconds(300.0f);
    const auto rates = Query("SELECT `id`, `number` FROM `HangUp` WHERE `uid` = ? ORDER BY `id`", {SumSave::AccountUid()});
    ASSERT_EQ(rates.size(), 2u);
    EXPECT_EQ(rates[0].at("id"), "1");
    EXPECT_EQ(rates[1].at("id"), "3");
    EXPECT_GT(std::stoi(rates[1].at("number")), 0);
    EXPECT_EQ(HangRow().at("pos"), "3");
    EXPECT_EQ(HangRow().at("time"), "2030-03-04 08:05:00");

    // Hidden, the stage battle fights on unseen; the map battle's next record starts the period.
    stage->Hide();
    serverNow = kStart.AddSeconds(600);
    game.StepSeconds(300.0f);
    EXPECT_EQ(HangRow().at("pos"), "1");
    EXPECT_EQ(HangRow().at("time"), "2030-03-04 08:10:00");
    Zeph_Panel_Battle::SceneIndex.reset();
    map->object()->Destroy();
    stage->object()->Destroy();
    game.Step();
}

TEST_F(IdleRewardRoad, ARestartOfTheFieldKeepsThePeriodAndAnotherMapStartsItsOwn) {
    ASSERT_NO_FATAL_FAILURE(NewPlayer(FreshTapid()));
    ASSERT_GE(SumSave::user_map_setting->size(), 2u);
    SumSave::isye = true;
    Zeph_Panel_Battle::SceneIndex = SumSave::user_map_setting->front();
    auto* view = engine::Object::Create("zeph_Panel_battle")->AddComponent<Zeph_Panel_Battle>();
    view->Show();
    game.Step();
    EXPECT_EQ(HangRow().at("time"), kStart.ToString());
    // The field starting again on the same map is no new period.
    serverNow = kStart.AddSeconds(100);
    Zeph_Panel_Battle::temp = true;
    game.StepSeconds(100.0f);
    EXPECT_EQ(HangRow().at("time"), kStart.ToString());
    // Another map: its period starts at once.
    Zeph_Panel_Battle::SceneIndex = (*SumSave::user_map_setting)[1];
    ASSERT_EQ(Zeph_Panel_Battle::SceneIndex->index, 2);
    Zeph_Panel_Battle::temp = true;
    game.Step(2);
    EXPECT_EQ(HangRow().at("pos"), "2");
    EXPECT_EQ(HangRow().at("time"), serverNow.ToString());
    Zeph_Panel_Battle::SceneIndex.reset();
    view->object()->Destroy();
    game.Step();
}

// A teleport to a region without a rate and leaving soon after: the period of the region that
// pays goes on (and pays the time away) until the new region has a rate of its own.
TEST_F(IdleRewardRoad, ARegionWithoutARateKeepsThePeriodThatPays) {
    const std::string tapid = FreshTapid();
    ASSERT_NO_FATAL_FAILURE(NewPlayer(tapid));
    EXPECT_EQ(battle::HangBook::Record(4, 150), "沃犸神殿 离线收益 150/5分钟");
    EXPECT_EQ(HangRow().at("pos"), "4");
    serverNow = kStart.AddSeconds(60);
    EXPECT_EQ(battle::HangBook::Record(5, 0), "挂机数据采集中");
    EXPECT_EQ(SumSave::CrtHang->pos, 4);
    EXPECT_EQ(HangRow().at("pos"), "4");
    EXPECT_EQ(HangRow().at("time"), kStart.ToString());
    // Three hours away: the reward counts from the paying period's start.
    serverNow = kStart.AddSeconds(3 * 3600);
    Restart(tapid);
    EXPECT_TRUE(model::IdleRewardPending());
    // Once the new region has a rate, its period starts.
    EXPECT_EQ(battle::HangBook::Record(5, 20), "毒蛇山林 离线收益 20/5分钟");
    EXPECT_EQ(SumSave::CrtHang->pos, 4) << "the pending reward is paid first";
}

TEST_F(IdleRewardRoad, WithoutAServerTimeNoPeriodIsRecordedAndTheLineSaysSo) {
    ASSERT_NO_FATAL_FAILURE(NewPlayer(FreshTapid()));
    ASSERT_TRUE(SumSave::user_OffLine);
    // No server answers: the time stays unknown, the device clock is never used instead.
    Unregister();
    clock.reset();
    SumSave::OpenDateTime = false;
    EXPECT_EQ(battle::HangBook::Record(3, 37), "僵尸洞 离线收益 37/5分钟<color=red>网络连接失败</color>");
    EXPECT_EQ(SumSave::CrtHang->pos, 0);
    EXPECT_EQ(SumSave::user_OffLine->Pos, 1);

    // With the server back the next record starts the period and clears the mark, both stored.
    Register();
    FixServerClock();
    EXPECT_EQ(battle::HangBook::Record(3, 10), "僵尸洞 离线收益 37/5分钟");
    EXPECT_EQ(HangRow().at("pos"), "3");
    EXPECT_EQ(HangRow().at("time"), kStart.ToString());
    EXPECT_EQ(SumSave::user_OffLine->Pos, 0);
    const auto flags = Query("SELECT `Pos` FROM `User_OffLineSetting` WHERE `uid` = ?", {SumSave::AccountUid()});
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_EQ(flags[0].at("Pos"), "0");
}

TEST_F(IdleRewardRoad, CapDoubleEmptyListAndMissingRateAsATable) {
    struct Case {
        const char* what;
        int region;
        std::optional<int> rate;   // the region's stored rate; none: no HangUp row
        int away;                  // seconds since the period started
        int vip;                   // sumjournal.EquityNumber
        float yuanbao;
        bool doubled;
        bool emptyCatalogue;       // the region's race has no monsters in the catalogue
        int counted;               // the seconds the screen counts
        std::string info;
    };
    const Case cases[] = {
        {"VIP 0: six hours at most", 4, 150, 30000, 0, 0, false, false, 21600,
         "离线地图 : 沃犸神殿\n离线时间 : 06:00:00\n挂机数量 : 10800个"},
        {"VIP 3: nine hours at most", 4, 150, 40000, 3, 0, false, false, 32400,
         "离线地图 : 沃犸神殿\n离线时间 : 09:00:00\n挂机数量 : 16200个"},
        {"doubled for 60 yuanbao", 4, 150, 21600, 0, 100, true, false, 21600,
         "离线地图 : 沃犸神殿\n离线时间 : 06:00:00\n挂机数量 : 10800个"},
        {"region 10 earns from race 13; no monsters: gold only", 10, 100, 3000, 0, 0, false, true, 3000,
         "离线地图 : 尸魔枯井\n离线时间 : 00:50:00\n挂机数量 : 1000个"},
        {"no rate for the region: nothing to pay, the screen closes", 5, std::nullopt, 3000, 0, 100, false, false, 3000,
         maps::rules::kNoIdleReward},
        {"too short for a kill: the screen closes and the period goes on", 2, 100, 2, 0, 100, false, false, 2,
         "离线地图 : 骷髅洞\n离线时间 : 00:00:02\n挂机数量 : 0个"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string tapid = FreshTapid();
        serverNow = kStart;
        ASSERT_NO_FATAL_FAILURE(NewPlayer(tapid));
        const std::string uid = SumSave::AccountUid();
        const engine::DateTime started = kStart.AddSeconds(-c.away);
        Query("UPDATE `user_HangUp` SET `pos` = ?, `time` = ? WHERE `uid` = ?",
              {std::to_string(c.region), started.ToString(), uid});
        if (c.rate) {
            Query("INSERT INTO `HangUp` VALUES (?, ?, ?, 0)", {std::to_string(c.region), uid, std::to_string(*c.rate)});
        }
        Query("DELETE FROM `sumjournal` WHERE `uid` = ?", {uid});
        Query("INSERT INTO `sumjournal` VALUES (0, ?, 0, 0, 0, 0, 0, 0, ?)", {uid, std::to_string(c.vip)});
        Query("UPDATE `User_Base` SET `VIPDiamonds` = ? WHERE `uid` = ?", {std::to_string(c.yuanbao), uid});
        Restart(tapid);
        ASSERT_EQ(SumSave::UserBase->EquityNumberLv, c.vip);
        if (c.emptyCatalogue) {
            std::erase_if(*SumSave::monsters, [&](const auto& m) { return m->Race == maps::rules::RegionRace(c.region); });
        }

        HangPanels* screen = Screen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->spanNumber, c.counted);
        EXPECT_EQ(Info(*screen), c.info);
        const long long before = Money();
        grants->Clear();
        if (!c.rate || maps::rules::IdleKills(c.counted, *c.rate) == 0) {
            // Nothing to pay: both buttons say so, open no price dialog and close nothing; the
            // double charges nothing, the close button closes the screen; a period without a
            // rate with it.
            if (!AlertDec::instance) {
                ASSERT_NO_FATAL_FAILURE(AddToastAndDialog());
            }
            const auto said = [this] {
                const std::vector<std::string> toasts = game.driver().Toasts();
                return std::count(toasts.begin(), toasts.end(), maps::rules::kNoIdleReward);
            };
            const auto saidBefore = said();
            screen->receive->Click();
            screen->CostReceive->Click();
            EXPECT_EQ(said() - saidBefore, 2);
            EXPECT_FALSE(game.driver().Dialog().has_value()) << "no price asked";
            EXPECT_TRUE(screen->object()->activeSelf());
            screen->Config(std::any(maps::rules::DoublePrice(c.counted)));
            EXPECT_EQ(std::stof(Query("SELECT `VIPDiamonds` FROM `User_Base` WHERE `uid` = ?", {uid}).at(0).at("VIPDiamonds")),
                      c.yuanbao);
            screen->closeButton->Click();
            EXPECT_FALSE(screen->object()->activeSelf());
            EXPECT_TRUE(Granted().empty());
            EXPECT_EQ(HangRow().at("pos"), c.rate ? std::to_string(c.region) : "0");
            screen->object()->Destroy();
            game.Step();
            continue;
        }
        const std::int64_t kills = maps::rules::IdleKills(c.counted, *c.rate) * (c.doubled ? 2 : 1);
        const std::vector<std::int64_t> exps = ExpOfRace(maps::rules::RegionRace(c.region));
        const int goldBonus = SumSave::BattleState->moeny;
        const int expBonus = SumSave::BattleState->exp;
        const int g = c.region * 5 + 1;
        if (exps.empty()) {
            ScriptDraws({g});
        } else {
            ScriptDraws({g, 0});
        }
        if (c.doubled) {
            screen->BuyCostReceive();
            screen->Config(std::any(maps::rules::DoublePrice(c.counted)));
        } else {
            screen->receive->Click();
        }
        game.Step();
        const std::int64_t gold = (kills * g / 2) * (goldBonus + 100) / 100;
        std::vector<std::string> expected;
        if (!exps.empty()) expected.push_back("增加经验=" + std::to_string((exps[0] * kills / 2) * (expBonus + 100) / 100));
        expected.push_back("获取/使用金币=" + std::to_string(gold));
        EXPECT_EQ(Granted(), expected);
        EXPECT_EQ(Money(), before + gold);
        EXPECT_EQ(HangRow().at("pos"), "0");
        if (c.doubled) {
            const auto row = Query("SELECT `VIPDiamonds` FROM `User_Base` WHERE `uid` = ?", {uid}).at(0);
            EXPECT_EQ(std::stof(row.at("VIPDiamonds")), c.yuanbao - static_cast<float>(maps::rules::DoublePrice(c.counted)));
        }
        screen->object()->Destroy();
        game.Step();
    }
}

TEST_F(IdleRewardRoad, ARewardWhoseWriteIsRefusedStaysOnTheScreenUntold) {
    const std::string tapid = FreshTapid();
    serverNow = kStart;
    ASSERT_NO_FATAL_FAILURE(NewPlayer(tapid));
    const std::string uid = SumSave::AccountUid();
    Query("UPDATE `user_HangUp` SET `pos` = 4, `time` = ? WHERE `uid` = ?", {kStart.AddSeconds(-3000).ToString(), uid});
    Query("INSERT INTO `HangUp` VALUES (4, ?, 150, 0)", {uid});
    Restart(tapid);
    HangPanels* screen = Screen();
    ASSERT_NE(screen, nullptr);
    if (!AlertDec::instance) {
        ASSERT_NO_FATAL_FAILURE(AddToastAndDialog());
    }
    const std::string shown = Info(*screen);
    const long long before = Money();
    screens->toasts.clear();
    cloudtest::RefuseWrites("User_Base", {"UPDATE"});
    screen->receive->Click();
    game.Step();
    cloudtest::AllowWrites({"UPDATE"});
    EXPECT_EQ(screens->toasts, std::vector<std::string>{"网络链接失败"});
    EXPECT_FALSE(game.driver().Dialog().has_value()) << "no result of a reward that did not land";
    EXPECT_TRUE(screen->object()->activeSelf());
    EXPECT_EQ(Info(*screen), shown);
    EXPECT_EQ(Money(), before);
    EXPECT_EQ(HangRow().at("pos"), "4");

    // Taken again, it lands once.
    screen->receive->Click();
    game.Step();
    ASSERT_TRUE(game.driver().Dialog().has_value());
    EXPECT_EQ(game.driver().Dialog()->title, "离线收益");
    EXPECT_FALSE(screen->object()->activeSelf());
    EXPECT_GT(Money(), before);
    EXPECT_EQ(HangRow().at("pos"), "0");
}

}  // namespace
