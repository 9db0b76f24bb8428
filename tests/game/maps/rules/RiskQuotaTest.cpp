// The older quota battle's kind choice and records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/maps/rules/MapQuota.h"
#include "game/model/MonsterTypes.h"
#include "game/model/MonsterVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/user_map_setting_state_vo.h"

namespace {

using namespace maps::rules;

// Unlike ObtainState this takes no count of monsters on the field and has no refusal: when nothing
// is open it falls back to the draw. The scan for an open kind includes the boss at the end of the
// list.
TEST(RiskQuotaTest, KindChoiceTakesTheDrawnKindThenTheFirstOpenOneAndNeverRefuses) {
    struct Case {
        const char* what;
        std::vector<int> numbers, times, kills;
        int elapsed;
        // -1 means that no draw is queued for the row.
        int draw;  // the drawn kind
        int expected;
    };
    // In the third row 1800 s earn the ordinary kinds 3 x (1800 / 300) = 18 each, all killed,
    // while the boss has earned 1 x (1800 / 1800) = 1. At 300 s the boss has earned 0 and stays
    // closed.
    const std::vector<Case> cases{
        {"drawn kind open", {3, 3, 1}, {299, 299, 1799}, {2, 0, 0}, 300, 0, 0},
        {"drawn kind full, the next open one", {3, 3, 1}, {299, 299, 1799}, {3, 0, 0}, 300, 0, 1},
        {"ordinary kinds full, the boss kind is open by the scan", {3, 3, 1}, {299, 299, 1799}, {18, 18, 0}, 1800, 0, 2},
        {"nothing open: the drawn kind all the same", {3, 3, 1}, {299, 299, 1799}, {3, 3, 1}, 300, 1, 1},
        {"clock just restarted: the drawn kind", {3, 3, 1}, {299, 299, 1799}, {0, 0, 0}, 0, 1, 1},
        {"one kind: kind 0 without a draw", {1}, {59}, {5}, 60, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto random = std::make_shared<engine::ScriptedRandomSource>();
        if (c.draw >= 0) random->Ints({c.draw});
        engine::Random::SetSource(random);
        user_map_setting_state_vo s;
        for (std::size_t i = 0; i < c.numbers.size(); ++i) s.monster_names.push_back("kind" + std::to_string(i));
        s.monster_numbers = c.numbers;
        s.monster_times = c.times;
        s.crt_numbers = c.kills;
        EXPECT_EQ(RiskObtainState(s, c.elapsed), c.expected);
        // Detached by hand in each pass; the check above must stay an EXPECT, since an ASSERT
        // would leave the test before this line.
        engine::Random::SetSource(nullptr);
    }
}

TEST(RiskQuotaTest, RecordsComeFromEveryBaseMonsterByRace) {
    const auto monster = [](const char* name, int race) {
        auto m = std::make_shared<MonsterVO>();
        // Equal names keep the list of boss names independent of which of the two a record takes.
        m->Name = m->show_name = name;
        m->Race = race;
        m->ATTACK_SPD = 60;
        m->Exp = 10;
        m->HP = 100;
        return m;
    };
    const std::vector<std::shared_ptr<MonsterVO>> all{monster("鸡", 1), monster("鼠王", 199), monster("牛魔", 199),
                                                      monster("路人", 5)};
    struct Case {
        int loadScene;
        std::vector<std::string> bosses;
        MonsterTypes type;
    };
    // The boss name is passed in every row but narrows the list only in scene 88; scene 1 returns
    // both monsters of race 199. Scene 77 has no boss, so its type is never compared.
    for (const Case& c : std::vector<Case>{{1, {"鼠王", "牛魔"}, MonsterTypes::Boss},
                                           {77, {}, MonsterTypes::Boss},
                                           {88, {"牛魔"}, MonsterTypes::Zodiac}}) {
        SCOPED_TRACE(c.loadScene);
        const RiskRecords r = RiskMonsterRecords(all, c.loadScene, "牛魔");
        // Stops here on a wrong size, because the next lines read element 0.
        ASSERT_EQ(r.ordinary.size(), 1u);
        EXPECT_EQ(r.ordinary[0]->AttackSpeed, 60);  // not x 1.5 as in the map battle
        EXPECT_EQ(r.ordinary[0]->Exp, 10);
        std::vector<std::string> names;
        for (const auto& b : r.bosses) {
            names.push_back(b->Name);
            // Bosses here get 10 times the experience, 10 to 100, against 50 times in the map
            // battle. Health is multiplied by 20 in both.
            EXPECT_EQ(b->Exp, 100);
            EXPECT_EQ(b->MaxHP, 2000);
            EXPECT_EQ(b->monsterTypes, c.type);
        }
        EXPECT_EQ(names, c.bosses);
    }
}

}  // namespace
