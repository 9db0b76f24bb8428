/*
 * Decides whether a realm entry or sweep is free, paid or refused, when the player may change
 * floor, and what the screens say about floors and drops. The daily allowance feeds both entry
 * checks and the counter text, so all three must be given the same value to agree. A floor's
 * maximum age drives both the climb requirement and the material tiers listed as drops. The
 * functions hold no state; counts, levels and balances come from the caller.
 */
#include "game/maps/rules/HiddenRealmRules.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/framework/ShowColor.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/heroes/rules/ZodiacBaseMaterial1.h"
#include "game/heroes/rules/Zodiacs.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/SumSave.h"

namespace maps::rules {

namespace {

using Common::ZodiacInfoName;
using Common::ZodiacName;
using MVC::ShowColor;

std::string Material(int tier) { return std::string(EnumName(static_cast<Common::ZodiacBaseMaterial1>(tier))); }

}  // namespace

RealmDay DayCheck(int days) {
    if (days == 0) return RealmDay::NoTime;
    return days == -1 || days > 1 ? RealmDay::NewDay : RealmDay::SameDay;
}

// VIP 3 with a monthly card gets 8 + 3 = 11 free entries, without one 5 + 3 = 8.
int DailyAllowance(int monthlyCard, int vipLevel) {
    int allowance = monthlyCard > 0 ? 8 : 5;
    if (vipLevel <= 7) allowance += vipLevel;
    return allowance;
}

int PaidPrice(int vipLevel) { return vipLevel == 7 ? 0 : kRealmEntryPrice; }

// Both balances are pooled: 30 silver and 20 yuanbao meet a price of 50.
bool CanPay(float yuanbao, int silver, int price) { return static_cast<float>(silver) + yuanbao >= static_cast<float>(price); }

RealmEntry EntryKind(bool hasServerTime, bool dayChecked, int used, int allowance) {
    if (!hasServerTime) return RealmEntry::NoTime;
    // Without the day check no entry is free: the call falls through to Paid even while used is
    // below the allowance.
    if (dayChecked && used < allowance) return RealmEntry::Free;
    if (used < allowance + kRealmPaidEntries) return RealmEntry::Paid;
    return RealmEntry::Full;
}

RealmEntry SweepKind(bool hasServerTime, int used, int allowance) {
    if (!hasServerTime) return RealmEntry::NoTime;
    if (used < allowance) return RealmEntry::Free;
    if (used < allowance + kRealmPaidEntries) return RealmEntry::Paid;
    return RealmEntry::Full;
}

// Only whole rounds count: a score of 149 gives 2, one below 50 gives 0.
int SweepRounds(int score) { return score / 50; }

std::string SweepOfferText(int score, int price) {
    std::string text = "当前难度扫荡标准为" + std::to_string(score) + "/" + std::to_string(kSweepStandard);
    if (price > 0) text += "\n免费次数已用完 消耗" + std::to_string(price) + "元宝";
    return text + "\n确认是否进行扫荡？";
}

int RealmAgeTier(int age) { return Common::CrateStditems::ZodiacAgeType(age); }

int FloorMaxAge(int floor) { return Common::SumSave::ZodiacMaxAgeOf(floor); }

int FloorAgeShown(int floor) { return static_cast<int>(0.9 * FloorMaxAge(floor)); }

FloorMove MoveUp(int floor, int heroLevel, int maxWornAge) {
    if (floor > kRealmTopFloor - 1) return FloorMove::Ignored;
    // 0.9 x the maximum age as a real number: on floor 1 an age of 380 stays short of 380.7.
    const bool aged = 0.9 * FloorMaxAge(floor) <= static_cast<double>(maxWornAge);
    // Integer division makes the level step by tens: floor 3 needs level 30, since 29 / 10 = 2.
    // Level and age must both pass.
    if (heroLevel / 10 < floor || !aged) return FloorMove::Refused;
    return FloorMove::Moved;
}

FloorMove MoveDown(int floor) { return floor < 2 ? FloorMove::AtBottom : FloorMove::Moved; }

int MaxWornAge(const std::vector<const Animal_Ring_VO*>& worn) {
    // Starting from 0 means an empty list, or one of null slots only, yields age 0.
    int best = 0;
    for (const Animal_Ring_VO* ring : worn) {
        if (ring != nullptr) best = std::max(best, ring->InitialGrow);
    }
    return best;
}

std::string FloorNeedText(int floor) {
    return "开启下一层需求:Lv >= " + std::to_string(10 * floor) + " 单体魂龄 >= " + std::to_string(FloorAgeShown(floor));
}

std::string FloorInfoText(int floor) { return "当前困魔境层级 " + std::to_string(floor) + " 层"; }

std::string RealmDropText(int floor, int type) {
    std::string text = "生肖boss掉落\n" + ShowColor::Red(std::to_string(floor) + "级 ") +
                       ShowColor::Yellow(ZodiacName(type) + " 神环") + "\n";
    const int t = RealmAgeTier(FloorMaxAge(floor));
    // The sure material sits one below the tier, with its neighbours as rare drops: tier 3 lists
    // Material 2, then 1 and 3. Tier 1 has no lower neighbour, and above tier 4 the higher one is
    // left out, so tier 5 lists 4 and 3.
    text += "可获得 " + Material(t - 1);
    if (t >= 2) {
        text += "\n小概率获得 " + Material(t - 2);
        if (t > 4) return text;
    }
    return text + "\n小概率获得 " + Material(t);
}

std::string RealmInfoText(int floor, int type) {
    return "困魔境" + std::to_string(floor) + "层之" + ShowColor::Red(ZodiacInfoName(type)) +
           "\n基础掉落\n黑铁矿石、书页、兽皮、银矿等各种材料\n\n" + RealmDropText(floor, type) + "\n进入时常:5分钟";
}

std::string EntryCountText(int used, int allowance) {
    // Tested first because a full count also satisfies the paid condition below, which would still
    // offer another entry.
    if (used >= allowance + kRealmPaidEntries) return "今日进入总次数已满(" + std::to_string(used) + ")";
    std::string text = "今日进入" + std::to_string(used) + "/" + std::to_string(allowance);
    if (used >= allowance) text += "\n再次进入付费50元宝";
    return text;
}

}  // namespace maps::rules
