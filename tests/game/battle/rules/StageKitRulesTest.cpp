/*
 * Checks the rules behind a battle stage's kit: floor names, potions, pet skills and soul arrows.
 * The static floor list is filled from the shared SumSave::LoadScene, so the mode has to be set
 * before Map is called. The other rules take their input as arguments; the potion cases go from
 * the table row through threshold and automatic use to the pending record of a use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/rules/BattleMapList.h"
#include "game/battle/rules/PetArrowRules.h"
#include "game/battle/rules/PotionRules.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/BattleSettingVO.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"

namespace {

using Common::SumSave;
namespace rules = battle::rules;

TEST(FloorTable, EachModeListsItsFloorsAndTheFloorlessModesNone) {
    struct Case {
        int mode;
        std::size_t floors;
        const char* first;
        const char* last;
    };
    for (const Case& c : std::vector<Case>{{1, 1, "新手村", "新手村"},
                                           {2, 6, "半兽人古墓一层", "国王的墓室"},
                                           {11, 9, "石墓入口", "世外桃园"},  // the map list's name of region 11
                                           {15, 12, "龙魔城", "龙魔血域"},
                                           {16, 11, "火龙洞一层", "火龙神殿"},
                                           {77, 4, "青丘狐地", "北地炎池"},
                                           {88, 7, "困魔塔一层", "困魔塔七层"}}) {
        SumSave::LoadScene = c.mode;
        BattleMapList::Map();
        // Stops the test on a wrong size, because front and back of an empty list are undefined.
        ASSERT_EQ(BattleMapList::List.size(), c.floors) << c.mode;
        EXPECT_EQ(BattleMapList::List.front(), c.first);
        EXPECT_EQ(BattleMapList::List.back(), c.last);
    }
    // Region 11 repeats two names: its floors 5 and 6 are named like 3 and 4.
    SumSave::LoadScene = 11;
    BattleMapList::Map();
    EXPECT_EQ(BattleMapList::List[4], BattleMapList::List[2]);
    EXPECT_EQ(BattleMapList::List[5], BattleMapList::List[3]);
    // Twice in a row gives the same list.
    BattleMapList::Map();
    EXPECT_EQ(BattleMapList::List.size(), 9u);
    // The list still holds the nine names of region 11 here, so mode 0 passes only if Map clears
    // the old names and does not merely add none.
    for (int mode : {0, 177, 178, 179, 42}) {
        SumSave::LoadScene = mode;
        BattleMapList::Map();
        EXPECT_TRUE(BattleMapList::List.empty()) << mode;
    }
    // LoadScene is static and outlives the test; left at 42 it would leak into later tests of the
    // same process.
    SumSave::LoadScene = 1;
}

// Every index a screen can reach gets a name: the eighth demon-tower floor, the world boss of
// kind 0 (index -1), the floorless modes.
TEST(FloorTable, EveryFloorIndexHasANameWithoutReadingPastTheList) {
    struct Case {
        int mode;
        int index;
        const char* name;
    };
    // An index outside the list falls back to the first floor: mode 2 has six names, so index 9
    // gives 半兽人古墓一层, and index -1 in mode 77 gives 青丘狐地. Mode 88 is the exception, where index 7
    // is one past its seven names and still gets a name of its own. A mode without floors answers
    // 新手村 for whichever index is tried here.
    for (const Case& c : std::vector<Case>{{88, 6, "困魔塔七层"},
                                           {88, 7, "困魔塔八层"},
                                           {77, -1, "青丘狐地"},
                                           {77, 3, "北地炎池"},
                                           {0, 0, "新手村"},
                                           {177, 0, "新手村"},
                                           {178, 2, "新手村"},
                                           {179, -1, "新手村"},
                                           {2, 9, "半兽人古墓一层"}}) {
        EXPECT_EQ(rules::FloorName(rules::FloorNames(c.mode), c.index, c.mode), c.name) << c.mode << " " << c.index;
    }
    // An empty list still counts as one floor, in line with the fallback name above.
    EXPECT_EQ(rules::FloorCount({}), 1);
    EXPECT_EQ(rules::FloorBackground("新手村"), "Show_Icon/Show_Map/maplist_新手村");
}

TEST(PotionRules, TableRowsAndThresholds) {
    struct Case {
        const char* name;
        int type;
        int volume;
        float cd;
    };
    for (const Case& c : std::vector<Case>{{"小瓶血药", 1, 45, 3},
                                           {"超级血药", 1, 1500, 3},
                                           {"超级蓝药", 2, 2400, 3},
                                           {"伤疗圣药", 3, 1200, 1},
                                           {"随机卷轴", 4, 10, 10}}) {
        Bag_Consumables_VO r;
        r.name = c.name;
        rules::SetUser(r);
        EXPECT_EQ(r.ReplyType, c.type) << c.name;
        EXPECT_EQ(r.Replyvolume, c.volume) << c.name;
        EXPECT_FLOAT_EQ(r.CD, c.cd) << c.name;
    }
    Bag_Consumables_VO other;
    other.name = "强化石";
    rules::SetUser(other);
    // A name without a table row leaves the type at 0, and Potion returns null for it, so a caller
    // has to check the pointer before reading the row.
    EXPECT_EQ(other.ReplyType, 0);
    EXPECT_EQ(rules::Potion("强化石"), nullptr);
    // A stored threshold of 0 means not set and gives the default of the kind: 70 for kind 1, 40
    // for kind 3, 100 for kind 4. The stored 55 is kept.
    EXPECT_EQ(rules::DefaultThreshold(1, 0), 70);
    EXPECT_EQ(rules::DefaultThreshold(2, 55), 55);
    EXPECT_EQ(rules::DefaultThreshold(3, 0), 40);
    EXPECT_EQ(rules::DefaultThreshold(4, 0), 100);
    EXPECT_EQ(rules::ChoiceToast("小瓶血药", *rules::Potion("小瓶血药"), 70),
              "选中 小瓶血药 CD 3s回复血量 45 生命低于70%使用");
    // A kind 4 item restores nothing by threshold, so its toast ends after the cooldown although
    // the row has a volume of 10 and 100 is passed.
    EXPECT_EQ(rules::ChoiceToast("随机卷轴", *rules::Potion("随机卷轴"), 100), "选中 随机卷轴 CD 10s");
}

// The automatic use: a share below the threshold asks for the potion of its kind.
TEST(PotionRules, AutomaticUseComparesTheSharesWithTheThreshold) {
    struct Case {
        int kind;
        int threshold;
        double hp, maxHp, mp, maxMp;
        bool wants;
    };
    // The comparison is strict: 69 of 100 is below 70 and asks for a potion, 70 of 100 does not.
    // Kind 1 looks at HP, kind 2 at MP, and kind 3 is satisfied by either one being low. A maximum
    // of 0 asks for nothing, which keeps an unfilled hero from using up potions, and kind 4 is not
    // used automatically even at 1 of 100.
    for (const Case& c : std::vector<Case>{{1, 70, 69, 100, 100, 100, true},
                                           {1, 70, 70, 100, 0, 100, false},
                                           {2, 70, 100, 100, 69, 100, true},
                                           {2, 70, 10, 100, 80, 100, false},
                                           {3, 40, 39, 100, 100, 100, true},
                                           {3, 40, 100, 100, 39, 100, true},
                                           {3, 40, 40, 100, 40, 100, false},
                                           {1, 70, 0, 0, 0, 0, false},
                                           {4, 100, 1, 100, 1, 100, false}}) {
        EXPECT_EQ(rules::WantsPotion(c.kind, c.threshold, c.hp, c.maxHp, c.mp, c.maxMp), c.wants)
            << c.kind << " " << c.hp << " " << c.mp;
    }
}

TEST(PotionRules, AUseIsRecordedForTheNextMaterialWrite) {
    std::vector<std::shared_ptr<Bag_Consumables_VO>> pending;
    rules::RecordUse(pending, "小瓶血药");
    ASSERT_EQ(pending.size(), 1u);
    // Uses are negative amounts, and a second use of the same name adds to its entry instead of
    // making another: -1, then -2. Another name gets its own entry.
    EXPECT_EQ(pending[0]->number, -1);
    rules::RecordUse(pending, "小瓶血药");
    EXPECT_EQ(pending[0]->number, -2);
    rules::RecordUse(pending, "伤疗圣药");
    EXPECT_EQ(pending.size(), 2u);
}

// A potion gets a slot of every kind the settings chose it for, with that kind's threshold.
TEST(PotionRules, ThePotionSettingsGiveAPotionItsSlotKinds) {
    // The same potion is chosen for HP and for the moment slot, so it must come back twice, each
    // time with the threshold of that slot. The auxiliary choice has no value set here and gets
    // 100.
    BattleSettingVO s;
    s.hp = "大阳太水";
    s.hpValue = 60;
    s.mp = "小瓶蓝药";
    s.mpValue = 40;
    s.moment = "大阳太水";
    s.momentValue = 25;
    s.auxiliary = "随机卷轴";
    using Kinds = std::vector<std::pair<int, int>>;
    struct Case {
        std::string name;
        Kinds kinds;
    };
    for (const Case& c : std::vector<Case>{{"大阳太水", {{1, 60}, {3, 25}}},
                                           {"小瓶蓝药", {{2, 40}}},
                                           {"随机卷轴", {{4, 100}}},
                                           {"超级血药", {}}}) {
        // The vectors are compared in order, so the kinds must come out ascending: 1 before 3 for
        // 大阳太水.
        EXPECT_EQ(rules::ChosenKinds(s, c.name), c.kinds) << c.name;
    }
}

TEST(PetSkill, EachKindBringsItsSkill) {
    struct Case {
        int pos;
        int lv;
        const char* name;
        int min, max;
        float cd;
    };
    // The level scales the damage: kind 2 at level 3 has 240 and kind 3 at level 2 has 40. Kind 1
    // at level 0 still has a maximum of 5. Kind 4 has no damage, cooldown or delay.
    for (const Case& c : std::vector<Case>{{1, 0, "九尾长生诀", 0, 5, 10},
                                           {2, 3, "虎啸四野", 240, 240, 10},
                                           {3, 2, "游龙九变", 40, 40, 10},
                                           {4, 5, "玄武荆棘盾", 0, 0, 0}}) {
        auto s = rules::PetSkill(c.pos, c.lv);
        // The fields below are read through the pointer, so a null result has to end the test
        // here.
        ASSERT_TRUE(s) << c.pos;
        EXPECT_EQ(s->magName, c.name);
        EXPECT_EQ(s->minDamage, c.min);
        EXPECT_EQ(s->maxDamage, c.max);
        EXPECT_FLOAT_EQ(s->CD, c.cd);
        EXPECT_EQ(s->Delay, c.pos == 4 ? 0 : 100);
        EXPECT_EQ(s->expLv, c.lv);
    }
    EXPECT_FALSE(rules::PetSkill(0, 1));
}

TEST(SoulArrows, StockVolleysAndCounter) {
    int stock = 999;
    // The stock grows by two through the reference. At 999 there is still room, so it steps past a
    // thousand to 1001; the next call refuses and leaves it unchanged.
    EXPECT_TRUE(rules::GrowArrowStock(stock));
    EXPECT_EQ(stock, 1001);
    EXPECT_FALSE(rules::GrowArrowStock(stock));
    EXPECT_EQ(stock, 1001);
    // The volley size runs from 1 to 10 and then starts again at 1.
    EXPECT_EQ(rules::NextVolleySize(1), 2);
    EXPECT_EQ(rules::NextVolleySize(9), 10);
    EXPECT_EQ(rules::NextVolleySize(10), 1);
    EXPECT_EQ(rules::ArrowCounterText(1000, 1), "1000弹\n/1发/次");
    // Only the hit that kills counts: a monster already at 0 does not.
    EXPECT_TRUE(rules::ArrowKills(25, 30));
    // Damage equal to the remaining 30 HP kills; with 31 HP one point is left.
    EXPECT_TRUE(rules::ArrowKills(30, 30));
    EXPECT_FALSE(rules::ArrowKills(31, 30));
    EXPECT_FALSE(rules::ArrowKills(0, 30));
}

}  // namespace
