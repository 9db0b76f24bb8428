#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "game/model/BaseVO.h"

// A title of the catalogue `db_base_chenghao`, and a title owned by the player (`user_title`).
class TitleVO : public BaseVO {
public:
    int par = 0;
    std::string stdmode;  // "20" marks a timed title
    std::string Shape;  // timed title: date-time text of its start
    std::string Quality;  // timed title: its length in whole days
    std::string Anicount;
    std::string Source;
    std::string Reserved;
    std::string Looks;
    std::string DuraMax;
    int cd = 5;
    bool isCoding = false;
    std::string HeroUid;
    std::string uid;  // owner's account uid
    int MagID = 0;
    std::string magName;  // name in the owned-title list text
    std::string show_name;  // the title's name (column `Name`)
    int EffectType = 0;
    int Effect = 0;
    int Spell = 0;
    int Power = 0;
    int MaxPower = 0;
    int DefSpell = 0;
    int DefPower = 0;
    int DefMaxPower = 0;
    int MaxTrainLv = 0;
    int MaxUpgradeLv = 3;
    int Quiety = 1;
    int exp = 0;
    int Exp = 0;
    int expLv = 0;
    int ExpLv = 0;
    int isselet = 0;
    int isSelet = 0;
    float CD = 0;
    int minDamage = 0;
    int maxDamage = 0;
    int BattleSpell = 0;
    float ZodiacCD = 0;
    float ZodiacDamage = 0;
    int ZodiacNumber = 0;
    int Job = 0;
    int NeedL1 = 0;  // NeedL1 to NeedL11: bonuses Ac, Ac2, Mac, Mac2, Dc, Dc2, Mc, Mc2, Sc, Sc2, hp
    int NeedL2 = 0;
    int NeedL3 = 0;
    int NeedL4 = 0;
    int NeedL5 = 0;
    int NeedL6 = 0;
    int NeedL7 = 0;
    int NeedL8 = 0;
    int NeedL9 = 0;
    int NeedL10 = 0;
    int NeedL11 = 0;
    int NeedL12 = 0;
    int NeedL13 = 0;
    int NeedL14 = 0;
    int NeedL15 = 0;
    int L1Train = 0;
    int L2Train = 0;
    int L3Train = 0;
    int L4Train = 0;
    int L5Train = 0;
    int L6Train = 0;
    int L7Train = 0;
    int L8Train = 0;
    int L9Train = 0;
    int L10Train = 0;
    int L11Train = 0;
    int L12Train = 0;
    int L13Train = 0;
    int L14Train = 0;
    int L15Train = 0;
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
    int value4 = 0;
    int value8 = 0;
    int Delay = 0;
    std::string Descr;

    // A timed title (kind "20") has expired once the whole days from its start (`Shape`) to `now`
    // reach its length (`Quality`); other titles never expire. Throws model::FormatError when a
    // timed title's start or length does not parse.
    bool IsExpired(const engine::DateTime& now) const;

    std::vector<std::string> SetInstaceString() const override;
    std::vector<std::string> SetUptadeString() const override;
    std::vector<std::string> GetUpdateCharacter() const override;
    std::vector<std::string> FillMySqlite() const override;
    std::vector<std::string> FillMyTitle() const override;

    // The ordered record properties of the class.
    static std::span<const RecordProperty> Properties();
    std::span<const RecordProperty> RecordProperties() const override;
};
