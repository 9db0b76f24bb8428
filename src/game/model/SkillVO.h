#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// A skill template of `DB_Magic`, and a skill learned by a hero.
class SkillVO : public BaseVO {
public:
    int cd = 5;
    bool isCoding = false;  // ready flag of the battle skill button
    std::string HeroUid;
    std::string uid;
    int MagID = 0;
    std::string magName;  // the key of the skill in a hero's list
    std::string show_name;
    int EffectType = 0;
    int Effect = 0;
    int Spell = 0;
    int Power = 0;
    int MaxPower = 0;
    int DefSpell = 0;
    int DefPower = 0;
    int DefMaxPower = 0;
    int MaxTrainLv = 0;
    int Quiety = 1;
    int exp = 0;
    int expLv = 0;
    int isselet = 0;  // 1: placed in the hero's battle slots
    int maxUpgradeLv = 3;
    float CD = 0;  // remaining cooldown in a battle
    int minDamage = 0;
    int maxDamage = 0;
    int BattleSpell = 0;
    float ZodiacCD = 0;
    float ZodiacDamage = 0;
    int ZodiacNumber = 0;  // above 0: a timed skill
    int Job = 0;
    int NeedL1 = 0;
    int L1Train = 0;
    int NeedL2 = 0;
    int L2Train = 0;
    int NeedL3 = 0;
    int L3Train = 0;
    int NeedL4 = 0;
    int L4Train = 0;
    int NeedL5 = 0;
    int L5Train = 0;
    int NeedL6 = 0;
    int L6Train = 0;
    int NeedL7 = 0;
    int L7Train = 0;
    int NeedL8 = 0;
    int L8Train = 0;
    int NeedL9 = 0;
    int L9Train = 0;
    int NeedL10 = 0;
    int L10Train = 0;
    int NeedL11 = 0;
    int L11Train = 0;
    int NeedL12 = 0;
    int L12Train = 0;
    int NeedL13 = 0;
    int L13Train = 0;
    int NeedL14 = 0;
    int L14Train = 0;
    int NeedL15 = 0;
    int L15Train = 0;
    int Delay = 0;
    std::string Descr;

    std::vector<std::string> SetInstaceString() const override;
    std::vector<std::string> SetUptadeString() const override;
    std::vector<std::string> GetUpdateCharacter() const override;
    std::vector<std::string> FillMySqlite() const override;

    // The stored record: MagName, Exp, ExpLv, isSelet, MaxUpgradeLv and, for a skill learned by a
    // hero, the hero's id as a sixth part. A record of five parts (rows written before the hero was
    // kept) reads as before and keeps the HeroUid it has; a record without a hero of its own (empty,
    // or the account uid that older rows carry) is written in five parts.
    void SetPropertyValue(std::string_view text) override;
    std::string GetPropertyValue(const BaseVO& record) const override;
    using BaseVO::GetPropertyValue;

    // The ordered record properties of the class, the hero's id last.
    static std::span<const RecordProperty> Properties();
    std::span<const RecordProperty> RecordProperties() const override;
};
