// The map hub's world-boss sweep against the real server: a sweep of the latest fight's damage
// pays the reward of that damage, books the fight on the shared boss like a fought one, costs its
// yuanbao, stops at the day's fights as the server counts them, writes the materials still pending
// instead of dropping them, and everything is kept after a restart.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "support/Balances.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/cloud/CloudTestSupport.h"
#include "game/framework/Alert.h"
#include "game/framework/ShowColor.h"
#include "game/maps/Panel_Map.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "support/GameHarness.h"
#include "support/WorldBossRows.h"
#include "ui/Button.h"

namespace {

using namespace cloudtest;
using Common::SumSave;
using MVC::NotiList;

class WorldBossSweep : public CloudTest {
protected:
    testsupport::GameHarness game{testsupport::GameHarness::Options{.loadMainScene = false}};
    std::string tapid;
    std::string uid;
    Panel_Map* hub = nullptr;

    void SetUp() override {
        CloudTest::SetUp();
        engine::Random::SetSource(std::make_shared<engine::SeededRandomSource>(18));
        tapid = FreshTapid();
        Bootstrap();
        EnterZone(tapid);
        Send(NotiList::CREATE_HERO, NewHero("扫荡战士", 1, 1));
        Send(NotiList::Refresh);
        ASSERT_TRUE(SumSave::UserBase && SumSave::crtHero);
        Send(NotiList::ObtianTime);
        ASSERT_TRUE(SumSave::OpenDateTime);
        uid = SumSave::AccountUid();
        // Today's boss 白虎 (kind 2) with room for every sweep below.
        testsupport::StoreTodaysBoss(2, 500000000);
        Query("DELETE FROM `boss_list` WHERE `uid` = ?", {uid});
        Query("DELETE FROM `boss_list_sum` WHERE `uid` = ?", {uid});
        ASSERT_NO_FATAL_FAILURE(AddToastAndDialog());
        auto prefab = engine::Resources::Load<engine::Template>("PanelPrefab/Panel_Map");
        ASSERT_TRUE(prefab);
        hub = engine::Instantiate(*prefab)->GetComponent<Panel_Map>();
        ASSERT_NE(hub, nullptr);
        hub->Show();
        game.Step();
        testsupport::HoldSilver(0);
        testsupport::HoldYuanbao(1000);
    }

    // The player's row of the day as another fight (or device) left it.
    void DayRow(int fights, std::int64_t damage) {
        Query("INSERT INTO `boss_list` (`uid`, `name`, `damage`, `time`, `number`) VALUES (?, '扫荡战士', ?, '', ?) "
              "ON DUPLICATE KEY UPDATE `damage` = VALUES(`damage`), `number` = VALUES(`number`)",
              {uid, std::to_string(damage), std::to_string(fights)});
    }
    static std::int64_t Number(const Row& row, const char* column) { return std::stoll(row.at(column)); }
    static std::int64_t BossHP() { return testsupport::BossHPLeft(); }
    Row Day() const { return Query("SELECT * FROM `boss_list` WHERE `uid` = ?", {uid}).at(0); }
    std::size_t Fights() const { return Query("SELECT * FROM `boss_list_sum` WHERE `uid` = ?", {uid}).size(); }
    static int Held(const std::string& name) {
        int n = 0;
        if (!SumSave::CrtAllConsumables) return n;
        for (const auto& c : *SumSave::CrtAllConsumables) {
            if (c->name == name) n += c->number;
        }
        return n;
    }
    void TapSweep() {
        hub->object()->Find("btn_list/sweep_boss")->GetComponent<ui::Button>()->Click();
        game.Step();
    }
};

// The reward worked out by hand for the damage d: book count k = the draw between d / 100000 and
// d / 50000 held to 1..10 (so 1 below 100000 and 10 from 1000000 on), the same count of 白虎碎片,
// exploits d / 20000 + 1 up to 20, the ore of the step table, silver max(50, m / 2) for the m books
// drawn in [10k, 10k + 10).
TEST_F(WorldBossSweep, ASweepPaysTheRewardOfItsDamageAndBooksTheFight) {
    struct Case {
        std::int64_t damage;
        int count;
        int exploits;
        int ore;
        int silverMin;
        int silverMax;
    };
    const Case cases[] = {
        {5000, 1, 1, 18, 50, 50},
        {99999, 1, 5, 43, 50, 50},
        {1000000, 10, 20, 69, 50, 54},
    };
    std::int64_t hp = BossHP();
    std::size_t fights = 0;
    float yuanbao = SumSave::UserBase->VIPDiamonds;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        DayRow(1, 7);  // one fight today: the sweep costs 50
        SumSave::WorldBossDamage = c.damage;
        testsupport::HoldSilver(0);  // the price in yuanbao alone (silver goes first)
        const int exploits = SumSave::UserBase->MilitaryExploits;
        const int silver = SumSave::UserBase->Silver;
        const int ore = Held("初矿");
        const int fragments = Held("白虎碎片");
        TapSweep();
        auto dialog = game.driver().Dialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->title, "开启世界boss");
        EXPECT_EQ(dialog->content, "扫荡世界boss需要 元宝 * 50\n是否扫荡？");
        Alert::instance->TryCallback();
        game.Step();
        dialog = game.driver().Dialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->title, "扫荡世界boss");
        EXPECT_NE(dialog->content.find("本次对世界boss造成 " + std::to_string(c.damage) + " 伤害"), std::string::npos);
        EXPECT_NE(dialog->content.find("\n获得战功 " + MVC::ShowColor::Red(std::to_string(c.exploits))),
                  std::string::npos);
        EXPECT_NE(dialog->content.find("\n初矿  * " + std::to_string(c.ore)), std::string::npos);
        Alert::instance->TryCallback();

        yuanbao -= 50;
        EXPECT_FLOAT_EQ(SumSave::UserBase->VIPDiamonds, yuanbao);
        EXPECT_EQ(SumSave::UserBase->MilitaryExploits, exploits + c.exploits);
        EXPECT_GE(SumSave::UserBase->Silver - silver, c.silverMin);
        EXPECT_LE(SumSave::UserBase->Silver - silver, c.silverMax);
        EXPECT_EQ(Held("初矿") - ore, c.ore);
        EXPECT_EQ(Held("白虎碎片") - fragments, c.count);
        EXPECT_TRUE(SumSave::UserConsumables.empty());  // everything written
        // Booked like a fought one: the shared HP falls by d, the day row counts it, it is logged.
        hp -= c.damage;
        EXPECT_EQ(BossHP(), hp);
        EXPECT_EQ(Number(Day(), "damage"), 7 + c.damage);
        EXPECT_EQ(Number(Day(), "number"), 2);
        EXPECT_EQ(Fights(), ++fights);
        EXPECT_EQ(SumSave::WorldBoss->GoWorldBossNumber, 2);
    }
    const int exploits = SumSave::UserBase->MilitaryExploits;
    const int ore = Held("初矿");
    SignInAgain(tapid);
    EXPECT_EQ(SumSave::UserBase->MilitaryExploits, exploits);
    EXPECT_FLOAT_EQ(SumSave::UserBase->VIPDiamonds, yuanbao);
    Send(NotiList::RefreshConsumables);  // reads the stored stacks
    EXPECT_EQ(Held("初矿"), ore);
}

// The price follows the day's fights as the server counts them, and the third fight of a day ends
// the sweeps even when this client still remembers fewer.
TEST_F(WorldBossSweep, TheDaysFightsSetThePriceAndEndTheSweeps) {
    SumSave::WorldBossDamage = 40000;
    const auto toasted = [&](const std::string& text) {
        for (const auto& t : game.driver().Toasts()) {
            if (t == text) return true;
        }
        return false;
    };

    DayRow(0, 0);  // the first fight of a day cannot be swept
    TapSweep();
    EXPECT_FALSE(game.driver().Dialog());

    DayRow(2, 1000);
    testsupport::HoldYuanbao(60);
    testsupport::HoldSilver(30);
    TapSweep();
    ASSERT_TRUE(game.driver().Dialog());
    EXPECT_EQ(game.driver().Dialog()->content, "扫荡世界boss需要 元宝 * 100\n是否扫荡？");
    Alert::instance->TryCallback();
    game.Step();
    EXPECT_TRUE(toasted("元宝不足"));
    EXPECT_EQ(Fights(), 0u);
    EXPECT_FLOAT_EQ(SumSave::UserBase->VIPDiamonds, 60);

    // Silver first, the rest in yuanbao.
    testsupport::HoldYuanbao(80);
    TapSweep();
    Alert::instance->TryCallback();
    game.Step();
    EXPECT_FLOAT_EQ(SumSave::UserBase->VIPDiamonds, 10);
    EXPECT_EQ(Fights(), 1u);
    EXPECT_EQ(Number(Day(), "number"), 3);
    Alert::instance->TryCallback();  // the report

    // The third fight is made: no dialog and nothing booked, though this client remembers one.
    SumSave::WorldBoss->GoWorldBossNumber = 1;
    testsupport::HoldYuanbao(1000);
    TapSweep();
    EXPECT_FALSE(game.driver().Dialog());
    EXPECT_EQ(Fights(), 1u);
    EXPECT_FLOAT_EQ(SumSave::UserBase->VIPDiamonds, 1000);

    // Without a fight's damage there is nothing to sweep.
    DayRow(1, 1000);
    SumSave::WorldBossDamage = 0;
    TapSweep();
    EXPECT_TRUE(toasted("当前无boss伤害记录"));
    EXPECT_FALSE(game.driver().Dialog());
}

// Materials a battle collected and has not written yet are written with the sweep's reward, not
// emptied; they are not listed as part of it, and they are kept after a restart.
TEST_F(WorldBossSweep, PendingMaterialsSurviveTheSweep) {
    DayRow(1, 0);
    SumSave::WorldBossDamage = 99999;
    auto stone = std::make_shared<Bag_Consumables_VO>();
    stone->name = "强化石";
    stone->stdMode = "Material";
    stone->number = 3;
    SumSave::UserConsumables.clear();
    SumSave::UserConsumables.push_back(stone);
    const int before = Held("强化石");
    TapSweep();
    Alert::instance->TryCallback();
    game.Step();
    ASSERT_TRUE(game.driver().Dialog());
    EXPECT_EQ(game.driver().Dialog()->content.find("强化石"), std::string::npos);
    EXPECT_EQ(Held("强化石"), before + 3);
    SignInAgain(tapid);
    Send(NotiList::RefreshConsumables);
    EXPECT_EQ(Held("强化石"), before + 3);
}

}  // namespace

namespace {

// The sweep is one operation: with any table it writes refusing writes (a trigger), nothing is
// paid, booked or granted, in the rows or in memory, also after a new sign-in, and the player is
// told once; the next sweep lands, once.
TEST_F(WorldBossSweep, ASweepWithAnyOfItsTablesRefusingPaysAndGrantsNothing) {
    DayRow(1, 7);
    SumSave::WorldBossDamage = 99999;
    testsupport::HoldSilver(0);
    // The sweep's dialog answered, after the hub read the day's fights.
    Send(NotiList::Read_MySql_WorldBoss);
    const auto sweep = [&] { hub->OpenAntoWorldBoss({}); };
    const auto memory = [] {
        const auto& b = *SumSave::UserBase;
        return "yuanbao " + std::to_string(b.VIPDiamonds) + " silver " + std::to_string(b.Silver) + " exploits " +
               std::to_string(b.MilitaryExploits) + " stacks " + BaseProxy::Instance_Wirte(*SumSave::CrtAllConsumables, 9999) +
               " fights " + std::to_string(SumSave::WorldBoss->GoWorldBossNumber);
    };
    Send(NotiList::RefreshConsumables);
    const WrittenTables written = TraceWrites("扫荡世界boss", sweep);
    for (const char* table : {"User_Base", "boss_damage", "boss_list", "boss_list_sum", "lao_bag_consumables"}) {
        EXPECT_EQ(written.tables.count(table), 1u) << table;
    }
    // The trial's report closed.
    game.Step();
    if (game.driver().Dialog()) Alert::instance->TryCallback();
    game.Step();
    ASSERT_FALSE(game.driver().Dialog());
    const std::string rows = TableRows(written.tables);
    const std::string held = memory();
    const std::int64_t hp = BossHP();
    for (const std::string& table : written.tables) {
        SCOPED_TRACE(table);
        screens->toasts.clear();
        RefuseWrites(table, {"INSERT", "UPDATE", "DELETE"});
        sweep();
        AllowWrites({"INSERT", "UPDATE", "DELETE"});
        game.Step();
        EXPECT_EQ(screens->toasts, std::vector<std::string>{"网络链接失败"});
        EXPECT_FALSE(game.driver().Dialog()) << "no report";
        EXPECT_EQ(TableRows(written.tables), rows);
        EXPECT_EQ(memory(), held);
    }
    SignInAgain(tapid);
    Send(NotiList::ObtianTime);
    Send(NotiList::Read_MySql_WorldBoss);
    Send(NotiList::RefreshConsumables);
    SumSave::WorldBossDamage = 99999;
    EXPECT_EQ(memory(), held) << "after a new sign-in";
    EXPECT_EQ(BossHP(), hp);

    screens->toasts.clear();
    sweep();
    game.Step();
    ASSERT_TRUE(game.driver().Dialog());
    EXPECT_EQ(game.driver().Dialog()->title, "扫荡世界boss");
    EXPECT_TRUE(screens->toasts.empty());
    EXPECT_FLOAT_EQ(SumSave::UserBase->VIPDiamonds, 1000 - 50);
    EXPECT_EQ(Fights(), 1u);
    EXPECT_EQ(Number(Day(), "number"), 2);
    EXPECT_EQ(BossHP(), hp - 99999);
}

}  // namespace
