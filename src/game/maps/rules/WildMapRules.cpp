/*
 * Decides who may enter a wild map, turns heroes and monsters into fight records and rolls the pay
 * of each boss hit. A hero travels as text: HeroSnapshot writes the values and ShadowRecord reads
 * them back by position. For a hit, WholeDamage first bounds the hero's damage, then RollWildHit
 * draws token, gold and material from it. The functions keep no state of their own; the count of
 * material draws belongs to the caller and is passed by reference.
 */
#include "game/maps/rules/WildMapRules.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/Random.h"
#include "game/framework/ShowColor.h"
#include "game/maps/rules/MapQuota.h"
#include "game/model/FormatError.h"
#include "game/model/MonsterVO.h"
#include "game/model/ValueText.h"
#include "game/model/base_risks_vo.h"
#include "game/model/crtMaxHeroVO.h"

using engine::Random;
using MVC::ShowColor;

namespace maps::rules {

namespace {

// The four names stand twice, so each still has a chance of one in four.
constexpr std::array<const char*, 8> kFourGridDrops{"斗笠碎片", "玫瑰花瓣", "盾牌碎片", "战鼓碎片",
                                                    "斗笠碎片", "玫瑰花瓣", "盾牌碎片", "战鼓碎片"};
constexpr std::array<const char*, 7> kDragonBallDrops{"龙珠残魂", "时装碎片", "技能碎片", "元素神石",
                                                      "转生神石", "生肖碎片", "祝福油"};
constexpr std::array<const char*, 7> kWaistTagDrops{"黑铁矿石", "强化石", "技能碎片", "元素神石",
                                                    "转生神石", "生肖碎片", "祝福油"};

template <std::size_t N>
std::string DrawFrom(const std::array<const char*, N>& table) {
    return table[static_cast<std::size_t>(Random::Range(0, static_cast<int>(N)))];
}

// Gold on most kinds: nine hits in ten pay from 1 to ten times the damage.
std::int64_t GoldRoll(std::int64_t damage) {
    // The upper bound is exclusive, so the draws 0 to 10 pay nothing: eleven in a hundred.
    if (Random::Range(0, 100) <= 10) return 0;
    return RandomLong(1, damage * 10);
}

}  // namespace

std::string RiskTypeName(int risks_type) {
    switch (risks_type) {
        case 1: return "封神四格";
        case 2: return "龙珠";
        case 3: return "财神驾到";
        case 4: return "腰牌地图";
        case 5: return "大乱斗";
        default: return {};
    }
}

int WildMapLimit(bool tycoon, int activity) { return 5 + (tycoon ? 1 : 0) + (activity >= 2 ? 1 : 0); }

// The order decides which text a player sees when several tests fail: a reborn hero hears about
// gold first, another about the titles first. Rebirth replaces the storm title but not the war god
// title, and exactly 50000 gold is enough.
std::optional<std::string> WildMapRefusal(const WildMapEntrant& who) {
    if (who.entriesToday >= who.limit) return "达到今日进入上限,或签到重置次数";
    if (who.reborn) {
        if (who.gold < kWildEntryGold) return "金币不足5w";
        if (!who.warGodTitle) return "请先开启武神之力";
        return std::nullopt;
    }
    if (!who.stormTitle) return "请先开启风暴之力或一次转生(任一即可)";
    if (!who.warGodTitle) return "请先开启武神之力";
    if (who.gold < kWildEntryGold) return "金币不足5w";
    return std::nullopt;
}

std::string WildMapRowText(const base_risks_vo& map, int entriesToday, bool tycoon, int activity) {
    std::string text = RiskTypeName(map.risks_type) + "专属";
    text += "\n地图属性 " + (map.risks_battle_type == 1 ? ShowColor::Yellow("和平区") : ShowColor::Red("战斗区"));
    // The same sum as WildMapLimit; a change to one has to be made in both, or the row shows a
    // different limit.
    const int shown = 5 + (tycoon ? 1 : 0) + (activity >= 2 ? 1 : 0);
    text += "\n每日限入 " + std::to_string(entriesToday) + " / " + std::to_string(shown) + "\n开启时长 " +
            std::to_string(map.risks_time_duration) + "分钟";
    return text;
}

// The order is a storage format that ShadowRecord reads by index. Taoism stands before TaoismMin,
// unlike the other pairs, which put the minimum first.
std::string HeroSnapshot(const crtMaxHeroVO* h) {
    if (h == nullptr) return {};
    return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", h->Name, h->Lv, h->Type,
                       h->MaxHP, h->MaxMP, h->DamageMin, h->Damage, h->DefMin, h->Def, h->MagicDefMin, h->MagicDef,
                       h->MagicAttackMin, h->MagicAttack, h->AttackSpeed, h->CritRate, h->CritDamage, h->Hit,
                       h->Taoism, h->TaoismMin, h->move_speed);
}

std::string SnapshotName(const std::string& snapshot) { return snapshot.substr(0, snapshot.find('|')); }

std::shared_ptr<crtMaxHeroVO> ShadowRecord(const std::string& snapshot) {
    const std::vector<std::string> v = model::Split(snapshot, '|');
    // Values past the twentieth are ignored; a shorter text gives no record.
    if (v.size() < 20) return nullptr;
    auto r = std::make_shared<crtMaxHeroVO>();
    try {
        const auto at = [&v](std::size_t i) { return model::ParseInt32(v[i], "wild-map snapshot"); };
        r->Name = v[0] + "影";
        r->show_name = r->Name;
        r->Lv = at(1);
        r->Type = at(2);
        // The maximum HP of a hero record is 64-bit; the snapshot keeps it so.
        r->MaxHP = model::ParseInt64(v[3], "wild-map snapshot");
        r->MaxMP = at(4);
        r->DamageMin = at(5);
        r->Damage = at(6);
        r->DefMin = at(7);
        r->Def = at(8);
        r->MagicDefMin = at(9);
        r->MagicDef = at(10);
        r->MagicAttackMin = at(11);
        r->MagicAttack = at(12);
        r->AttackSpeed = at(13);
        r->CritRate = at(14);
        r->CritDamage = at(15);
        r->Hit = at(16);
        r->Taoism = at(17);
        r->TaoismMin = at(18);
        r->move_speed = at(19);
    } catch (const model::FormatError&) {
        // One unreadable number discards the whole record, so a half-filled enemy never reaches
        // the fight.
        return nullptr;
    }
    return r;
}

std::shared_ptr<crtMaxHeroVO> WildBossRecord(const MonsterVO& m) {
    // The map battle's boss, with twice the monster's HP (not twenty times) and its own experience.
    std::shared_ptr<crtMaxHeroVO> r = MonsterRecord(m, true);
    // Both values replace what MonsterRecord set, so they must follow it; 2LL keeps the doubling
    // in 64 bits.
    r->MaxHP = 2LL * m.HP;
    r->Exp = m.Exp;
    return r;
}

std::string RankingLine(int place, const std::string& name, std::int64_t damage) {
    return std::to_string(place) + ". " + name + " 伤害 " + std::to_string(damage);
}

std::string WildFightTimeText(float seconds) { return fmt::format("剩余战斗时间 {:.1f}s", seconds); }

std::int64_t RandomLong(std::int64_t min, std::int64_t max) {
    if (max <= min) return min;
    // Subtracting as unsigned stays defined even when the distance exceeds the signed 64-bit
    // maximum.
    const std::uint64_t span = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
    if (span <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        return min + Random::Range(0, static_cast<int>(span));
    }
    // The bits the span needs, drawn 30 at a time; a value past the span is drawn again.
    constexpr int kBits = 30;
    // The largest offset is span - 1. A span of 3000000000 needs 32 bits, so two draws supply 60
    // and the mask keeps the low 32.
    const int width = std::bit_width(span - 1);
    // Shifting a 64-bit value by 64 is undefined, hence the separate case for the full width.
    const std::uint64_t mask = width >= 64 ? ~0ULL : (1ULL << width) - 1;
    for (;;) {
        std::uint64_t value = 0;
        for (int have = 0; have < width; have += kBits) {
            value = (value << kBits) | static_cast<std::uint64_t>(Random::Range(0, 1 << kBits));
        }
        value &= mask;
        // Taking the remainder instead would favour small values. Since the mask is less than
        // twice the span, a try succeeds more than half the time.
        if (value < span) return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + value);
    }
}

std::int64_t WholeDamage(double damage) {
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max() / 20;
    // Written as a negation so that NaN also gives 0, along with zero and negative damage.
    if (!(damage > 0.0)) return 0;
    // The bound is tested before the cast, because converting a double outside the 64-bit range is
    // undefined.
    if (damage >= static_cast<double>(kMost)) return kMost;
    return static_cast<std::int64_t>(damage);
}

WildHit RollWildHit(int type, std::int64_t damage, std::int64_t storedDamage, int& drawsUsed, int activity) {
    WildHit hit;
    // The draws 51 to 99 pass, 49 in a hundred. An activity above 3 uses up the draw but gives no
    // token.
    if (activity > 1 && Random::Range(0, 100) > 50) {
        if (activity == 2) hit.token = "月饼";
        if (activity == 3) hit.token = "小旗帜";
    }
    // In percent: 360 damage gives 20, and from 3240 damage the chance reaches 100.
    const std::int64_t chance = damage * 100 / 3600 + 10;
    const auto counted = [&](auto& table) {
        hit.gold = GoldRoll(damage);
        // The entry's first hit always passes, yet the draw is still taken because it stands on
        // the left of the test.
        if (Random::Range(0, 100) < chance || storedDamage == 0) {
            const int r = Random::Range(0, 100);
            // Each draw costs 2.5 points of chance, whether or not it gave a material. With none
            // used, r from 1 to 99 wins; with 10 used, only 26 to 99; from 40 on, nothing can win.
            if (static_cast<float>(drawsUsed) * 2.5f < static_cast<float>(r)) hit.material = DrawFrom(table);
            drawsUsed += 1;
        }
    };
    switch (type) {
        case 1: counted(kFourGridDrops); break;
        case 2: counted(kDragonBallDrops); break;
        case 3: hit.gold = RandomLong(damage, damage * 20); break;
        case 4:
            hit.gold = GoldRoll(damage);
            // This kind neither reads nor raises drawsUsed, so its materials do not grow rarer
            // during the fight.
            if (Random::Range(0, 100) < damage * 100 / 3000 + 10 || storedDamage == 0) hit.material = DrawFrom(kWaistTagDrops);
            break;
        default: break;
    }
    return hit;
}

}  // namespace maps::rules
