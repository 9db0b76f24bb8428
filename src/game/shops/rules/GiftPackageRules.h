#pragma once

#include <functional>
#include <string>
#include <vector>

// The day, week, month and one-time gift packages: what each grants, in order, and the lines its
// dialog shows for each reward.
namespace shops::rules::packages {

// What one reward grants (the values are those the reward rows are written with).
enum class Kind {
    Note = 0,       // a line of text only; nothing is granted
    Item = 1,       // value: item name, number: count
    Exploits = 2,   // number: military exploits
    Wing = 3,       // number: wing number
    Treasure = 4,   // value: draws, number: treasure level
    SoulRing = 5,   // value: ring type, number: level
    Gem = 6,        // value: gem level, number: gems
    Yuanbao = 7,    // number: yuanbao, booked as reward yuanbao
    Equipment = 8,  // value: item name
};

struct Reward {
    Kind kind = Kind::Note;
    std::string value;
    int number = 0;
    bool operator==(const Reward&) const = default;
};

inline constexpr int kFirstPackage = 1;
inline constexpr int kLastPackage = 12;

// The package's name ("日礼包6推广" .. "唯一礼包648推广"), "" outside 1 to 12.
std::string Name(int type);
// The rewards of package `type` in the order they are granted; none outside 1 to 12.
// `draw(n)` answers a whole number from 0 to n - 1: the special material of the packages that
// hold one is drawn with it.
std::vector<Reward> Rewards(int type, const std::function<int(int)>& draw);
// The special material of a draw 0 to 2 ("麻痹碎片", "护身碎片", "传送碎片").
std::string SpecialMaterial(int drawn);

// A reward's whole number in its value field (draws, gem or ring level); 0 when it holds none.
int ValueNumber(const Reward& reward);

// The dialog lines, each beginning with "\n".
std::string ItemLine(const std::string& name, int count);
std::string ExploitsLine(int amount);
std::string WingLine(int number);
std::string TreasureLine(int level, const std::string& name);
std::string SoulRingLine();
std::string GemLine(int level, const std::string& name);
std::string YuanbaoLine(int amount);
std::string EquipmentLine(const std::string& name);

}  // namespace shops::rules::packages
