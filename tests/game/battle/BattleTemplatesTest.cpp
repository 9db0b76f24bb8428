// The battle templates hold what their classes bind.
#include <gtest/gtest.h>

#include <vector>

#include "app/GameTypes.h"
#include "engine/Engine.h"
#include "game/battle/BattleField.h"
#include "game/battle/MonsterBattleAttack.h"
#include "game/battle/SkillBattleItem.h"
#include "game/battle/playerBattleAttack.h"
#include "support/TemplateCheck.h"

namespace {

// Checks each template against the child lists declared by the classes that bind to it, so a child
// renamed or removed on one side fails here rather than in a battle.
TEST(BattleTemplates, EachUnitAndCellTemplateHoldsWhatItsClassBinds) {
    app::RegisterGameTypes();
    engine::Engine engine;
    using testsupport::Carries;
    using testsupport::ExpectTemplateBinds;
    ExpectTemplateBinds(BattleField::kPlayerTemplate, Carries<playerBattleAttack>,
                        BoundChildren(BattleAttack::Children()));
    // A monster template must satisfy two lists, the children BattleAttack binds and those
    // MonsterBattleAttack adds, so both are joined before the check.
    std::vector<BoundChild> monster = BoundChildren(BattleAttack::Children());
    for (const BoundChild& c : BoundChildren(MonsterBattleAttack::Children())) monster.push_back(c);
    ExpectTemplateBinds(BattleField::kMonsterTemplate, Carries<MonsterBattleAttack>, monster);
    ExpectTemplateBinds(BattleField::kSkillTemplate, Carries<SkillBattleItem>, BoundChildren(SkillBattleItem::Children()));
}

}  // namespace
