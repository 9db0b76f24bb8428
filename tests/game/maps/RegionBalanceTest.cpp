// The regions of the base content against a hero of every class at the level the region's map asks
// for (its need_list), with the kit the guide has brought by then (the starter sword, from 僵尸洞 on
// the guide's iron sword, the starter skills slotted), each on the full field of its template with
// the skill bar, for three minutes (fixed seed, fixed frame time): the region's stage, and its map
// in the main menu's idle battle. The hero kills at least ten and does not fall.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <tuple>

#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/cloud/CloudTestSupport.h"
#include "game/framework/NotiList.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/maps/Panel_Battle.h"
#include "game/maps/Zeph_Panel_Battle.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/user_map_setting_state_vo.h"
#include "support/GameHarness.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace {

using Common::SumSave;
using MVC::NotiList;

constexpr int kThreeMinutes = 30 * 180;

class RegionBalance : public cloudtest::CloudTest, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    testsupport::GameHarness game{testsupport::GameHarness::Options{.loadMainScene = false}};

    int region() const { return std::get<0>(GetParam()); }
    int type() const { return std::get<1>(GetParam()); }

    void SetUp() override {
        CloudTest::SetUp();
        engine::Random::SetSource(std::make_shared<engine::SeededRandomSource>(33));
        Bootstrap();
        EnterZone(FreshTapid());
        Send(NotiList::CREATE_HERO, NewHero("闯关" + std::to_string(type()), type(), 1));
        Send(NotiList::Refresh);
        ASSERT_TRUE(SumSave::crtHeroMaxs && !SumSave::crtHeroMaxs->empty());
    }

    void Wear(const std::string& name) {
        for (const auto& item : *SumSave::CrtAllBag) {
            if (item->Name == name) {
                Send(NotiList::OnEquip, item);
                return;
            }
        }
        ADD_FAILURE() << "no " << name << " in the bag";
    }

    // The hero at the level of the region's need_list (maps 13 to 16 also ask for reincarnations,
    // which reset the level and lift no battle number), with the guide's kit.
    int ArriveWithTheGuidesKit() {
        const int levels[17] = {0, 1, 5, 10, 15, 18, 22, 25, 27, 30, 33, 36, 40, 30, 35, 40, 45};
        SumSave::crtHero->Lv = levels[region()];
        Wear("新手剑");
        if (region() >= 3) {
            Send(NotiList::CrateEquip, Common::CrateStditems::CrateStditem("铁剑", 7, false, 0, false));
            Wear("铁剑");
        }
        int slot = 0;
        for (const auto& skill : *SumSave::AllHeroSkills) skill->isselet = ++slot;
        Send(NotiList::Refresh);
        return levels[region()];
    }

    // A screen as the player meets it, from its template under a canvas: its field holds a wave's
    // monsters side by side, every one of them striking the hero.
    template <class Screen>
    static Screen* FromTemplate(const char* path, const char* part = nullptr) {
        engine::Object* canvas = engine::Object::Create("MainCanvas");
        canvas->AddComponent<ui::RectTransform>();
        canvas->AddComponent<ui::Canvas>();
        engine::Object* made = engine::Instantiate(*engine::Resources::LoadOrThrow<engine::Template>(path), canvas);
        if (part != nullptr) made = made->Find(part);
        return made != nullptr ? made->GetComponent<Screen>() : nullptr;
    }
};

TEST_P(RegionBalance, TheStageOfTheRegionIsWonAtItsLevel) {
    const int level = ArriveWithTheGuidesKit();
    Send(NotiList::Add_Money, 10000);  // stored: the entry takes its gold from the row
    auto* stage = FromTemplate<Panel_Battle>("PanelPrefab/Panel_Battle");
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(Panel_Battle::Enter(*stage, region()));
    game.Step(kThreeMinutes);
    const crtMaxHeroVO& h = *SumSave::crtHeroMaxs->front();
    std::printf("region %d class %d Lv %d hit %d speed %d (HP %lld atk %d-%d mc %d-%d sc %d-%d def %d-%d): %lld kills, %lld game overs, now Lv %d\n",
                region(), type(), level, h.Hit, h.AttackSpeed, static_cast<long long>(h.MaxHP), h.DamageMin, h.Damage,
                h.MagicAttackMin, h.MagicAttack, h.TaoismMin, h.Taoism, h.DefMin, h.Def, stage->kills(),
                stage->gameOvers(), SumSave::crtHero->Lv);
    EXPECT_GE(stage->kills(), 10);
    EXPECT_EQ(stage->gameOvers(), 0);
}

// The region's map in the main menu's idle battle, where the player leaves the hero most of the time.
TEST_P(RegionBalance, TheMapOfTheRegionIsWonAtItsLevelInTheIdleBattle) {
    const int level = ArriveWithTheGuidesKit();
    ASSERT_TRUE(SumSave::user_map_setting && SumSave::user_map_setting->size() >= static_cast<std::size_t>(region()));
    Zeph_Panel_Battle::SceneIndex = (*SumSave::user_map_setting)[static_cast<std::size_t>(region() - 1)];
    auto* menu = FromTemplate<Zeph_Panel_Battle>("PanelPrefab/MenuPanel", "zeph_Panel_battle");
    ASSERT_NE(menu, nullptr);
    menu->Show();
    game.Step(kThreeMinutes);
    std::printf("map %d class %d Lv %d: %lld kills, %lld deaths, now Lv %d\n", region(), type(), level, menu->kills(),
                menu->deaths(), SumSave::crtHero->Lv);
    Zeph_Panel_Battle::SceneIndex.reset();
    EXPECT_GE(menu->kills(), 10);
    EXPECT_EQ(menu->deaths(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryRegionAndClass, RegionBalance,
                         testing::Combine(testing::Range(1, 17), testing::Values(1, 2, 3)),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& info) {
                             const int t = std::get<1>(info.param);
                             return "Region" + std::to_string(std::get<0>(info.param)) +
                                    (t == 1 ? "Warrior" : t == 2 ? "Mage" : "Taoist");
                         });

}  // namespace
