/*
 * Covers the life of a gem from ore to levelled piece. Cost, CountRefusal and Refusal gate a
 * refining, StonesOf and NewStone produce the raw stones, and Merge folds them into the player's
 * stacks. Cut then makes a gem from a stack, and Feed moves stones from a stack into a gem. Raw
 * stones and cut gems share Gem_VO: index 0 marks a raw stack whose exp is its stone count, while
 * a cut gem has a slot index from 1 to 12 and uses exp as progress to the next level.
 */
#include "game/crafting/rules/GemRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <regex>

#include "engine/Guid.h"
#include "engine/Random.h"
#include "engine/TextFormat.h"
#include "game/model/Gem_VO.h"
#include "game/model/SumSave.h"

namespace crafting::rules::gems {

namespace {

constexpr std::array<const char*, 10> kKinds{"白晶", "红宝石", "蓝宝石", "祖母绿", "海蓝宝",
                                             "碧玺", "猫眼",   "粉晶",   "青金石", "梨晶"};
constexpr std::array<const char*, 12> kSlots{"武器", "衣服", "手镯（左）", "戒指(左)", "项链", "鞋子",
                                             "腰带", "宝石", "勋章",       "头盔",     "手镯（右）", "戒指(右)"};
constexpr std::int64_t kSureGold = 5000000;
constexpr std::int64_t kRandomGold = 200000;
constexpr int kSureOre = 20;

}  // namespace

std::string KindName(int type) { return type >= 1 && type <= 10 ? kKinds[type - 1] : ""; }

std::string BonusText(int type, int lv) {
    // Kinds 1 to 7 double with each level while 8 to 10 grow linearly: at level 3 the power is 4,
    // so kind 1 shows 200 and kind 8 shows 30%.
    const double power = std::pow(2.0, lv - 1);
    const auto shortest = [](double v) { return engine::TextFormat::Double(v); };
    switch (type) {
        case 1: return "生命 " + shortest(50 * power);
        case 2: return "魔法 " + shortest(50 * power);
        case 3: return "攻击 " + shortest(5 * power);
        case 4: return "魔攻 " + shortest(5 * power);
        case 5: return "道术 " + shortest(5 * power);
        case 6: return "防御 " + shortest(5 * power);
        case 7: return "魔防 " + shortest(5 * power);
        case 8: return "暴伤 " + std::to_string(lv * 10) + "%";
        case 9: return "命中 " + std::to_string(lv * 3) + "%";
        case 10: return "躲避 " + std::to_string(lv * 2) + "%";
        default: return "";
    }
}

std::string SlotName(int index) { return index >= 1 && index <= 12 ? kSlots[index - 1] : ""; }

const char* ModeText(bool sure) {
    return sure ? "提炼消耗金币*500w/20个\n100%成功率" : "提炼消耗金币*20w/个\n5%-10%成功率";
}

RefineCost Cost(int count, bool sure) {
    // Three sure tries cost 15000000 gold and 60 ore; three random ones cost 600000 gold and 3
    // ore. The ore constant is an int, hence the cast before multiplying.
    return sure ? RefineCost{kSureGold * count, static_cast<std::int64_t>(kSureOre) * count}
                : RefineCost{kRandomGold * count, count};
}

// count is written only on success, so after a refusal it still holds the caller's old value.
std::string CountRefusal(const std::string& typed, int& count) {
    if (typed.empty()) return "请输入数量";
    static const std::regex whole("^[+-]?\\d*$");
    // The pattern also lets a lone sign through; stoll throws on that, as it does on a number too
    // long for 64 bits, and the catch turns both into the same refusal.
    if (!std::regex_match(typed, whole)) return "请输入数字";
    try {
        std::size_t used = 0;
        const long long value = std::stoll(typed, &used);
        // The upper limit of one million keeps the cast to int in range and bounds the loop in
        // StonesOf.
        if (used != typed.size() || value <= 0 || value > 1000000) return "请输入数字";
        count = static_cast<int>(value);
    } catch (const std::exception&) {
        return "请输入数字";
    }
    return {};
}

std::string Refusal(const RefineCost& cost, std::int64_t gold, std::int64_t ore) {
    if (gold < cost.gold) return "金币不足";
    if (ore < cost.ore) return std::string(kOre) + "不足";
    return {};
}

int StonesOf(int count, bool sure) {
    if (sure) return count;
    int stones = 0;
    // Values 0 to 7 of 0 to 99 win. Each try draws separately, so the result can be 0 even for a
    // large count.
    for (int i = 0; i < count; ++i) stones += engine::Random::Range(0, 100) <= 7 ? 1 : 0;
    return stones;
}

std::shared_ptr<Gem_VO> NewStone(const std::string& owner) {
    auto stone = std::make_shared<Gem_VO>();
    stone->useruid = owner;
    stone->herouid = owner;
    stone->uid = engine::Guid::NewText();
    stone->lv = 1;
    stone->exp = 1;
    stone->type = engine::Random::Range(1, 9);
    // One time in ten the first draw is overwritten, which leaves kinds 1 to 8 at 11.25% each and
    // kinds 9 and 10 at 5% each.
    if (engine::Random::Range(0, 100) < 10) stone->type = engine::Random::Range(9, 11);
    stone->name = KindName(stone->type);
    return stone;
}

std::vector<std::shared_ptr<Gem_VO>> Merge(const std::vector<std::shared_ptr<Gem_VO>>& drawn,
                                           const std::vector<std::shared_ptr<Gem_VO>>& held,
                                           std::vector<std::shared_ptr<Gem_VO>>& changed) {
    std::vector<std::shared_ptr<Gem_VO>> fresh;
    for (const auto& stone : drawn) {
        bool merged = false;
        // There is no break: every raw stack of that name grows. Stacks are altered in place, and
        // changed lists each one once, however many drawn stones hit it.
        for (const auto& stack : held) {
            if (stack && stack->index == 0 && stack->name == stone->name) {
                stack->exp += 1;
                if (std::find(changed.begin(), changed.end(), stack) == changed.end()) changed.push_back(stack);
                merged = true;
            }
        }
        if (merged) continue;
        // Three drawn stones of one new kind become a single entry with exp 3, so fresh never
        // holds two stones of the same name.
        for (const auto& made : fresh) {
            if (made->name == stone->name) {
                made->exp += 1;
                merged = true;
            }
        }
        if (!merged) fresh.push_back(stone);
    }
    return fresh;
}

// The stack is const, so its stone count is not lowered here; the caller has to do that.
std::shared_ptr<Gem_VO> Cut(const Gem_VO& stack) {
    auto gem = std::make_shared<Gem_VO>();
    gem->useruid = stack.useruid;
    gem->herouid = stack.herouid;
    gem->name = stack.name;
    gem->type = stack.type;
    gem->uid = engine::Guid::NewText();
    gem->lv = 1;
    gem->exp = 1;
    gem->index = engine::Random::Range(1, 13);
    const int r = engine::Random::Range(0, 100);
    // Position 3 comes up 1% of the time, position 2 on 1 to 9 (9%), and position 1 otherwise
    // (90%).
    gem->pos = r == 0 ? 3 : (r < 10 ? 2 : 1);
    return gem;
}

int LevelNeed(int lv) {
    if (lv < 1 || lv >= kTopLevel) return 0;
    // The table is indexed by the level itself, not level minus one, so entries 1 to kTopLevel - 1
    // are read.
    return Common::SumSave::GemUpLvNeed[static_cast<std::size_t>(lv)];
}

// Expects a gem below kTopLevel, as LevelNeed gives 0 there. With need 10, exp 4 and 9 stones, 6
// are used, the level rises, exp restarts at 0 and 3 stay in the stack. With only 5 stones the
// stack empties and exp becomes 9.
void Feed(Gem_VO& gem, Gem_VO& stack) {
    const int need = LevelNeed(gem.lv);
    const int stones = stack.exp;
    if (stones < need - gem.exp) {
        stack.exp = 0;
        gem.exp += stones;
    } else {
        stack.exp = stones + gem.exp - need;
        gem.lv += 1;
        gem.exp = 0;
    }
}

std::string ExpText(const Gem_VO& gem) {
    if (gem.lv >= kTopLevel) return "∞";
    return std::to_string(gem.exp) + "/" + std::to_string(LevelNeed(gem.lv));
}

}  // namespace crafting::rules::gems
