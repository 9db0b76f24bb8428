/*
 * Turns ring records into the texts and decisions of the ring screen without changing a ring, a
 * bag or a hero. Strength scales the values that OneValueText, TwoValueText and AttributesText
 * print, and ItemInfo joins them into one description. Slots reads the hero's soul age once and
 * then weighs each empty slot against NeedAge until one opens. RecycleAll sorts bag rings by age
 * tier into counts that RecycleText prints. The soul age comes from the summary in SumSave, so
 * that must be up to date before Slots is called.
 */
#include "game/heroes/rules/Animal_RingPanelsRules.h"

#include <cstdio>

#include "game/framework/ShowColor.h"
#include "game/heroes/rules/Addition.h"
#include "game/heroes/rules/Zodiacs.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/Reference.h"
#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

namespace heroes::rules {

using Common::SumSave;
using MVC::ShowColor;

namespace {

// Indexed by tier - 1, so the order must follow AgeTier.
constexpr std::array<const char*, 6> kAgeTiers{"十年魂环", "百年魂环", "千年魂环", "万年魂环", "十万年魂环", "神级魂环"};
// Also indexed by tier - 1, but the names run one rank behind kAgeTiers: a ring of tier 2 (百年魂环)
// gives 十年魂灵. There is no entry for tier 6, so callers limit the tier to 5 before indexing.
constexpr std::array<const char*, 5> kMaterials{"魂灵", "十年魂灵", "百年魂灵", "千年魂灵", "万年魂灵"};

int MaxAge(int lv) { return SumSave::ZodiacMaxAgeOf(lv); }

// The argument counts tenths, so 15 becomes "1.5". The buffer holds the longest result an int can
// give.
std::string OneDecimal(int q) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(q) / 10.0);
    return buffer;
}

}  // namespace

int Animal_RingPanelsRules::Strength(const Animal_Ring_VO& ring) {
    return Common::Addition::StableValue(ring.InitialGrow, ring.lv);
}

// The bounds are inclusive and grow tenfold from 100 to 1000000: age 100 is tier 1, 101 is tier 2,
// and 5000 passes 100 and 1000 and stops at 10000 as tier 3. Zero and negative ages also give tier
// 1, so tier - 1 is a valid index for every age.
int Animal_RingPanelsRules::AgeTier(int age) {
    long long bound = 100;
    for (int tier = 1; tier <= 5; ++tier, bound *= 10) {
        if (age <= bound) return tier;
    }
    return 6;
}

std::string Animal_RingPanelsRules::AgeTierName(int age) { return kAgeTiers[static_cast<std::size_t>(AgeTier(age) - 1)]; }

std::string Animal_RingPanelsRules::RecycleMaterial(int age) {
    // No ring grows past the last maximum age, so tier 6 never reaches here; it recycles as tier 5.
    const int tier = std::min(AgeTier(age), 5);
    return kMaterials[static_cast<std::size_t>(tier - 1)];
}

const std::array<const char*, 5>& Animal_RingPanelsRules::Materials() { return kMaterials; }

std::string Animal_RingPanelsRules::ItemInfo(const Animal_Ring_VO& ring) {
    // The one and two value texts work out the strength again from the same ring, so the
    // percentage shown here is the one they are scaled by.
    const int strength = Strength(ring);
    return AgeTierName(ring.InitialGrow) + " - " + Common::ZodiacInfoName(ring.type) + "\n装配位置 第" +
           std::to_string(ring.lv) + "号魂位及以上\n魂龄" + std::to_string(ring.InitialGrow) + "(Max" +
           ShowColor::Red(MaxAge(ring.lv)) + ")\n属性发挥度( " + std::to_string(strength) + " %)\n基础属性\n" +
           ShowColor::White("神环伤害 " + std::to_string(ring.Damage)) + "\n" + ShowColor::White(OneValueText(ring)) +
           "\n神环属性\n" + ShowColor::Blue(TwoValueText(ring)) + "\n" + AttributesText(ring.Attribute, strength);
}

std::string Animal_RingPanelsRules::OneValueText(const Animal_Ring_VO& ring) {
    // Multiplying before dividing keeps the precision of whole numbers; the rest is cut off, so 15
    // at 50 % shows 7.
    const std::string p = std::to_string(ring.OneValue * Strength(ring) / 100);
    switch (ring.type) {
        case 1: return "获取经验 + " + p + "%\n获取金币 + " + p + "%\n(唯一)";
        case 2: return "生命 + " + p;
        case 3: return "攻击上限 + " + p;
        case 4: return "攻击下限 + " + p;
        case 5: return "爆率 + " + p + " %(唯一)";
        case 6: return "魔攻上限 + " + p;
        case 7: return "魔攻下限 + " + p;
        case 8: return "魔防 + " + p;
        case 9: return "道术上限 + " + p;
        case 10: return "道术下限 + " + p;
        case 11: return "魔法 + " + p;
        case 12: return "物防 + " + p;
        default: return {};
    }
}

// Types whose text does not depend on the level return from the first switch. The others pick a
// skill by level column, and the same scaled number is read either as whole percent or as tenths
// of a second.
std::string Animal_RingPanelsRules::TwoValueText(const Animal_Ring_VO& ring) {
    const int q = ring.TwoValue * Strength(ring) / 100;
    const std::string qs = std::to_string(q);
    const auto percent = [&](const char* text) { return text + qs + "%"; };
    // For cooldowns q counts tenths of a second: a value of 10 at 80 % gives 8 and prints "0.8s",
    // where percent would print "8%".
    const auto cd = [&](const char* text) { return text + OneDecimal(q) + "s"; };
    switch (ring.type) {
        case 1: return "获取经验 + " + qs + "%\n获取金币 + " + qs + "%";
        case 2: return "生命自动回复 + " + qs;
        case 5: return "爆率 + " + qs + " %";
        case 8: return "魔防 + " + qs;
        case 11: return "魔法自动回复 + " + qs;
        case 12: return "物防 + " + qs;
        default: break;
    }
    // Columns: level 1, 2, 3, 4, and 5 to 10.
    const int lv = ring.lv;
    // This check guards the table index. CrateZodiac can make a ring of level 0 when appoint is 2,
    // and such a ring gets no text here for the types that depend on the level.
    if (lv < 1 || lv > 10) return {};
    const int column = lv >= 5 ? 4 : lv - 1;
    switch (ring.type) {
        case 3: {
            static const char* const t[] = {"基础战技 伤害 + ", "杀伐战技 伤害 + ", "刺杀战技 伤害 + ", "半月斩 伤害 + ", "火烈战法 伤害 + "};
            return percent(t[column]);
        }
        case 4:
            // This type mixes both units, damage in percent at levels 1 and 3 and cooldown in
            // seconds at the rest, so it cannot use one table with one formatter.
            switch (column) {
                case 0: return percent("基础战技 伤害 + ");
                case 1: return cd("杀伐战技 CD - ");
                case 2: return percent("刺杀战技 伤害 + ");
                case 3: return cd("半月斩 CD - ");
                default: return cd("火烈战法 CD - ");
            }
        case 6: {
            static const char* const t[] = {"火球 伤害 + ", "雷术 伤害 + ", "火海 伤害 + ", "雷光地狱 伤害 + ", "冰咆哮 伤害 + "};
            return percent(t[column]);
        }
        case 7: {
            if (column == 0) return percent("火球 伤害 + ");
            // The first entry only fills the place of column 0, which has already returned, so
            // that the others sit at their column number.
            static const char* const t[] = {"", "雷术 CD - ", "火海 CD - ", "地狱雷光 CD - ", "冰咆哮 CD - "};
            return cd(t[column]);
        }
        case 9: {
            static const char* const t[] = {"治疗 治疗效果 + ", "释毒 效果 + ", "火符 伤害 + ", "群疗咒 治疗效果 + ", "召唤系 伤害 + "};
            return percent(t[column]);
        }
        case 10: {
            static const char* const t[] = {"治疗 CD - ", "释毒 CD -  ", "火符 CD -  ", "群疗咒 CD - ", "召唤系 CD - "};
            return cd(t[column]);
        }
        default: return {};
    }
}

std::string Animal_RingPanelsRules::AttributesText(const std::string& attribute, int strength) {
    if (attribute.empty()) return {};
    std::string text;
    for (const std::string& entry : model::Split(attribute, '+')) {
        // The break goes before an entry and only once there is text, so the list neither starts
        // nor ends with an empty line.
        if (!text.empty()) text += "\n";
        text += Common::Addition::Show(entry, strength);
    }
    return ShowColor::Orange(text);
}

// Sums the maximum ages of levels 0 to worn - 1, so two worn rings ask for levels 0 and 1, and no
// worn ring asks for age 0.
int Animal_RingPanelsRules::NeedAge(int worn) {
    double sum = 0;
    for (int i = 0; i < worn; ++i) sum += MaxAge(i);
    return static_cast<int>(sum * 0.95);
}

int Animal_RingPanelsRules::SoulAge(const std::string& heroId) {
    if (!SumSave::ZodiacMaxPlayer) return 0;
    for (const auto& record : *SumSave::ZodiacMaxPlayer) {
        // The first record with the hero's id decides; later ones with the same id are not added.
        if (record && record->uid == heroId) return record->Age;
    }
    return 0;
}

// For example, with rings in slots 1 and 3, slot 2 is judged with one ring worn: level 10 and
// NeedAge(1). If met, slot 2 opens and slot 3 is left closed with its ring neither listed nor
// counted. If not, slot 2 stays closed, slot 3 shows its ring, and slot 4 asks for level 20.
Animal_RingPanelsRules::SlotRow Animal_RingPanelsRules::Slots(const std::string& heroId, int heroLv, const Rings* worn) {
    SlotRow row;
    const int soulAge = SoulAge(heroId);
    bool checking = true;
    for (int slot = 1; slot <= kSlots; ++slot) {
        Slot& cell = row.slots[static_cast<std::size_t>(slot - 1)];
        // The cell keeps its default state, Closed, and an empty ring list.
        if (!checking) continue;  // closed
        if (worn != nullptr) {
            for (const auto& ring : *worn) {
                if (ring && ring->HeroID == heroId && ring->Pos == slot) cell.rings.push_back(ring);
            }
        }
        if (!cell.rings.empty()) {
            cell.state = Slot::State::Worn;
            // Rings are counted, not slots, so two rings at one position raise the next
            // requirement by two steps.
            row.worn += static_cast<int>(cell.rings.size());
            continue;
        }
        // With nothing worn both limits are 0, so the first slot opens even for a hero without a
        // soul age record.
        if (heroLv >= 10 * row.worn && soulAge >= NeedAge(row.worn)) {
            cell.state = Slot::State::Open;
            checking = false;
        }
    }
    return row;
}

std::string Animal_RingPanelsRules::NeedText(int worn) {
    // Repeats the conditions of Slots for display; change both together. The count to pass is the
    // row's worn.
    return "开启神环:Lv >= " + std::to_string(10 * worn) + " 魂龄 >= " + std::to_string(NeedAge(worn));
}

// A ring of level 3 fits slots 3 to 9, and one above level 9 fits none.
bool Animal_RingPanelsRules::FitsSlot(int slot, int ringLv) { return slot >= 1 && slot <= kSlots && slot >= ringLv; }

// The result shares the ring objects with the bag, which is left as it is. A missing bag gives no
// rings and zero counts.
Animal_RingPanelsRules::Recycle Animal_RingPanelsRules::RecycleAll(const Rings* bag) {
    Recycle out;
    if (bag == nullptr) return out;
    for (const auto& ring : *bag) {
        if (!ring || ring->OverLap != 0) continue;
        out.rings.push_back(ring);
        // The same limit of 5 as in RecycleMaterial keeps the index inside the five counts and the
        // count in line with the material named there.
        out.counts[static_cast<std::size_t>(std::min(AgeTier(ring->InitialGrow), 5) - 1)] += 1;
    }
    return out;
}

std::string Animal_RingPanelsRules::RecycleText(const Recycle& recycle) {
    std::string text;
    for (std::size_t i = 0; i < kMaterials.size(); ++i) {
        if (i > 0) text += "\n";
        text += std::string("收获 ") + kMaterials[i] + " * " + std::to_string(recycle.counts[i]);
    }
    return text;
}

}  // namespace heroes::rules
