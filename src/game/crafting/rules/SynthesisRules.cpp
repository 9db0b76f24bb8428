#include "game/crafting/rules/SynthesisRules.h"

#include <array>
#include <charconv>
#include <limits>

#include "game/model/Bag_Consumables_VO.h"

namespace crafting::rules {

namespace {

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

struct PetRow {
    int code;
    const char* name;
    const char* fragment;
    const char* prefix;
    int step, base;
    const char* suffix;
};
constexpr std::array<PetRow, 4> kPets{{
    {1, "九尾狐", "九尾狐碎片", "释放技能回复全体", 5, 5, "%生命\nCd 10s"},
    {2, "白虎", "白虎碎片", "释放技能造成", 20, 180, "%单体伤害\nCd 10s"},
    {3, "青龙", "青龙碎片", "释放技能造成", 4, 32, "%群体伤害\nCd 10s"},
    {4, "玄武", "玄武碎片", "上阵释放技能 反弹", 10, 20, "%受到的伤害"},
}};

struct RingRow {
    int code;
    const char* name;
    const char* fragment;
};
constexpr std::array<RingRow, 3> kRings{{
    {11, "麻痹戒指", "麻痹碎片"},
    {12, "护身戒指", "护身碎片"},
    {13, "传送戒指", "传送碎片"},
}};

constexpr std::array<int, 11> kSkillNeed{0, 10, 20, 90, 280, 650, 1260, 2160, 3440, 5130, 7300};
constexpr std::array<int, 9> kDailyCap{10, 20, 30, 40, 50, 60, 90, 130, 10};

const PetRow* FindPet(int code) {
    for (const auto& row : kPets)
        if (row.code == code) return &row;
    return nullptr;
}

const RingRow* FindRing(int code) {
    for (const auto& row : kRings)
        if (row.code == code) return &row;
    return nullptr;
}

const char* kExchangeInfo = "1金条 兑换 100w金币 \n120w金币 兑换 1金条";

ExchangeOutcome Refuse(const char* toast) {
    ExchangeOutcome out;
    out.toast = toast;
    return out;
}

}  // namespace

const std::vector<std::string>& WorkshopTabNames() {
    static const std::vector<std::string> names{"货币", "宠物", "特戒", "宝石"};
    return names;
}

std::vector<int> EntryCodes(int tab) {
    switch (tab) {
        case 1: return {kBarsToGold, kGoldToBars, kMakeSuperBalls, kUseSuperBalls};
        case 2: return {1, 2, 3, 4};
        case 3: return {11, 12, 13};
        default: return {};
    }
}

std::string EntryText(int code) {
    switch (code) {
        case kBarsToGold: return "金条换金币";
        case kGoldToBars: return "金币换金条";
        case kMakeSuperBalls: return "兑换经验球";
        case kUseSuperBalls: return "兑换经验";
        default: break;
    }
    if (const PetRow* pet = FindPet(code)) return pet->name;
    if (const RingRow* ring = FindRing(code)) return ring->name;
    return {};
}

WorkshopPage PageOf(int code) {
    if (code <= 10) return WorkshopPage::Pet;
    if (code <= 19) return WorkshopPage::Special;
    if (code <= 29) return WorkshopPage::Exchange;
    if (code <= 39) return WorkshopPage::Gem;
    return WorkshopPage::None;
}

std::vector<NeedCell> NeedRow(const std::vector<Requirement>& needs) {
    std::vector<NeedCell> row;
    for (const auto& need : needs) {
        if (!row.empty()) row.push_back({});
        row.push_back({need.name, need.number});
    }
    return row;
}

MaterialCheck CheckMaterials(const std::vector<std::shared_ptr<Bag_Consumables_VO>>& stacks,
                             const std::vector<Requirement>& needs) {
    MaterialCheck check;
    std::vector<bool> met(needs.size(), false);
    for (const auto& stack : stacks) {
        if (!stack) continue;
        for (std::size_t i = 0; i < needs.size(); ++i) {
            if (needs[i].name != stack->name) continue;
            if (stack->number < needs[i].number) {
                check.shortName = stack->name;
                return check;
            }
            met[i] = true;
        }
    }
    check.met = true;
    for (bool m : met) check.met = check.met && m;
    return check;
}

ExchangeTexts ExchangeTextsOf(int code) {
    switch (code) {
        case kBarsToGold: return {"当前兑换 金币", kExchangeInfo};
        case kGoldToBars: return {"当前兑换 金条", kExchangeInfo};
        case kMakeSuperBalls: return {"当前兑换 超级经验球", "3个经验球+1w金币兑换1个超级经验球"};
        case kUseSuperBalls: return {"使用 超级经验球", "1个超级经验球=100w经验"};
        default: return {};
    }
}

int DailySuperBallCap(int vipLevel) {
    if (vipLevel < 0) vipLevel = 0;
    if (vipLevel >= static_cast<int>(kDailyCap.size())) vipLevel = static_cast<int>(kDailyCap.size()) - 1;
    return kDailyCap[static_cast<std::size_t>(vipLevel)];
}

std::int64_t ExpPerSuperBall(int vipLevel) {
    if (vipLevel <= 0) return 1'000'000;
    const std::int64_t value = (100'000'000 + 20'000'000 * static_cast<std::int64_t>(vipLevel)) / 100;
    return vipLevel == 7 ? value * 2 : value;
}

int ExchangeCount(std::string_view text) {
    if (text.empty()) return 0;
    std::size_t start = (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (start == text.size()) return 0;
    for (std::size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return 0;
    std::int64_t value = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > kInt32Max) return 0;
    }
    if (text[0] == '-') return 0;
    return static_cast<int>(value);
}

ExchangeOutcome Exchange(int code, std::string_view typed, const ExchangeHolding& h) {
    const int n = ExchangeCount(typed);
    if (n <= 0) return Refuse("请输入正确的数字");
    ExchangeOutcome out;
    switch (code) {
        case kBarsToGold: {
            const std::int64_t gain = n * kGoldPerBar;
            if (h.goldBars < n) return Refuse("金条不足");
            if (gain > kInt32Max) return Refuse("数量过大");
            // Gold above the cap is not credited: refuse rather than take bars for nothing.
            if (h.gold + gain > kGoldCap) return Refuse("金币将超过最大容量12亿");
            out.goldBars = -n;
            out.gold = gain;
            out.toast = "兑换金币成功,请注意金币最大容量12亿";
            break;
        }
        case kGoldToBars: {
            const std::int64_t cost = n * kGoldForBar;
            if (cost > kInt32Max || h.gold < cost) return Refuse("金币不足");
            out.goldBars = n;
            out.gold = -cost;
            out.toast = "兑换金条成功";
            break;
        }
        case kMakeSuperBalls: {
            const std::int64_t cost = n * kGoldPerSuperBall;
            if (cost > kInt32Max || h.gold <= cost) return Refuse("金币不足");
            if (h.expBalls < static_cast<std::int64_t>(kBallsPerSuperBall) * n) return Refuse("经验球不足");
            out.superBalls = n;
            out.expBalls = -kBallsPerSuperBall * n;
            out.gold = -cost;
            out.toast = "兑换超级经验球成功";
            break;
        }
        case kUseSuperBalls: {
            if (static_cast<std::int64_t>(h.usedToday) + n > DailySuperBallCap(h.vipLevel))
                return Refuse("超出最大使用量");
            if (h.superBalls < n) return Refuse("超级经验球不足");
            out.superBalls = -n;
            out.used = n;
            out.exp = n * ExpPerSuperBall(h.vipLevel);
            out.toast = "兑换经验成功";
            break;
        }
        default: return Refuse("");
    }
    out.done = true;
    return out;
}

std::string PetName(int code) {
    const PetRow* pet = FindPet(code);
    return pet ? pet->name : "";
}

std::string FragmentOf(int code) {
    if (const PetRow* pet = FindPet(code)) return pet->fragment;
    if (const RingRow* ring = FindRing(code)) return ring->fragment;
    return {};
}

std::string RingName(int code) {
    const RingRow* ring = FindRing(code);
    return ring ? ring->name : "";
}

std::string PetSkillText(int code, int level) {
    const PetRow* pet = FindPet(code);
    if (!pet) return {};
    return std::string(pet->prefix) + std::to_string(level * pet->step + pet->base) + pet->suffix;
}

int SkillStepNeed(int level) {
    if (level < 0 || level >= static_cast<int>(kSkillNeed.size())) return 0;
    return kSkillNeed[static_cast<std::size_t>(level)];
}

std::vector<Requirement> ActivationCost(int code) {
    return {{FragmentOf(code), kActivationFragments}, {kGoldBar, kActivationBars}};
}

std::vector<Requirement> SkillStepCost(int code, int level) {
    const int need = SkillStepNeed(level);
    return {{FragmentOf(code), need}, {kGoldBar, need / 2}, {kBookPage, 2 * need}};
}

std::vector<Requirement> SkillStepRow(int code, int level) {
    const int need = SkillStepNeed(level);
    return {{FragmentOf(code), need}, {kBookPage, 2 * need}, {kGoldBar, need / 2}};
}

}  // namespace crafting::rules
