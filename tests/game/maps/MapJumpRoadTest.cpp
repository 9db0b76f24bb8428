// The map battle's automatic jump against the real server: a wiped or exhausted map sends the
// heroes on to the next map switched on for it, and the jump's gold is stored before it is made.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Preferences.h"
#include "game/cloud/CloudTestSupport.h"
#include "game/maps/Zeph_Panel_Battle.h"
#include "game/maps/rules/MapQuota.h"
#include "game/model/HeroVO.h"
#include "game/model/MonsterVO.h"
#include "game/model/StateVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/base_map_vo.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/db_map_lists.h"
#include "game/model/user_map_setting_state_vo.h"
#include "game/maps/MapFieldStaging.h"
#include "support/GameHarness.h"

namespace {

using Common::SumSave;
using MVC::NotiList;

// A signed-in player with `gold` stored, on a field of three maps of two kinds and a boss kind
// (the maps of the catalogue replaced in memory), one strong hero deployed.
class MapJumpRoad : public cloudtest::CloudTest {
protected:
    void Stage(int gold) {
        Bootstrap();
        EnterZone(FreshTapid());
        Send(NotiList::CREATE_HERO, NewHero("跳图战士", 1, 1));
        Send(NotiList::Refresh);
        ASSERT_TRUE(SumSave::UserBase && SumSave::crtHero);
        Send(NotiList::Add_Money, gold - SumSave::UserBase->Money);
        ASSERT_EQ(SumSave::UserBase->Money, gold);
        SumSave::crtHero->Lv = 10;
        SumSave::isye = true;
        SumSave::OpenDateTime = true;
        SumSave::nowTime = engine::DateTime::ParseOrThrow("2026-12-27 12:00:00");

        mapfield::StageMonsters();
        SumSave::db_map_lists.emplace();
        SumSave::user_map_setting.emplace();
        for (int i = 1; i <= 3; ++i) {
            auto entry = std::make_shared<db_map_lists>();
            entry->map_index = i;
            entry->map_name = i == 1 ? "新手村" : i == 2 ? "骷髅洞" : "僵尸洞";
            entry->map_needs = {1, 0, 500 * i};
            SumSave::db_map_lists->push_back(entry);
            SumSave::user_map_setting->push_back(mapfield::MapState(i, entry->map_name));
        }
        Map(1).crt_numbers = {90, 90, 1};  // the first map is exhausted

        SumSave::crtHeroMaxs.emplace();
        SumSave::crtHeroMaxs->push_back(mapfield::StrongHero(SumSave::crtHero->Name));

        Zeph_Panel_Battle::SceneIndex = SumSave::user_map_setting->front();
        view = engine::Object::Create("zeph_Panel_battle")->AddComponent<Zeph_Panel_Battle>();
    }

    void TearDown() override {
        Zeph_Panel_Battle::SceneIndex.reset();
        if (view) view->object()->Destroy();
        game.Step();
        CloudTest::TearDown();
    }

    user_map_setting_state_vo& Map(int index) { return *(*SumSave::user_map_setting)[static_cast<std::size_t>(index - 1)]; }

    int StoredGold() {
        const auto access = testsupport::Database().Connect();
        auto rows = access->ExecuteQuery("SELECT `Money` FROM `User_Base` WHERE `uid` = ?", {SumSave::AccountUid()});
        return rows->Read() ? std::stoi(rows->GetValueText(0)) : -1;
    }

    testsupport::GameHarness game{testsupport::GameHarness::Options{.loadMainScene = false}};
    Zeph_Panel_Battle* view = nullptr;
};

TEST_F(MapJumpRoad, AWipeOnAnExhaustedMapJumpsToTheNextOpenMapAndPaysForIt) {
    Stage(5000);
    (*SumSave::db_map_lists)[2]->map_needs = {99, 0, 1500};  // map 3 needs level 99
    Map(2).antomap = 0;                                        // map 2 is switched off as a target
    testsupport::NotificationSpy spy({"获取/使用金币"});
    view->Show();
    view->Game_Over();
    // No map qualifies, so the heroes fight on at map 1.
    EXPECT_EQ(Zeph_Panel_Battle::SceneIndex->index, 1);
    EXPECT_EQ(SumSave::battleHealths.size(), 1u);
    Map(2).antomap = 1;
    view->Game_Over();
    EXPECT_EQ(Zeph_Panel_Battle::SceneIndex->index, 2);
    EXPECT_EQ(spy.Lines(), (std::vector<std::string>{"获取/使用金币=-1000"}));
    EXPECT_EQ(SumSave::UserBase->Money, 4000);
    EXPECT_EQ(StoredGold(), 4000);
}

// The jump's gold whose write the server refuses: the heroes stay and fight on where they are,
// and nothing is taken, in memory or in the row.
TEST_F(MapJumpRoad, AJumpWhoseGoldIsNotStoredStaysOnItsMap) {
    Stage(5000);
    screens->toasts.clear();
    cloudtest::RefuseWrites("User_Base", {"UPDATE"});
    view->Show();  // the exhausted map asks for a jump at once
    view->Game_Over();
    cloudtest::AllowWrites({"UPDATE"});
    EXPECT_EQ(Zeph_Panel_Battle::SceneIndex->index, 1);
    EXPECT_EQ(SumSave::UserBase->Money, 5000);
    EXPECT_EQ(StoredGold(), 5000);
    ASSERT_FALSE(screens->toasts.empty());
    for (const std::string& toast : screens->toasts) EXPECT_EQ(toast, "网络链接失败");
    EXPECT_EQ(SumSave::battleHealths.size(), 1u) << "the heroes fight on at map 1";
    // The next wipe, with the server writing again, jumps and pays once.
    view->Game_Over();
    EXPECT_EQ(Zeph_Panel_Battle::SceneIndex->index, 2);
    EXPECT_EQ(SumSave::UserBase->Money, 4000);
    EXPECT_EQ(StoredGold(), 4000);
}

// The hall's auto-map page keeps a switch per map by its place in the map list: a map switched
// off there is no jump target, though the map hub still marks it.
TEST_F(MapJumpRoad, AMapSwitchedOffOnTheAutoMapPageIsNoJumpTarget) {
    Stage(5000);
    SumSave::user_map_setting->pop_back();
    SumSave::db_map_lists->pop_back();
    // The page's second toggle (骷髅洞, map 2) is off.
    engine::Preferences::SetInt(maps::rules::AutoMapKey(1), 0);
    view->Show();
    view->Game_Over();
    EXPECT_EQ(Zeph_Panel_Battle::SceneIndex->index, 1);
    engine::Preferences::SetInt(maps::rules::AutoMapKey(1), 1);
    view->Game_Over();
    EXPECT_EQ(Zeph_Panel_Battle::SceneIndex->index, 2);
    engine::Preferences::DeleteKey(maps::rules::AutoMapKey(1));
}

// Every map open for the jump (elapsed / period) but closed for spawning (elapsed / (period + 1)):
// the jump's own start finds its new map empty. One trigger pays one jump and goes no further.
TEST_F(MapJumpRoad, AJumpToAMapThatCannotSpawnYetPaysOnceAndStopsThere) {
    Stage(100000);
    for (auto& m : *SumSave::user_map_setting) {
        m->map_time = "2026-12-27 11:50:00";  // 600 s ago
        m->monster_numbers = {5, 5, 1};
        m->monster_times = {600, 600, 1800};
        m->crt_numbers = {0, 0, 0};
        m->antomap = 1;
    }
    ASSERT_TRUE(maps::rules::JumpQuotaOpen(Map(1), 600));
    testsupport::NotificationSpy spy({"获取/使用金币"});
    view->Show();
    view->Game_Over();
    EXPECT_LE(spy.Lines().size(), 2u) << "the start and the wipe: one jump each at most";
    const std::size_t paid = spy.Lines().size();
    ASSERT_GE(paid, 1u);
    view->Game_Over();
    EXPECT_EQ(spy.Lines().size(), paid + 1) << "a later trigger may jump again, once";
    EXPECT_EQ(StoredGold(), SumSave::UserBase->Money);
}

}  // namespace
