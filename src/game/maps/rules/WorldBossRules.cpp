/*
 * Sets up the world boss by kind, describes it on screen and turns the damage of a fight into a
 * reward. PetPos selects the battle values, and the name and fragment come from the shared pet
 * kind tables. LeavingReward draws the items and builds the dialog text alongside, taking the
 * counts, exploits and ore from the stage rules. It only reports the reward; handing it out is
 * left to the caller.
 */
#include "game/maps/rules/WorldBossRules.h"

#include <algorithm>

#include "engine/Random.h"
#include "game/framework/ShowColor.h"
#include "game/maps/rules/StageRules.h"
#include "game/model/PetKinds.h"
#include "game/model/SumSave.h"
#include "game/model/crtMaxHeroVO.h"

namespace maps::rules {

namespace {
constexpr std::string_view kSpecials[] = {"麻痹碎片", "护身碎片", "传送碎片"};
}  // namespace

std::string WorldBossKindName(int kind) { return Common::PetKinds::Name(kind); }

std::string_view WorldBossFragment(int kind) { return Common::PetKinds::Fragment(kind); }

std::string_view SpecialFragment(int draw) { return kSpecials[std::clamp(draw, 0, 2)]; }

// PetPos must be set beforehand. A case assigns only the defences it names and leaves the others
// as the record had them. HP itself is not touched, only MaxHP.
void ObtainMaxHP(crtMaxHeroVO& b) {
    b.CritDamage = 200;
    b.Lv = 1;
    b.CritRate = 20;
    b.monsterTypes = MonsterTypes::WorldBoss;
    b.Hit = 20;
    switch (b.PetPos) {
        case 1:
            b.MaxHP = 800, b.Damage = 60, b.DamageMin = 40, b.MagicDefMin = 40, b.MagicDef = 60, b.Type = 2;
            break;
        case 2:
            b.MaxHP = 500, b.Damage = 60, b.DamageMin = 40, b.DefMin = 20, b.Def = 40, b.Type = 1;
            break;
        case 3:
            b.MaxHP = 500, b.Damage = 60, b.DamageMin = 40, b.MagicDefMin = 20, b.MagicDef = 40, b.Type = 2;
            break;
        case 4:
            b.MaxHP = 1000, b.Damage = 40, b.DamageMin = 20, b.DefMin = 60, b.Def = 100, b.MagicDefMin = 60,
            b.MagicDef = 100, b.Type = 1;
            break;
        default: break;
    }
    b.AttackSpeed = 60;
    b.Name = "世界Boss " + WorldBossKindName(b.PetPos);
    // The cases give HP in millions: 800 becomes 800000000. An unknown kind has no case, so the
    // MaxHP already in the record is scaled.
    b.MaxHP *= 1000000;
}

int WorldBossEntries(int vipLevel) { return 3 + (vipLevel > 2 ? 1 : 0) + (vipLevel > 3 ? 1 : 0); }

std::string WorldBossInfo(const crtMaxHeroVO& b, int maxnumber) {
    return "世界[boss] " + WorldBossKindName(b.PetPos) + " " + std::to_string(b.Lv) + "阶\nHP " + std::to_string(b.HP) +
           "/" + std::to_string(b.MaxHP) + "\n建议英雄等级 " + std::to_string(kWorldBossSuggestedLevel) +
           "级以上\n获取物品 \n" + std::string(WorldBossFragment(b.PetPos)) +
           "\n稀有技能书 特戒碎片\n每日进入" + std::to_string(maxnumber) + "次\n累积伤害 " +
           std::to_string(b.DamageWorldBoss) + "\n今日可进入" + std::to_string(b.GoWorldBossNumber) + "/" +
           std::to_string(maxnumber);
}

std::string WorldBossTitle(const crtMaxHeroVO* b) {
    if (b == nullptr || b->PetPos <= 0) return "世界Boss";
    return "世界Boss " + WorldBossKindName(b->PetPos) + " " + std::to_string(b->Lv) + "阶";
}

std::string NoDamageResult() { return "本次对世界boss造成 0 伤害\n未造成伤害，本次挑战没有奖励"; }

// The divisions are whole-numbered before the cast: 250000 damage draws between 2 and 5. Below
// 50000 both bounds are 0 and the count is raised to 1; from 1000000 on it is always 10.
int DrawDamageCount(std::int64_t d) {
    return DamageCount(engine::Random::Range(static_cast<float>(d / 100000), static_cast<float>(d / 50000)));
}

WorldBossReward LeavingReward(std::int64_t d, int kind) {
    WorldBossReward r;
    const auto& list = Common::SumSave::ZodiacSkillList;
    // The exclusive bound leaves out the last three books, so the list must hold more than three.
    r.book = std::string(list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size()) - 3))]);
    r.books = DrawDamageCount(d);
    r.text = "本次对世界boss造成 " + std::to_string(d) + " 伤害\n攻击奖励 \n技能书 " + r.book + " * " +
             std::to_string(r.books);
    r.fragment = std::string(WorldBossFragment(kind));
    // Drawn even for a kind without a fragment, which keeps the order of draws the same; the count
    // then means nothing, and the text omits the line.
    r.fragments = DrawDamageCount(d);
    if (!r.fragment.empty()) r.text += "\n宠物碎片 " + r.fragment + " * " + std::to_string(r.fragments);
    r.special = std::string(SpecialFragment(engine::Random::Range(0, 3)));
    r.specials = DrawDamageCount(d);
    r.text += "\n特戒碎片 " + r.special + " * " + std::to_string(r.specials);
    r.exploits = WorldBossExploits(d);
    r.text += "\n获得战功 " + MVC::ShowColor::Red(std::to_string(r.exploits));
    r.ore = OreCount(d);
    r.text += "\n初矿  * " + std::to_string(r.ore);
    return r;
}

}  // namespace maps::rules
