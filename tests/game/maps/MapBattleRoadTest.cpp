// The map battle against the real server: a new player's first ten waves on map 1 in quota mode
// write gold, experience, items and materials, and a new sign-in reads them back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/cloud/CloudTestSupport.h"
#include "game/battle/BattleHealth.h"
#include "game/maps/Zeph_Panel_Battle.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/StateVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/user_pet_vo.h"
#include "game/model/user_map_setting_state_vo.h"
#include "support/GameHarness.h"

namespace {

using Common::SumSave;
using MVC::NotiList;

class MapBattleRoad : public cloudtest::CloudTest {
protected:
    testsupport::GameHarness game{testsupport::GameHarness::Options{.loadMainScene = false}};
};

TEST_F(MapBattleRoad, TenWavesOnMapOneAreStoredAndComeBackAfterARestart) {
    const std::string tapid = FreshTapid();
    Bootstrap();
    EnterZone(tapid);
    Send(NotiList::CREATE_HERO, NewHero("挂机战士", 1, 1));
    Send(NotiList::Refresh);
    ASSERT_TRUE(SumSave::crtHeroMaxs && !SumSave::crtHeroMaxs->empty());
    ASSERT_TRUE(SumSave::user_map_setting && !SumSave::user_map_setting->empty());
    const int money = SumSave::UserBase->Money;
    const std::size_t bag = SumSave::CrtAllBag ? SumSave::CrtAllBag->size() : 0;
    // A hero that has found a weapon, and a generous drop bonus, so that ten waves surely kill
    // and drop something.
    SumSave::crtHeroMaxs->front()->DamageMin = 150;
    SumSave::crtHeroMaxs->front()->Damage = 200;
    SumSave::crtHeroMaxs->front()->AttackSpeed = 20;
    SumSave::BattleState->drop = 3000;
    SumSave::isye = true;
    Zeph_Panel_Battle::SceneIndex = SumSave::user_map_setting->front();
    auto* view = engine::Object::Create("zeph_Panel_battle")->AddComponent<Zeph_Panel_Battle>();
    view->Show();
    game.Step(30 * 26);  // ten waves of 2 s and the settlement of the eleventh tick after them
    ASSERT_GT(view->kills(), 0);
    view->Settlement();
    const std::int64_t exp = SumSave::crtHero->Exp;
    const int level = SumSave::crtHero->Lv;
    const int gold = SumSave::UserBase->Money;
    const std::size_t items = SumSave::CrtAllBag->size();
    EXPECT_GT(gold, money);
    EXPECT_GT(items, bag);
    EXPECT_TRUE(exp > 0 || level > 1);
    Zeph_Panel_Battle::SceneIndex.reset();
    view->object()->Destroy();
    game.Step();

    // A restart: a fresh game state signs the same account in again.
    Unregister();
    SumSave::ResetForTests();
    Register();
    Bootstrap();
    EnterZone(tapid);
    EXPECT_EQ(SumSave::UserBase->Money, gold);
    ASSERT_TRUE(SumSave::crtHero);
    EXPECT_EQ(SumSave::crtHero->Lv, level);
    EXPECT_EQ(SumSave::crtHero->Exp, exp);
    EXPECT_EQ(SumSave::CrtAllBag->size(), items);
}

// A boss summon pays with a scroll or with the pet's full boss progress; a price whose write
// the server refuses (each table it writes, in turn) calls no boss and takes nothing.
TEST_F(MapBattleRoad, ASummonWhosePriceIsNotStoredCallsNoBoss) {
    Bootstrap();
    EnterZone(FreshTapid());
    Send(NotiList::CREATE_HERO, NewHero("召唤战士", 1, 1));
    Send(NotiList::Refresh);
    ASSERT_TRUE(SumSave::user_map_setting && !SumSave::user_map_setting->empty());
    ASSERT_TRUE(SumSave::crt_pets && !SumSave::crt_pets->empty());
    const auto pet = SumSave::crt_pets->front();
    ASSERT_GT(pet->pet_needs_state.size(), 2u);
    Common::Addition::DropBag("Boss召唤卷", 10, 3, 1);
    Send(NotiList::RefreshConsumables);
    Zeph_Panel_Battle::SceneIndex = SumSave::user_map_setting->front();
    auto* view = engine::Object::Create("zeph_Panel_battle")->AddComponent<Zeph_Panel_Battle>();
    view->Show();
    const auto scrolls = [] {
        int n = 0;
        for (const auto& stack : *SumSave::CrtAllConsumables) n += stack->name == "Boss召唤卷" ? stack->number : 0;
        return n;
    };
    const auto memory = [&] {
        std::string progress;
        for (int v : pet->pet_needs_state) progress += std::to_string(v) + " ";
        return "scrolls " + std::to_string(scrolls()) + " pet " + progress + "summons " + std::to_string(view->crtRefresh);
    };
    struct Case {
        const char* what;
        const char* price;  // the table its price is stored in
        std::function<void()> ready;
    };
    const Case cases[] = {
        {"a scroll", "lao_bag_consumables", [&] { pet->pet_needs_state[2] = 10; }},
        {"the pet's full progress", "user_pets", [&] { pet->pet_needs_state[2] = 100; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.ready();
        Send(NotiList::Refresh_Pet, pet);
        const int summons = view->crtRefresh;
        std::set<std::string> tables = cloudtest::TablesWrittenBy("召唤Boss", [&] { view->Select_BossRefresh(); });
        EXPECT_EQ(view->crtRefresh, summons + 1) << "the landed summon calls its boss";
        EXPECT_TRUE(tables.count(c.price) && tables.count("commit_token")) << testing::PrintToString(tables);
        tables.insert(c.price);
        for (const std::string& table : tables) {
            SCOPED_TRACE("refused " + table);
            c.ready();
            Send(NotiList::Refresh_Pet, pet);
            const std::string rows = cloudtest::TableRows(tables);
            const std::string before = memory();
            screens->toasts.clear();
            cloudtest::RefuseWrites(table, {"INSERT", "UPDATE", "DELETE"});
            view->Select_BossRefresh();
            cloudtest::AllowWrites({"INSERT", "UPDATE", "DELETE"});
            EXPECT_EQ(screens->toasts, std::vector<std::string>{"网络链接失败"});
            EXPECT_EQ(memory(), before);
            EXPECT_EQ(cloudtest::TableRows(tables), rows);
        }
    }
    Zeph_Panel_Battle::SceneIndex.reset();
    view->object()->Destroy();
    game.Step();
}

}  // namespace
