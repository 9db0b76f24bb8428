#include <optional>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/framework/ShowColor.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/ValueText.h"
#include "game/model/SumSave.h"

namespace Common {

namespace {

using MVC::ShowColor;

std::optional<int> WholeNumber(const std::string& text) {
    if (text.empty() || !Addition::IsInt(text)) return std::nullopt;
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string Skill(int index) {
    const auto& list = SumSave::ZodiacSkillList;
    if (index < 1 || index > static_cast<int>(list.size())) return {};
    return std::string(list[static_cast<std::size_t>(index - 1)]);
}

}  // namespace

std::string Addition::RandomAdditions() {
    const int r = engine::Random::Range(0, 1000);
    int kind = 9;
    if (r <= 499) kind = 1;
    else if (r <= 699) kind = 2;
    else if (r <= 799) kind = 3;
    else if (r <= 849) kind = 4;
    else if (r <= 899) kind = 5;
    else if (r <= 950) kind = 6;
    else if (r <= 990) kind = 8;  // kind 8 comes before kind 7 in the draw
    else if (r <= 998) kind = 7;
    int index = 1;
    int percent = 1;
    switch (kind) {
        case 1: index = engine::Random::Range(1, 11); percent = engine::Random::Range(1, 6); break;
        case 2: index = engine::Random::Range(1, 3); percent = engine::Random::Range(1, 21); break;
        case 3: index = engine::Random::Range(1, 3); percent = engine::Random::Range(1, 6); break;
        case 4:
        case 5: percent = engine::Random::Range(5, 11); break;
        case 6: index = engine::Random::Range(1, 25); percent = engine::Random::Range(1, 6); break;
        case 7: percent = engine::Random::Range(1, 4); break;
        case 8: index = engine::Random::Range(1, 25); percent = engine::Random::Range(15, 26); break;
        default: index = engine::Random::Range(1, 25); break;
    }
    return std::to_string(kind) + " " + std::to_string(index) + " " + std::to_string(percent);
}

std::string Addition::Show(const std::string& info, int /*stableValue*/) {
    const std::vector<std::string> parts = model::Split(info, ' ');
    if (parts.size() != 3) return {};
    const auto kind = WholeNumber(parts[0]);
    const auto index = WholeNumber(parts[1]);
    const auto percent = WholeNumber(parts[2]);
    if (!kind || !index || !percent) return {};
    const int p = *percent;
    const std::string ps = std::to_string(p);
    const auto mark = [p](int full, const char* text) { return p == full ? std::string(text) : std::string(); };
    switch (*kind) {
        case 1: {
            if (*index == 1) return "防御 " + ShowColor::Orange(ps + mark(5, " 满 ")) + "- 0";
            if (*index == 2) return "防御  0 - " + ShowColor::Orange(ps + mark(5, " 满"));
            static const char* const kLower[] = {"魔防 ", "物攻 ", "魔攻 ", "道术 "};
            static const char* const kUpper[] = {"魔防 0 - ", "物攻 0 - ", "魔攻 0 - ", "道术 0 - "};
            if (*index < 3 || *index > 10) return {};
            const int pair = (*index - 3) / 2;
            if (*index % 2 == 1) return kLower[pair] + ShowColor::Orange(ps + mark(5, " 满")) + "- 0";
            return kUpper[pair] + ShowColor::Orange(ps + mark(5, " 满"));
        }
        case 2:
            if (*index == 1) return "生命 " + ShowColor::Orange(ps + mark(20, " 满 "));
            if (*index == 2) return "魔法 " + ShowColor::Orange(ps + mark(20, " 满"));
            return {};
        case 3:
            if (*index != 1 && *index != 2) return {};
            return (*index == 1 ? "命中 " : "躲避 ") + ShowColor::Orange(ps) + mark(5, " 满 ");
        case 4: return "暴击 " + ShowColor::Orange(ps) + " " + mark(10, " 满 ");
        case 5: return "暴击伤害 " + ShowColor::Orange(ps) + " %" + mark(10, " 满 ");
        case 6: {
            const std::string skill = Skill(*index);
            if (skill.empty()) return {};
            return "技能 " + ShowColor::Orange(skill) + " CD - 0." + ShowColor::Orange(ps) + " s" + mark(5, " 满 ");
        }
        case 7: return "攻击速度 -  " + ShowColor::Orange(ps) + " " + mark(3, " 满 ");
        case 8: {
            const std::string skill = Skill(*index);
            if (skill.empty()) return {};
            return "技能 " + ShowColor::Orange(skill) + " 伤害 + " + ShowColor::Orange(ps) + " %" + mark(25, " 满 ");
        }
        case 9: {
            const std::string skill = Skill(*index);
            if (skill.empty()) return {};
            return "技能 " + ShowColor::Orange(skill) + " 攻击个数 + 1";
        }
        default: return {};
    }
}

} // namespace Common
