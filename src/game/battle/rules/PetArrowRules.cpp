/*
 * Builds the pet skills from their kind and level, and holds the arithmetic of the arrow stock,
 * the volley size and the killing hit. The functions keep no state between calls, so stock and
 * size live with the caller.
 */
#include "game/battle/rules/PetArrowRules.h"

#include "game/model/SkillVO.h"

namespace battle::rules {

std::shared_ptr<SkillVO> PetSkill(int petPos, int lv) {
    static const char* names[] = {"九尾长生诀", "虎啸四野", "游龙九变", "玄武荆棘盾"};
    if (petPos < 1 || petPos > 4) return nullptr;
    auto s = std::make_shared<SkillVO>();
    s->magName = s->show_name = names[petPos - 1];
    const bool instant = petPos == 4;
    s->CD = instant ? 0.0f : 10.0f;
    s->cd = instant ? 0 : 10;
    s->Delay = instant ? 0 : 100;
    s->BattleSpell = 0;
    s->expLv = lv;
    switch (petPos) {
        case 1:
            s->EffectType = 4;
            s->Effect = 2;
            s->maxDamage = lv * 5 + 5;
            break;
        case 2:
            s->EffectType = 1;
            s->Effect = 1;
            // Level 3 gives 3 x 20 + 180 = 240 for both bounds.
            s->minDamage = s->maxDamage = lv * 20 + 180;
            break;
        case 3:
            s->EffectType = 7;
            s->Effect = 1;
            s->minDamage = s->maxDamage = lv * 4 + 32;
            break;
        default: break;
    }
    return s;
}

bool GrowArrowStock(int& stock) {
    // The check precedes the addition, so 998 ends at 1000 and 999 at 1001.
    if (stock > 999) return false;
    stock += 2;
    return true;
}

int NextVolleySize(int size) { return size < 10 ? size + 1 : 1; }

std::string ArrowCounterText(int stock, int size) {
    return std::to_string(stock) + "弹\n/" + std::to_string(size) + "发/次";
}

// Needs the hp from before the damage is taken off.
bool ArrowKills(double hp, int damage) { return hp > 0 && hp <= damage; }

}  // namespace battle::rules
