/*
 * Collects consumable changes as named stacks in a list. The short DropBag works on the pending
 * list SumSave::UserConsumables, the other on a list the caller owns, and both follow the same
 * path of merging by name first and appending otherwise.
 */
#include "game/heroes/rules/Addition.h"

#include "game/model/Bag_Consumables_VO.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"

namespace Common {

namespace {

std::string KindOf(int type) {
    switch (type) {
        case 1: return "Skill";
        case 2: return "Consume";
        case 3: return "Mineral";
        case 4: return "ZodiacBaseMaterial1";
        default: return "";
    }
}

// The book of a skill is stored under the skill's magName, whether granted by it or its show name.
std::string SkillBookName(std::string_view name) {
    if (const auto& skills = SumSave::AllDbSkills) {
        for (const auto& skill : *skills) {
            if (skill && (skill->show_name == name || skill->magName == name)) return skill->magName;
        }
    }
    return std::string(name);
}

} // namespace

void Addition::DropBag(std::string_view name, int number, int type, int antoUse) {
    DropBag(SumSave::UserConsumables, name, number, type, antoUse);
}

Addition::Stacks& Addition::DropBag(Stacks& lists, std::string_view name, int number, int type, int antoUse) {
    if (name.empty()) return lists;
    bool merged = false;
    for (const auto& stack : lists) {
        if (stack && stack->name == name) {
            stack->AddNumber(number);
            merged = true;
        }
    }
    // A merge passes on only the number; type and antoUse of the call matter just for a new stack.
    if (merged) return lists;
    auto stack = std::make_shared<Bag_Consumables_VO>();
    stack->name = type == 1 ? SkillBookName(name) : std::string(name);
    // The number is stored with its sign, so spending 3 with nothing pending starts a stack at -3.
    stack->number = number;
    stack->stdMode = KindOf(type);
    stack->antoUse = antoUse;
    lists.push_back(std::move(stack));
    return lists;
}

} // namespace Common
