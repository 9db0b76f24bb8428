/*
 * Looks potions up by name in a fixed table and decides when a hero needs one, which slots hold it
 * and how its use is recorded. The table row supplies the reply type that selects the branch in
 * the threshold, need and toast functions. Nothing here changes a hero or a stored bag: results go
 * back to the caller or into the records passed in.
 */
#include "game/battle/rules/PotionRules.h"

#include <fmt/format.h>
#include <map>

#include "game/model/Bag_Consumables_VO.h"
#include "game/model/BattleSettingVO.h"

namespace battle::rules {

const PotionRow* Potion(const std::string& name) {
    // Built on the first call and kept until the program ends, so the returned row pointers stay
    // valid.
    static const std::map<std::string, PotionRow> table{
        {"小瓶血药", {1, 45, 3}},   {"中瓶血药", {1, 80, 3}},    {"大瓶血药", {1, 200, 3}},
        {"超大瓶血药", {1, 360, 3}}, {"超级血药", {1, 1500, 3}},  {"小瓶蓝药", {2, 50, 3}},
        {"中瓶蓝药", {2, 100, 3}},  {"大瓶蓝药", {2, 240, 3}},   {"超大瓶蓝药", {2, 420, 3}},
        {"超级蓝药", {2, 2400, 3}},  {"大阳太水", {3, 600, 1}},   {"伤疗圣药", {3, 1200, 1}},
        {"雪霜灵药", {3, 2100, 1}},  {"随机卷轴", {4, 10, 10}},
    };
    auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

void SetUser(Bag_Consumables_VO& record) {
    if (const PotionRow* row = Potion(record.name)) {
        record.CD = row->CD;
        record.Replyvolume = row->Replyvolume;
        record.ReplyType = row->ReplyType;
    }
}

int DefaultThreshold(int replyType, int current) {
    switch (replyType) {
        case 1:
        // 0 stands for not set yet, so a threshold of 0 cannot be kept through this function.
        case 2: return current == 0 ? 70 : current;
        case 3: return current == 0 ? 40 : current;
        case 4: return 100;
        default: return current;
    }
}

bool WantsPotion(int replyType, int threshold, double hp, double maxHp, double mp, double maxMp) {
    // Multiplying avoids a division, and the comparison is strict: at threshold 70, 700 of 1000 HP
    // is not low, 699 is.
    const bool lowHp = maxHp > 0 && hp * 100.0 < threshold * maxHp;
    const bool lowMp = maxMp > 0 && mp * 100.0 < threshold * maxMp;
    switch (replyType) {
        case 1: return lowHp;
        case 2: return lowMp;
        case 3: return lowHp || lowMp;
        default: return false;
    }
}

std::string ChoiceToast(const std::string& name, const PotionRow& row, int threshold) {
    // std::to_string would print a float CD of 3 as 3.000000.
    const std::string head = "选中 " + name + " CD " + fmt::format("{}", row.CD) + "s";
    switch (row.ReplyType) {
        case 1: return head + "回复血量 " + std::to_string(row.Replyvolume) + " 生命低于" + std::to_string(threshold) + "%使用";
        case 2: return head + "回复蓝量 " + std::to_string(row.Replyvolume) + " 魔法低于" + std::to_string(threshold) + "%使用";
        case 3:
            return head + "回复血量/蓝量 " + std::to_string(row.Replyvolume) + " 生命/魔法低于" + std::to_string(threshold) +
                   "%使用";
        default: return head;
    }
}

void RecordUse(std::vector<std::shared_ptr<Bag_Consumables_VO>>& pending, const std::string& name) {
    bool found = false;
    for (const auto& stack : pending) {
        if (stack && stack->name == name) {
            stack->number -= 1;
            found = true;
        }
    }
    if (found) return;
    auto stack = std::make_shared<Bag_Consumables_VO>();
    stack->name = name;
    // The number is a change, not a count, so a second use of the same potion brings this stack to
    // -2.
    stack->number = -1;
    pending.push_back(stack);
}

std::vector<std::pair<int, int>> ChosenKinds(const BattleSettingVO& settings, const std::string& name) {
    std::vector<std::pair<int, int>> kinds;
    // The tests are independent: a potion set in both the hp and the moment slot yields two
    // entries.
    if (name == settings.hp) kinds.emplace_back(1, settings.hpValue);
    if (name == settings.mp) kinds.emplace_back(2, settings.mpValue);
    if (name == settings.moment) kinds.emplace_back(3, settings.momentValue);
    if (name == settings.auxiliary) kinds.emplace_back(4, 100);
    return kinds;
}

}  // namespace battle::rules
