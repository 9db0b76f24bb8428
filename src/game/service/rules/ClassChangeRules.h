#pragma once

#include <array>
#include <cstdint>
#include <string>

// Changing a hero's class: the class names, the five skills of each class by position, the
// number-one title a class loses, the page text and the refusals.
namespace service::rules {

inline constexpr int kSkillsPerClass = 5;

// "战士", "法师", "道士" for class 1 to 3; "" for any other.
std::string ClassName(int type);
// "第一战士", "第一法师", "第一道士" for class 1 to 3; "" for any other.
std::string NumberOneTitle(int type);
// The class's skills by position; empty names for any other class.
std::array<std::string, kSkillsPerClass> ClassSkills(int type);
// The page text for the hero's class and the fee; "" for a class outside 1 to 3.
std::string ZZText(int type, int fee);
// The first refusal of changing from `current` to `chosen` (1 to 3), or "" when it may be paid.
std::string ClassChangeRefusal(int current, int chosen, std::int64_t gold, std::int64_t fee);

// The progress a position of the new class takes over.
struct KeptProgress {
    int expLv = 0;
    int exp = 0;
    int maxUpgradeLv = 3;  // that of a newly learned skill, for a position the hero had no skill in
};

}  // namespace service::rules
