/*
 * Plays the turns of a unit on the hero side: it heals, picks the first ready skill it can pay
 * for, and otherwise strikes a random monster. SkillBattleAttack sends a skill on to healing,
 * summoning, a timed bonus, a lasting effect on monsters or plain hits, and the hits go through
 * BaseAttack. Pet effects join in at two points, before a skill takes effect and after a hit
 * lands. Cool-downs sit in the records shared with the skill buttons, and the timed bonuses Def
 * and RedDrop run out in OnFrame.
 */
#include "game/battle/playerBattleAttack.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/battle/BattleHealth.h"
#include "game/battle/MonsterBattleAttack.h"
#include "game/battle/SkillBattleItem.h"
#include "game/battle/UnitTurns.h"
#include "game/battle/rules/BattleRules.h"
#include "game/battle/rules/DamageList.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/AudioManager.h"
#include "game/framework/ShowColor.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"
#include "game/model/User_OffLineSettingVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/user_pet_vo.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/Text.h"

using MVC::ShowColor;
using Common::SumSave;
using engine::Random;

namespace {

// Effect messages show when there is no settings record or its OpenShow is 0.
bool Shows() { return SumSave::user_OffLine == nullptr || SumSave::user_OffLine->OpenShow == 0; }

// Pet records may have shorter lists than the effects need; a missing entry counts as 0.
int Entry(const std::vector<int>& list, std::size_t i) { return i < list.size() ? list[i] : 0; }

// Level of effect i of a pet, 0 when it does not count.
int EffectLevel(const user_pet_vo& pet, std::size_t i) {
    return pet.pet_reserve_state.size() > i ? std::max(0, pet.pet_reserve_state[i]) : 0;
}

}  // namespace

void playerBattleAttack::NameText() {
    if (Name != nullptr) Name->SetText(data->Name + ShowColor::Red(" Lv." + std::to_string(data->Lv)));
}

// The value passed on is half the attack speed but at least 20: 90 gives 45, while 30 gives 15 and
// is raised to 20. The returned heal is kept for pets alone.
void playerBattleAttack::Refresh() {
    const int petHeal = RefreshHeroSide(std::max(20, data->AttackSpeed / 2));
    if (data->monsterTypes == MonsterTypes::Pet) PetHPHeal = petHeal;
}

// Swaps the record in mid-battle: the maxima, the speed bar and the name follow it, while current
// HP and MP stay as they are. The record must not be null.
void playerBattleAttack::UpdateBattle(std::shared_ptr<crtMaxHeroVO> basedata) {
    data = std::move(basedata);
    target->maxHP = static_cast<double>(data->MaxHP);
    target->maxMP = data->MaxMP;
    if (Speed != nullptr) Speed->SetMaxValue(static_cast<float>(battle::rules::RiskSpeedBar(data->Type, data->AttackSpeed)));
    NameText();
}

void playerBattleAttack::AutoHeal() {
    if (data->HPHeal > 0) target->HP = std::min(target->maxHP, target->HP + data->HPHeal);
    if (data->MPHeal > 0) target->MP = std::min(target->maxMP, target->MP + data->MPHeal);
}

void playerBattleAttack::OnAuto() {
    BattleAttack::OnAuto();
    // A paralysed turn uses up one point and ends before healing, so it brings neither HP nor MP.
    if (paralysis > 0) {
        paralysis -= 1;
        return;
    }
    AutoHeal();
    if (data->monsterTypes == MonsterTypes::Pet && PetHPHeal > 0) target->RegainHP(PetHPHeal);
    std::vector<BattleHealth*>& list = OnField(SumSave::battleMonsterHealths);
    if (list.empty()) return;
    if (AudioManager* audio = AudioManager::Instance.get()) audio->playAudio(ClipEnum::攻击敌人);
    for (const engine::Ref<SkillBattleItem>& ref : skills) {
        SkillBattleItem* button = ref.get();
        if (button == nullptr || !button->data) continue;
        // This copy keeps the record alive through the cast, even if the button is given another
        // one meanwhile.
        const std::shared_ptr<SkillVO> skill = button->data;
        // 玄武荆棘盾 is passed over in the automatic turn even when ready; Attack has no such
        // exception.
        if (!skill->isCoding || skill->magName == "玄武荆棘盾" || !battle::rules::HasBattleAction(*skill, data->Type)) {
            continue;
        }
        // The unit must hold the full BattleSpell, but what it pays is SkillCost, which may
        // differ; the floor at 0 covers a cost above the MP held.
        if (target->MP < skill->BattleSpell) continue;
        const int cost = battle::rules::SkillCost(*data, skill->BattleSpell);
        target->MP = std::max(0.0, target->MP - cost);
        // The cool-down has to start before the skill acts: a pet effect inside SkillBattleAttack
        // may clear all cool-downs, and starting this one afterwards would undo that for the skill
        // just cast.
        button->UseSkill();
        SkillBattleAttack(skill, list);
        // One skill a turn, so the order of the skills list decides which ready skill goes first.
        return;
    }
    BattleHealth* victim = list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
    if (auto* m = victim->GetComponent<MonsterBattleAttack>()) BaseAttack(*m, nullptr);
}

// A turn against a list given by the caller. Unlike OnAuto it neither heals nor looks at
// paralysis, and it charges the plain BattleSpell through UseMp.
void playerBattleAttack::Attack(std::vector<BattleHealth*>& battleHealths) {
    if (battleHealths.empty()) return;
    for (const engine::Ref<SkillBattleItem>& ref : skills) {
        SkillBattleItem* button = ref.get();
        if (button == nullptr || !button->data) continue;
        const std::shared_ptr<SkillVO> skill = button->data;
        if (!skill->isCoding || target->MP < skill->BattleSpell ||
            !battle::rules::HasBattleAction(*skill, data->Type)) {
            continue;
        }
        target->UseMp(skill->BattleSpell);
        button->UseSkill();
        SkillBattleAttack(skill, battleHealths);
        return;
    }
    BattleHealth* victim =
        battleHealths[static_cast<std::size_t>(Random::Range(0, static_cast<int>(battleHealths.size())))];
    if (auto* m = victim->GetComponent<MonsterBattleAttack>()) BaseAttack(*m, nullptr);
}

void playerBattleAttack::SkillBattleAttack(const std::shared_ptr<SkillVO>& skillPtr,
                                           std::vector<BattleHealth*>& battleHealths) {
    const SkillVO& skill = *skillPtr;
    const auto [targets, hits] = battle::rules::SkillTargets(skill);
    // Runs ahead of the choice by EffectType, so healing and summoning skills set off pet effects
    // too.
    PetEffectsAtSkill();
    if (skill.EffectType == 4) {
        TreatmentSkill(skill);
        return;
    }
    if (skill.EffectType == 5) {
        // The summon needs a hero of Type 3; other skills of this kind act just for Effect 9 or 5.
        if (data->Type == 3 && skill.show_name == "召唤神兽") {
            CallPet(skillPtr);
        } else if (skill.Effect == 9 || skill.Effect == 5) {
            StateMonsterSZ(skill);
        }
        return;
    }
    // Tested here and not at the top, because heals and summons need no monster, and the pet
    // splash above may have killed the last one.
    if (battleHealths.empty()) return;
    if (skill.EffectType == 6) {
        if (data->Type == 3) StateMonster(skill, battleHealths);
        return;
    }
    battle::SkillHits<MonsterBattleAttack>(battleHealths, targets, hits,
                                           [this, &skill](MonsterBattleAttack& m) { BaseAttack(m, &skill); });
}

void playerBattleAttack::BaseAttack(MonsterBattleAttack& m, const SkillVO* skill) {
    const battle::rules::HeroHit hit =
        battle::rules::HeroDamage(*data, *m.Data(), m.Def, m.paralysis, skill, SumSave::LoadScene == 88);
    static const std::string kNone;
    const std::string& text = skill != nullptr ? skill->magName : kNone;
    if (hit.kind == battle::rules::HitKind::Miss) {
        // A miss still goes through TakeDamage, with a value of 1 and the kind 未命中, so the
        // receiver has to tell it apart by the kind.
        m.target->TakeDamage(1.0f, m, static_cast<int>(DamageList::未命中), text);
        return;
    }
    if (hit.paralyses) m.paralysis += 1;
    if (skill != nullptr && skill->show_name == "野蛮冲撞") {
        // This comes on top of the paralysis HeroDamage may have granted, so one hit can add two
        // points.
        m.paralysis += 1;
        称号中心::alertdec("对" + m.Data()->Name + "造成麻痹效果");
    }
    // The fraction is cut off, not rounded: 57.9 deals 57.
    const double damage = static_cast<double>(static_cast<long long>(hit.damage));
    const int kind = static_cast<int>(hit.kind == battle::rules::HitKind::Critical ? DamageList::暴击 : DamageList::伤害);
    m.target->TakeDamage(damage, m, kind, text);
    // Hits of summoned units end here and draw no after-hit pet effects.
    if (data->monsterTypes == MonsterTypes::Call) return;
    PetEffectsAfterHit(m, damage, kind, text);
}

void playerBattleAttack::PetToast(std::string_view effect, const std::string& tail) {
    if (!Shows()) return;
    称号中心::Pet_show("触发特效," + std::string(effect) + tail);
}

// Rolls the cast-time effects for each pet in turn, so several pets can set off the same effect in
// one cast. The state list gives the level and the skill list the strength; level 0 switches an
// effect off.
void playerBattleAttack::PetEffectsAtSkill() {
    if (!SumSave::crt_pets) return;
    for (const auto& pet : *SumSave::crt_pets) {
        const auto& s = pet->pet_skill_state;
        // The roll runs from 0 to 99, so level 1 succeeds 12 times in 100 and level 5 20 times.
        if (const int r1 = EffectLevel(*pet, 1); r1 >= 1 && Random::Range(0, 100) < r1 * 2 + 10) {
            const int v = Entry(s, 1);
            PetToast(kPetSkillNames[1], " 造成" + std::to_string(v) + "伤害");
            std::vector<BattleHealth*>& list = OnField(SumSave::battleMonsterHealths);
            const int count = static_cast<int>(list.size());
            // A kill can shorten the list during the walk, so the live size is checked beside the
            // starting count.
            for (int p = 0; p < count && p < static_cast<int>(list.size()); ++p) {
                BattleHealth* h = list[static_cast<std::size_t>(p)];
                if (h->HP <= 0.0) continue;
                if (auto* m = h->GetComponent<MonsterBattleAttack>()) {
                    h->TakeDamage(static_cast<double>(v), *m, static_cast<int>(DamageList::溅射), std::string());
                }
            }
        }
        if (const int r2 = EffectLevel(*pet, 2); r2 >= 1 && Random::Range(0, 100) < r2 * 2 + 10) {
            const int v = Entry(s, 2);
            target->RegainHP(static_cast<double>(v));
            PetToast(kPetSkillNames[2], "回复" + std::to_string(v) + "生命值");
        }
        if (const int r3 = EffectLevel(*pet, 3); r3 >= 1 && Random::Range(0, 100) < r3 * 2 + 10) {
            // The shield value is set, not added, so a new shield replaces what was left of the
            // old one.
            target->add_hp = Entry(s, 3);
            PetToast(kPetSkillNames[3], " 生成护盾");
        }
        if (const int r5 = EffectLevel(*pet, 5); r5 >= 1) {
            // The entry is divided as an integer before it is added: level 3 with an entry of 4000
            // gives 1.5 + 1 + 2 = 4.5, and the rolls 0 to 4 pass.
            const float chance = static_cast<float>(r5) * 0.5f + 1.0f + static_cast<float>(Entry(s, 5) / 1500);
            if (static_cast<float>(Random::Range(0, 100)) < chance) {
                ClearCD();
                PetToast(kPetSkillNames[5], " 清空当前技能cd");
            }
        }
    }
}

void playerBattleAttack::PetEffectsAfterHit(MonsterBattleAttack& m, double damage, int kind, const std::string& text) {
    if (!SumSave::crt_pets) return;
    for (const auto& pet : *SumSave::crt_pets) {
        const auto& s = pet->pet_skill_state;
        // Level 1 gives 15 chances in 100 and each further level 5 more.
        if (const int r0 = EffectLevel(*pet, 0); r0 >= 1 && Random::Range(0, 100) < r0 * 5 + 10) {
            m.target->TakeDamage(static_cast<float>(Entry(s, 0)), m, static_cast<int>(DamageList::真实伤害),
                                 std::string());
            PetToast(kPetSkillNames[0], std::string());
        }
        if (const int r6 = EffectLevel(*pet, 6); r6 >= 1) {
            // Another integer division: level 4 with an entry of 250 gives 2 + 1 + 2 = 5 chances
            // in 100.
            const float chance = static_cast<float>(r6) * 0.5f + 1.0f + static_cast<float>(Entry(s, 6) / 100);
            if (static_cast<float>(Random::Range(0, 100)) < chance) {
                // Repeats the hit through TakeDamage and not through BaseAttack, so the repeat
                // cannot set off pet effects again.
                m.target->TakeDamage(damage, m, kind, text);
                PetToast(kPetSkillNames[6], std::string());
            }
        }
    }
}

// Heals by factor times draw over 100: a factor of 150 and a draw of 80 give 120. Effect 2 heals
// the whole side; otherwise the caster comes first when at or below half its HP, and above that
// the unit with the lowest HP is healed.
void playerBattleAttack::TreatmentSkill(const SkillVO& skill) {
    const int t = battle::rules::TaoismDraw(*data);
    const float f = battle::rules::SkillFactor(skill);
    const float amount = f * static_cast<float>(t) / 100.0f;
    const float whole = static_cast<float>(static_cast<long long>(amount));
    if (skill.Effect == 2) {
        for (BattleHealth* h : OnField(SumSave::battleHealths)) h->RegainHP(whole);
        return;
    }
    if (target->HP <= target->maxHP / 2.0) {
        target->RegainHP(amount);
        return;
    }
    BattleHealth* lowest = nullptr;
    for (BattleHealth* h : OnField(SumSave::battleHealths)) {
        // Compares HP points, not shares of the maximum, and a tie keeps the earlier unit. The
        // caster can be the one chosen.
        if (lowest == nullptr || h->HP < lowest->HP) lowest = h;
    }
    if (lowest != nullptr) lowest->RegainHP(whole);
}

// Tops summons up to a limit of one, plus one for ZodiacNumber above 0 and one for the title
// check. With both extras and one living summon, 3 - 1 = 2 are called; with the limit reached the
// loop does not run.
void playerBattleAttack::CallPet(const std::shared_ptr<SkillVO>& skill) {
    int n = 1;
    if (skill->ZodiacNumber > 0) n += 1;
    if (称号中心::CheckDaoShi()) n += 1;
    for (BattleHealth* h : OnField(SumSave::battleHealths)) {
        auto* unit = h->GetComponent<playerBattleAttack>();
        if (unit == nullptr || !unit->Data() || unit->Data()->monsterTypes != MonsterTypes::Call || h->HP <= 0.0) continue;
        // Each living summon takes a place whatever its name, but just those named after this
        // skill are healed, by a twentieth of their maximum: 60 for 1200.
        n -= 1;
        if (unit->Data()->Name == skill->magName) h->RegainHP(h->maxHP / 20.0);
    }
    battle::BattleScreen* field = Screen(3);
    for (int i = 0; i < n && field != nullptr; ++i) field->CrateCallSkill(skill);
}

void playerBattleAttack::StateMonsterSZ(const SkillVO& skill) {
    // Effect 5 sets a defence bonus, 120 times 50 over 100 giving 60, and Effect 9 a fixed RedDrop
    // of 30. A new cast overwrites the value and restarts its time; value and timer must be set
    // together, since OnFrame zeroes a value whose timer is not running.
    if (skill.Effect == 5) {
        const float f = battle::rules::SkillFactor(skill);
        Def = static_cast<int>(f * static_cast<float>(battle::rules::TaoismDraw(*data)) / 100.0f);
        DefTime = kBonusSeconds;
    } else if (skill.Effect == 9) {
        RedDrop = 30;
        RedTime = kBonusSeconds;
    }
}

// Puts a lasting effect on the first monsters of the list and notes them in tempAttack with the
// strength and their life() at the cast. The list is emptied first, so it holds the targets of the
// latest cast alone.
void playerBattleAttack::StateMonster(const SkillVO& skill, std::vector<BattleHealth*>& battleHealths) {
    newValueDef = 0.0f;
    newValueHP = 0.0f;
    if (!tempAttack) tempAttack.emplace();
    tempAttack->clear();
    const int t = battle::rules::TaoismDraw(*data);
    const float f = battle::rules::SkillFactor(skill);
    // The reach is ZodiacNumber plus Effect, held to the units present: 1 + 2 reaches three
    // monsters, or two if just two stand.
    const int n = std::min(skill.ZodiacNumber + skill.Effect, static_cast<int>(battleHealths.size()));
    // At expLv 5 with ZodiacDamage 0 the bases are 20 here and 35 for HP, so a draw of 200 gives
    // 40 and 70. Each value makes its own TaoismDraw call.
    newValueDef = (skill.ZodiacDamage + static_cast<float>(skill.expLv * 2 + 10)) *
                  static_cast<float>(battle::rules::TaoismDraw(*data)) / 100.0f;
    newValueHP = (skill.ZodiacDamage + static_cast<float>(skill.expLv * 3 + 20)) *
                 static_cast<float>(battle::rules::TaoismDraw(*data)) / 100.0f;
    // One cast at a time per caster: a new cast replaces the end call and the ticker of the last.
    CancelInvoke("newValueClear");
    Invoke("newValueClear", 5.0f);
    // Even a tiny factor or draw leaves a strength of at least 1.
    const float v = std::max(f * static_cast<float>(t) / 100.0f, 1.0f);
    for (int p = 0; p < n && p < static_cast<int>(battleHealths.size()); ++p) {
        auto* m = battleHealths[static_cast<std::size_t>(p)]->GetComponent<MonsterBattleAttack>();
        // A world boss is left out but still uses up one of the n places.
        if (m == nullptr || !m->Data() || m->Data()->monsterTypes == MonsterTypes::WorldBoss) continue;
        tempAttack->push_back({v, m, m->life()});
        m->StateMonster(v, newValueDef, newValueHP);
    }
    CancelInvoke("StateMonsterRepeating");
    InvokeRepeating("StateMonsterRepeating", 1.0f, 1.0f);
}

// Readies every skill by writing to the shared records. A button still counting finds CD at 0 on
// its next step, clears its label and stops.
void playerBattleAttack::ClearCD() {
    for (const engine::Ref<SkillBattleItem>& ref : skills) {
        SkillBattleItem* button = ref.get();
        if (button == nullptr || !button->data) continue;
        button->data->CD = 0.0f;
        button->data->isCoding = true;
    }
}

void playerBattleAttack::OnFrame() {
    BattleAttack::OnFrame();
    const float dt = engine::Time::deltaTime();
    // With no time left the flag is raised again each frame, so Def stays 0 while idle. The frame
    // in which the timer drops to zero or below still keeps the bonus; the next one clears it.
    if (DefTime > 0.0f) {
        DefTime -= dt;
    } else {
        DefClearBool = true;
        DefTime = 0.0f;
    }
    if (RedTime > 0.0f) {
        RedTime -= dt;
    } else {
        RedDropClearBool = true;
        RedTime = 0.0f;
    }
    if (DefClearBool) {
        DefClearBool = false;
        Def = 0;
    }
    if (RedDropClearBool) {
        RedDropClearBool = false;
        RedDrop = 0;
    }
}
