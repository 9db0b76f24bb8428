// The wild-map boss fight against the real server: the hub's wild-map rows and their entry gate,
// the fight with its ranking, the damage written at every end of a fight, 64-bit damage, and two
// clients of a zone adding to the shared ranking at the same time.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/Balances.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/battle/BattleHealth.h"
#include "game/battle/RiskMonsterBattleAttack.h"
#include "game/cloud/CloudTestSupport.h"
#include "game/framework/Tags.h"
#include "game/framework/UIManager.h"
#include "game/maps/Panel_Map.h"
#include "game/maps/Panel_Risks.h"
#include "game/model/SumSave.h"
#include "game/model/TitleVO.h"
#include "game/model/UserVO.h"
#include "game/model/UserBaseVO.h"
#include "game/model/base_risks_vo.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/user_risk_list_vo.h"
#include "support/GameHarness.h"
#include "ui/Button.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace {

using Common::SumSave;
using MVC::NotiList;
using testsupport::Query;
using cloudtest::Sql;

constexpr int kZone = 1;

class WildMapRoad : public cloudtest::CloudTest {
protected:
    testsupport::GameHarness game{testsupport::GameHarness::Options{.loadMainScene = false}};
    Panel_Map* hub = nullptr;
    Panel_Risks* fight = nullptr;

    // A signed-in player with one hero strong enough to stand the boss for the whole fight, the two
    // titles of the gate and `gold`.
    void Player(const std::string& tapid, const std::string& name, long long gold = 200000, bool titles = true) {
        Bootstrap();
        EnterZone(tapid, kZone);
        if (!SumSave::crtHero) Send(NotiList::CREATE_HERO, NewHero(name, 1, 1));
        Send(NotiList::Refresh);
        ASSERT_TRUE(SumSave::crtHeroMaxs && !SumSave::crtHeroMaxs->empty());
        crtMaxHeroVO& hero = *SumSave::crtHeroMaxs->front();
        hero.MaxHP = 50'000'000;
        hero.DamageMin = 900;
        hero.Damage = 1000;
        hero.Hit = 100;
        hero.Lucky = 9;
        if (titles) {
            for (const char* title : {"风暴之力", "武神之力"}) {
                auto t = std::make_shared<TitleVO>();
                t->show_name = title;
                SumSave::AllHeroTitles->push_back(t);
            }
        }
        testsupport::HoldMoney(static_cast<int>(gold));
    }

    // The hub and the fight under a main canvas of their own.
    void Screens() {
        engine::Object* canvas = engine::Object::Create("MainCanvas");
        canvas->SetTag(static_cast<int>(Tags::MainCanvas));
        const auto make = [canvas](const char* path, const char* name) -> engine::Object* {
            auto prefab = engine::Resources::Load<engine::Template>(path);
            if (!prefab) return nullptr;
            engine::Object* made = engine::Instantiate(*prefab, canvas);
            made->SetName(name);  // as the main scene names its screens
            return made;
        };
        engine::Object* hubObject = make("PanelPrefab/Panel_Map", "Panel_Map");
        engine::Object* fightObject = make("PanelPrefab/Panel_Risks", "Panel_Risks");
        ASSERT_TRUE(hubObject && fightObject);
        UIManager::Instance()->mainCanvas = canvas;
        UIManager::Instance()->panels.clear();
        hub = hubObject->GetComponent<Panel_Map>();
        fight = fightObject->GetComponent<Panel_Risks>();
        ASSERT_TRUE(hub && fight);
        hub->Show();
        game.Step();
    }

    std::vector<zephriskitem*> Rows() {
        std::vector<zephriskitem*> rows;
        for (int i = 0; i < hub->crt_risk->childCount(); ++i) {
            engine::Object* child = hub->crt_risk->GetChild(i);
            if (auto* row = child->GetComponent<zephriskitem>(); row != nullptr && !child->destroyed()) rows.push_back(row);
        }
        return rows;
    }

    // Opens the wild-map view and enters the map of that kind through its row and the dialog.
    void Enter(int type) {
        hub->Show();
        hub->Open_Boss();
        for (zephriskitem* row : Rows()) {
            if (row->Data()->risks_type == type) hub->Select_Map(*row);
        }
        game.Step();
    }

    std::shared_ptr<base_risks_vo> Map(int type) {
        Send(NotiList::ReadRisk);
        for (const auto& m : *SumSave::All_Db_Risk) {
            if (m->risks_type == type) return m;
        }
        return nullptr;
    }

    static long long StoredDamage(const std::string& uid, int type) {
        const auto rows = Query("SELECT `risk_damage` FROM `user_base_risk_values` WHERE `risk_uid` = ? AND `risk_type` = ? "
                                "AND `risk_par` = ?",
                                {uid, std::to_string(type), std::to_string(kZone)});
        return rows.size() == 1 ? std::stoll(rows[0].at("risk_damage")) : -1;
    }

    // Whether the toast was shown (without a toast in the scene it is logged so).
    static bool Toasted(const engine::LogCapture& log, const std::string& text) {
        return log.Contains(engine::LogLevel::Error, "no toast in the scene for: " + text);
    }

    std::shared_ptr<user_risk_list_vo> Own() const {
        for (const auto& e : *SumSave::CrtAllRisks) {
            if (e->uid == SumSave::AccountUid()) return e;
        }
        return nullptr;
    }

    std::vector<std::string> RankingTexts() const {
        std::vector<std::string> lines;
        for (int i = 0; i < fight->crt_map_pos_info->childCount(); ++i) {
            if (auto* line = fight->crt_map_pos_info->GetChild(i)->GetComponent<risk_battle_info_item>()) {
                lines.push_back(line->base_info->text());
            }
        }
        return lines;
    }

    void Restart(const std::string& tapid) {
        Unregister();
        SumSave::ResetForTests();
        Register();
        Bootstrap();
        EnterZone(tapid, kZone);
    }
};

TEST_F(WildMapRoad, TheEntryGateItsLimitAndItsFee) {
    ASSERT_NO_FATAL_FAILURE(Player(FreshTapid(), "野外甲"));
    ASSERT_NO_FATAL_FAILURE(Screens());
    hub->Open_Boss();
    const std::vector<zephriskitem*> rows = Rows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0]->needinfo->text(),
              "封神四格专属\n地图属性 <color=red>战斗区</color>\n每日限入 0 / 5\n开启时长 30分钟");
    EXPECT_TRUE(hub->Function_boss->activeSelf());

    const struct {
        const char* what;
        int entriesToday;
        bool storm;
        bool warGod;
        int gold;
        const char* refusal;  // null: entered
    } cases[] = {
        {"five entries today", 5, true, true, 200000, "达到今日进入上限,或签到重置次数"},
        {"no title", 0, false, false, 200000, "请先开启风暴之力或一次转生(任一即可)"},
        {"storm only", 0, true, false, 200000, "请先开启武神之力"},
        {"below the fee", 0, true, true, 49999, "金币不足5w"},
        {"everything met", 2, true, true, 50000, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SumSave::MapSettingList = {c.entriesToday, 0, 0, 0, 0};
        SumSave::AllHeroTitles->clear();
        for (auto [name, owned] : {std::pair{"风暴之力", c.storm}, std::pair{"武神之力", c.warGod}}) {
            if (!owned) continue;
            auto t = std::make_shared<TitleVO>();
            t->show_name = name;
            SumSave::AllHeroTitles->push_back(t);
        }
        testsupport::HoldMoney(c.gold);
        hub->Show();
        hub->Open_Boss();
        engine::LogCapture log;
        hub->Select_Map(*Rows()[0]);
        if (c.refusal != nullptr) {
            EXPECT_TRUE(Toasted(log, c.refusal));
            EXPECT_FALSE(fight->object()->activeSelf());
            EXPECT_EQ(SumSave::UserBase->Money, c.gold);
            EXPECT_EQ(SumSave::MapSettingList[0], c.entriesToday);
            continue;
        }
        EXPECT_TRUE(fight->object()->activeSelf());
        EXPECT_TRUE(fight->fighting());
        EXPECT_EQ(SumSave::UserBase->Money, c.gold - 50000);
        EXPECT_EQ(SumSave::MapSettingList[0], c.entriesToday + 1);
        EXPECT_FALSE(hub->object()->activeSelf());  // both layers closed
        EXPECT_FALSE(hub->Function_boss->activeSelf());
    }
    fight->Hide();

    // The day's counter and the fee are stored.
    const std::string uid = SumSave::AccountUid();
    const auto counters = Query("SELECT `MapSet` FROM `user_mapsetting` WHERE `uid` = ?", {uid});
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_EQ(counters[0].at("MapSet").substr(0, 2), "3,");
    EXPECT_EQ(Query("SELECT `Money` FROM `User_Base` WHERE `uid` = ?", {uid})[0].at("Money"), "0");

    // A tycoon title and the festival switch raise the day's limit to 7.
    SumSave::isShen = true;
    SumSave::MapSettingList = {6, 0, 0, 0, 0};
    testsupport::HoldMoney(60000);
    hub->Show();
    hub->Open_Boss();  // reads the switch with the network time
    SumSave::MysqlUser->Dispose.Activity = 2;
    hub->Select_Map(*Rows()[0]);
    EXPECT_TRUE(fight->fighting());
    EXPECT_EQ(hub->indexW, 7);
    fight->Hide();
}

TEST_F(WildMapRoad, AFightRanksPaysAndWritesItsDamageWhenItEnds) {
    const std::string tapid = FreshTapid();
    ASSERT_NO_FATAL_FAILURE(Player(tapid, "野外乙"));
    const std::string uid = SumSave::AccountUid();
    ASSERT_NO_FATAL_FAILURE(Screens());
    const int gold = SumSave::UserBase->Money;
    Enter(1);
    ASSERT_TRUE(fight->fighting());
    // The entry is made with the hero snapshot at the first opening.
    const auto entry = Query("SELECT * FROM `user_base_risk_values` WHERE `risk_uid` = ?", {uid});
    ASSERT_EQ(entry.size(), 1u);
    EXPECT_EQ(entry[0].at("risk_value").rfind("野外乙|1|1|50000000|", 0), 0u) << entry[0].at("risk_value");
    EXPECT_EQ(entry[0].at("risk_par"), "1");
    EXPECT_EQ(fight->CounterInfo->text(), "剩余战斗时间 300.0s");
    EXPECT_EQ(fight->mapName->text(), "封神四格");
    ASSERT_EQ(SumSave::battleRiskHealths.size(), 1u);
    ASSERT_EQ(SumSave::battleRiskMonsterHealths.size(), 1u);

    // Three seconds: hits on the boss collect damage and draw its bar; the row is not yet refreshed.
    game.StepSeconds(3.0f);
    ASSERT_GT(fight->crt_risk->risk_damage, 0);
    ASSERT_NE(fight->bossSlider, nullptr);
    EXPECT_TRUE(fight->bossSlider->object()->activeSelf());
    EXPECT_LT(fight->bossSlider->value(), fight->bossSlider->maxValue()) << "the bar follows the hits";
    EXPECT_EQ(StoredDamage(uid, 1), 0);
    // The ranking refresh at 5 s writes the damage and shows it.
    game.StepSeconds(2.2f);
    EXPECT_GT(StoredDamage(uid, 1), 0);
    const std::vector<std::string> lines = RankingTexts();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].rfind("1. 野外乙 伤害 ", 0), 0u) << lines[0];

    // Closing after the refresh: the damage since then is written at once, with the gold won.
    game.StepSeconds(1.0f);
    const std::int64_t dealt = fight->crt_risk->risk_damage;
    ASSERT_GT(dealt, StoredDamage(uid, 1));
    fight->Hide();
    EXPECT_FALSE(fight->fighting());
    EXPECT_EQ(StoredDamage(uid, 1), dealt);
    EXPECT_GT(SumSave::UserBase->Money, gold - 50000);  // the fee paid, the hits' gold won
    const int afterFight = SumSave::UserBase->Money;

    // A fight that runs out of time writes too: 300 s, "战斗结束", closed.
    Enter(1);
    ASSERT_TRUE(fight->fighting());
    engine::LogCapture log;
    game.StepSeconds(301.0f);
    EXPECT_TRUE(Toasted(log, "战斗结束"));
    EXPECT_FALSE(fight->object()->activeSelf());
    EXPECT_EQ(StoredDamage(uid, 1), fight->crt_risk->risk_damage);
    EXPECT_GT(fight->crt_risk->risk_damage, dealt);
    const std::int64_t total = fight->crt_risk->risk_damage;
    EXPECT_GT(SumSave::UserBase->Money, afterFight - 50000);

    // Everything is kept after a restart.
    const int money = SumSave::UserBase->Money;
    Restart(tapid);
    EXPECT_EQ(SumSave::UserBase->Money, money);
    Send(NotiList::ReadUserRisks, Map(1));
    ASSERT_TRUE(SumSave::CrtAllRisks && Own());
    EXPECT_EQ(Own()->risk_damage, total);
}

TEST_F(WildMapRoad, NoHeroLeftEndsTheFightAndWritesItsDamage) {
    ASSERT_NO_FATAL_FAILURE(Player(FreshTapid(), "野外丙"));
    const std::string uid = SumSave::AccountUid();
    SumSave::crtHeroMaxs->front()->MaxHP = 400;  // falls within seconds
    ASSERT_NO_FATAL_FAILURE(Screens());
    Enter(1);
    ASSERT_TRUE(fight->fighting());
    engine::LogCapture log;
    for (int i = 0; i < 600 && fight->fighting(); ++i) game.Step();
    EXPECT_FALSE(fight->fighting());
    EXPECT_FALSE(fight->object()->activeSelf());
    EXPECT_TRUE(Toasted(log, "战斗结束"));
    EXPECT_EQ(StoredDamage(uid, 1), fight->crt_risk->risk_damage);
}

TEST_F(WildMapRoad, DamagePastThirtyTwoBitsIsStoredAndReadBack) {
    const std::string tapid = FreshTapid();
    ASSERT_NO_FATAL_FAILURE(Player(tapid, "野外丁"));
    const std::string uid = SumSave::AccountUid();
    ASSERT_NO_FATAL_FAILURE(Screens());
    Enter(3);  // 财神驾到: a hit pays damage to 20 x damage in gold
    ASSERT_TRUE(fight->crt_risk);
    const std::int64_t before = fight->crt_risk->risk_damage;
    fight->ShowBossDamage(3'000'000'000.0);
    EXPECT_EQ(fight->crt_risk->risk_damage, before + 3'000'000'000LL);
    EXPECT_GE(fight->moeny, 3'000'000'000LL);  // the roll did not overflow
    fight->ShowBossDamage(1.0);                 // below 2: nothing
    EXPECT_EQ(fight->crt_risk->risk_damage, before + 3'000'000'000LL);
    fight->Hide();
    EXPECT_EQ(fight->moeny, 0);
    EXPECT_EQ(SumSave::UserBase->Money, 1'200'000'000);  // paid up to the purse's cap
    EXPECT_EQ(StoredDamage(uid, 3), before + 3'000'000'000LL);

    Restart(tapid);
    Send(NotiList::ReadUserRisks, Map(3));
    ASSERT_TRUE(Own());
    EXPECT_EQ(Own()->risk_damage, before + 3'000'000'000LL);

    // A total that a 32-bit column held reads as it is.
    Sql("UPDATE `user_base_risk_values` SET `risk_damage` = 2147483647 WHERE `risk_uid` = '" + uid + "'");
    Send(NotiList::ReadUserRisks, Map(3));
    ASSERT_TRUE(Own());
    EXPECT_EQ(Own()->risk_damage, 2147483647);
}

TEST_F(WildMapRoad, TwoClientsOfTheZoneKeepBothDamagesInTheRanking) {
    // The other client: a player of the same zone with an entry on the same map.
    ASSERT_NO_FATAL_FAILURE(Player(FreshTapid(), "对手"));
    const std::string other = SumSave::AccountUid();
    Send(NotiList::ReadUserRisks, Map(1));
    ASSERT_EQ(StoredDamage(other, 1), 0);

    Unregister();
    SumSave::ResetForTests();
    Register();
    ASSERT_NO_FATAL_FAILURE(Player(FreshTapid(), "本机"));
    const std::string self = SumSave::AccountUid();
    ASSERT_NO_FATAL_FAILURE(Screens());
    Enter(1);
    ASSERT_TRUE(fight->fighting());

    // While this client fights, the other one adds its hits to its own row, the way its proxy does.
    std::atomic<bool> stop{false};
    std::atomic<long long> added{0};
    std::thread rival([&] {
        auto access = testsupport::Database().Connect();
        while (!stop) {
            access->ExecuteQuery(
                "UPDATE `user_base_risk_values` SET `risk_damage` = `risk_damage` + ?, `risk_attacked` = `risk_attacked` + ? "
                "WHERE `risk_uid` = ? AND `risk_type` = ? AND `risk_par` = ?",
                {"1000", "0", other, "1", std::to_string(kZone)});
            added += 1000;
        }
    });
    game.StepSeconds(12.0f);  // two ranking refreshes, each with this client's own write
    stop = true;
    rival.join();
    const std::int64_t mine = fight->crt_risk->risk_damage;
    fight->Hide();

    EXPECT_EQ(StoredDamage(other, 1), added.load());
    EXPECT_EQ(StoredDamage(self, 1), mine);
    ASSERT_GT(mine, 0);
    // The ranking read after both wrote holds both totals.
    Send(NotiList::ReadUserRisks, Map(1));
    std::map<std::string, std::int64_t> ranking;
    for (const auto& e : *SumSave::CrtAllRisks) ranking[e->uid] = e->risk_damage;
    EXPECT_EQ(ranking[other], added.load());
    EXPECT_EQ(ranking[self], mine);

    // Tapping the other player's line brings its shadow to the enemy side.
    fight->Show();
    fight->RefreshRanking();
    const std::size_t enemies = SumSave::battleRiskMonsterHealths.size();
    bool tapped = false;
    for (int i = 0; i < fight->crt_map_pos_info->childCount(); ++i) {
        engine::Object* line = fight->crt_map_pos_info->GetChild(i);
        if (line->GetComponent<risk_battle_info_item>()->base_info->text().find("对手") == std::string::npos) continue;
        line->GetComponent<ui::Button>()->Click();
        tapped = true;
    }
    ASSERT_TRUE(tapped);
    ASSERT_EQ(SumSave::battleRiskMonsterHealths.size(), enemies + 1);
    auto* shadow = SumSave::battleRiskMonsterHealths.back()->GetComponent<RiskMonsterBattleAttack>();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->Data()->Name, "对手影");
    EXPECT_EQ(shadow->Data()->uid, "对手影");
    EXPECT_EQ(shadow->Data()->MaxHP, 50'000'000);
    fight->Hide();
}

TEST_F(WildMapRoad, AClientWritesOnlyItsOwnEntry) {
    ASSERT_NO_FATAL_FAILURE(Player(FreshTapid(), "守规矩"));
    Send(NotiList::ReadUserRisks, Map(2));
    auto foreign = std::make_shared<user_risk_list_vo>();
    foreign->uid = "someone-else";
    foreign->risk_type = 2;
    foreign->risk_damage = 999;
    Sql("INSERT INTO `user_base_risk_values` VALUES (0, 'someone-else', 1, 2, '', 5, 0)");
    Send(NotiList::Refresh_User_Risks, foreign);
    EXPECT_EQ(StoredDamage("someone-else", 2), 5);
    // An entry made on this opening (id 0) writes the player's row of that map and zone only.
    Send(NotiList::ReadUserRisks, Map(2));
    std::shared_ptr<user_risk_list_vo> own = Own();
    ASSERT_TRUE(own);
    own->risk_damage += 70;
    Send(NotiList::Refresh_User_Risks, own);
    Send(NotiList::Refresh_User_Risks, own);  // nothing new: nothing added twice
    EXPECT_EQ(StoredDamage(SumSave::AccountUid(), 2), 70);
    EXPECT_EQ(StoredDamage("someone-else", 2), 5);
    EXPECT_EQ(StoredDamage(SumSave::AccountUid(), 1), -1);
}

}  // namespace
