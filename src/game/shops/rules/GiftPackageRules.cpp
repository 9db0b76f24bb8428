/*
 * Holds the contents of the gift packages as code and formats the dialog lines for their rewards.
 * Rewards builds a list through the small helpers below, which fix what value and number mean for
 * each kind; a consumer reads the number held as text in value back through ValueNumber.
 * Randomness comes in only through the caller's draw function, so the same draws give the same
 * list.
 */
#include "game/shops/rules/GiftPackageRules.h"

#include <array>

#include "game/framework/ShowColor.h"
#include "game/model/ValueText.h"

using MVC::ShowColor;

namespace shops::rules::packages {

namespace {

// Package type n is entry n - 1, so the order here must follow the cases in Rewards.
constexpr std::array<const char*, 12> kNames{
    "日礼包6推广",     "日礼包10推广",    "日礼包18推广",    "日礼包25推广",
    "周礼包38推广",    "周礼包68推广",    "月礼包98推广a",   "月礼包98推广b",
    "唯一礼包60推广",  "唯一礼包128推广", "唯一礼包328推广", "唯一礼包648推广",
};
constexpr std::array<const char*, 3> kSpecialMaterials{"麻痹碎片", "护身碎片", "传送碎片"};
constexpr const char* kMedal = "极速勋章";

Reward Item(std::string name, int count) { return {Kind::Item, std::move(name), count}; }
Reward Exploits(int amount) { return {Kind::Exploits, "", amount}; }
Reward Yuanbao(int amount) { return {Kind::Yuanbao, "", amount}; }
Reward Gems(int level, int count) { return {Kind::Gem, std::to_string(level), count}; }
// The draw count goes into value as text and the level into number: Treasures(1, 3) holds "1" and
// 3. Swapping them would still compile with a changed meaning.
Reward Treasures(int draws, int level) { return {Kind::Treasure, std::to_string(draws), level}; }
Reward Medal() { return {Kind::Equipment, kMedal, 0}; }

}  // namespace

std::string Name(int type) {
    if (type < kFirstPackage || type > kLastPackage) return "";
    return kNames[static_cast<std::size_t>(type - 1)];
}

std::string SpecialMaterial(int drawn) {
    // A draw outside 0 to 2 yields an empty name instead of reading past the table.
    return drawn >= 0 && drawn < 3 ? kSpecialMaterials[static_cast<std::size_t>(drawn)] : "";
}

std::vector<Reward> Rewards(int type, const std::function<int(int)>& draw) {
    // Each use calls draw once with 3. Packages 2, 3 and 4 use it, so the others never call draw.
    const auto special = [&](int count) { return Item(SpecialMaterial(draw(3)), count); };
    switch (type) {
    case 1: return {Yuanbao(600), Item("金条", 10), Exploits(20)};
    case 2: return {Yuanbao(1000), special(5), Item("十年魂料", 50), Item("十年魂灵", 50), Exploits(30)};
    case 3: return {Yuanbao(1800), special(10), Item("金条", 20), Item("兽皮", 200), Item("银矿", 200), Exploits(80)};
    case 4:
        return {Yuanbao(3400),       special(15),          Item("金条", 30),    Item("兽皮", 200), Item("银矿", 200),
                Item("十年魂料", 50), Item("十年魂灵", 50), Exploits(130)};
    case 5: return {Yuanbao(3800), Item("消费劵", 100), Gems(3, 3), Treasures(2, 2), Exploits(300)};
    case 6: return {Yuanbao(6800), Item("消费劵", 200), Gems(4, 2), Treasures(1, 3), Exploits(600)};
    case 7: return {Yuanbao(9800), Item("消费劵", 300), Treasures(1, 4), Exploits(1000)};
    case 8: return {Yuanbao(9800), Item("消费劵", 300), Gems(6, 1), Exploits(1000)};
    case 9: return {Yuanbao(1000), Medal(), Exploits(1000)};
    // The note's text carries its own line break because it does not pass through a line function
    // below.
    case 10: return {Yuanbao(3800), {Kind::Note, "\n任选4阶秘宝", 0}, Medal(), Exploits(2000)};
    case 11: return {Yuanbao(9800), {Kind::Wing, "", 3}, Medal(), Exploits(2000)};
    case 12: return {Yuanbao(9800), Exploits(3000)};
    default: return {};
    }
}

int ValueNumber(const Reward& reward) {
    // A parse failure, such as from the empty value of a yuanbao reward, becomes 0 here instead of
    // reaching the caller.
    try {
        return model::ParseInt32(reward.value, "package reward");
    } catch (const std::exception&) {
        return 0;
    }
}

std::string ItemLine(const std::string& name, int count) { return "\n获得 " + name + " * " + std::to_string(count); }
std::string ExploitsLine(int amount) { return "\n获取 战功 " + std::to_string(amount); }
std::string WingLine(int number) {
    // Number 1 gives the basic wing and every other number the red line, including the 3 of
    // package 11.
    return number == 1 ? std::string("\n获取 初级翅膀 * 1") : "\n获取 " + ShowColor::Red("月神羽翼 * 1");
}
std::string TreasureLine(int level, const std::string& name) {
    return "\n获取 " + std::to_string(level) + "级 秘宝 " + ShowColor::Red(name);
}
std::string SoulRingLine() { return "\n 获得 完美神环 * 1"; }
// The line takes no count and reads "* 1" whatever number the reward holds.
std::string GemLine(int level, const std::string& name) { return "\n 获得 " + std::to_string(level) + "级" + name + " * 1"; }
std::string YuanbaoLine(int amount) { return "\n 获得 元宝 * " + std::to_string(amount); }
std::string EquipmentLine(const std::string& name) { return "\n 获得 装备 * " + name; }

}  // namespace shops::rules::packages
