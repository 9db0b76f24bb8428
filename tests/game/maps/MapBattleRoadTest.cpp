// The map battle against the real server: a new player's first ten waves on map 1 in quota mode
// write gold, experience, items and materials, and a new sign-in reads them back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/cloud/CloudTestSupport.h"
#include "game/battle/BattleHealth.h"
#include "game/maps/Zeph_Panel_Battle.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/StateVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/crtMaxHeroVO.h"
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

}  // namespace
