/*
 * Works out upgrades for the four special slots (hat, shield, rose, drum) and for pearls and tags.
 * A piece's stage is read from its name, so the strings in kFamilies and kGrades are the data that
 * drive pricing and progression. FourSlotCost prices a step and NextStage names its result;
 * PearlTagCost and NextGrade do the same for pearls and tags. Deified pieces have no next stage:
 * their price follows strengthenLv instead, and DeifyGapRefusal keeps them from running ahead of
 * the other worn slots.
 */
#include "game/crafting/rules/SlotRules.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/model/Bag_Base_VO.h"

namespace crafting::rules {

namespace {

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

struct Family {
    const char* mark;      // what the name contains
    const char* fragment;  // the material of its stages
    // Shorter chains are padded with nullptr at the end, and readers must test for it. The rose
    // has seven stages, so its last element is null.
    std::array<const char*, 8> chain;
};

// The stage chains, each from the plain piece to the deified one; tested in this order.
constexpr Family kFamilies[] = {
    {"斗笠", "斗笠碎片",
     {"斗笠", "Tarvesh斗笠", "Tarvesh斗笠lv1", "Tarvesh斗笠lv2", "Tarvesh斗笠lv3", "kestrunvale斗笠",
      "kestrunvale斗笠[尊]", "kestrunvale斗笠[封神]"}},
    {"盾牌", "盾牌碎片",
     {"盾牌", "Tarvesh盾牌", "Tarvesh盾牌lv1", "Tarvesh盾牌lv2", "Tarvesh盾牌lv3", "kestrunvale盾牌",
      "kestrunvale盾牌[尊]", "kestrunvale盾牌[封神]"}},
    {"玫瑰", "玫瑰花瓣",
     {"玫瑰", "玫瑰lv1", "玫瑰lv2", "玫瑰lv3", "kestrunvale玫瑰", "kestrunvale玫瑰[尊]", "kestrunvale玫瑰[封神]",
      nullptr}},
    {"战鼓", "战鼓碎片",
     {"战鼓", "Tarvesh战鼓", "Tarvesh战鼓lv1", "Tarvesh战鼓lv2", "Tarvesh战鼓lv3", "kestrunvale战鼓",
      "kestrunvale战鼓[尊]", "kestrunvale战鼓[封神]"}},
};

constexpr const char* kGrades[] = {"人", "鬼", "魔", "神"};

// The grade index 0..3 of a pearl or tag name, -1 for none.
int GradeOf(const std::string& name) {
    for (int i = 0; i < 4; ++i) {
        if (Contains(name, kGrades[i])) return i;
    }
    return -1;
}

// The deified piece's fragments of each kind at level L.
int DeifyNeed(int L) {
    // Integer division applies: level 5 gives 60 and level 8 gives 90, while levels 9 to 19 all
    // reach the cap of 100.
    if (L < 20) return std::min(10 * (L + L / 10) + 10, 100);
    if (L < 30) return 150;
    if (L < 40) return 200;
    if (L < 50) return 300;
    if (L < 60) return 400;
    if (L < 70) return 500;
    if (L < 80) return 600;
    return 700;
}

}  // namespace

const std::vector<std::string>& SlotCatalogueNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        // The plain hat, shield and drum come before the catalogue's stages; the plain rose is one.
        for (const Family& f : kFamilies) {
            // A full chain of eight skips its plain piece and a padded one does not. Each family
            // thus gives seven names, 28 in all, and the pearls and tags bring the list to 36. A
            // new family with a padded chain would also list its plain piece.
            for (std::size_t i = f.chain.back() ? 1 : 0; i < f.chain.size(); ++i) {
                if (f.chain[i]) out.emplace_back(f.chain[i]);
            }
        }
        for (const char* g : kGrades) out.push_back(std::string("龍珠[") + g + "]");
        for (const char* g : kGrades) out.push_back(std::string("Tarvesh腰牌[") + g + "]");
        return out;
    }();
    return names;
}

std::string SlotFragment(const std::string& name) {
    std::string fragment;
    for (const Family& f : kFamilies) {
        // There is no break, so if a name held two marks the later family would win; NextStage
        // takes the first instead.
        if (Contains(name, f.mark)) fragment = f.fragment;
    }
    return fragment;
}

const std::vector<std::string>& DeifyFragments() {
    static const std::vector<std::string> order{"战鼓碎片", "盾牌碎片", "斗笠碎片", "玫瑰花瓣"};
    return order;
}

bool IsDeified(const std::string& name) { return Contains(name, "封神"); }

SmithyCost FourSlotCost(const Bag_Base_VO& item) {
    SmithyCost cost;
    const std::string& name = item.Name;
    const int L = item.strengthenLv;
    cost.needName = SlotFragment(name);
    int a = 0;
    cost.need = 10;
    cost.boss = 50;
    // Compared whole because the [尊] and [封神] names also contain these strings; a substring test
    // here would catch those stages first and give them the wrong price.
    const bool kestrunvale = name == "kestrunvale斗笠" || name == "kestrunvale盾牌" || name == "kestrunvale玫瑰" ||
                             name == "kestrunvale战鼓";
    if (Contains(name, "lv1")) {
        cost.need = 20, cost.boss = 100, a = 1;
    } else if (Contains(name, "lv2")) {
        cost.need = 40, cost.boss = 200, a = 2;
    } else if (Contains(name, "lv3")) {
        cost.need = 80, cost.boss = 400, a = 3;
    } else if (kestrunvale) {
        cost.need = 160, cost.boss = 800, a = 4;
    } else if (Contains(name, "尊")) {
        cost.need = 320, cost.boss = 1600, a = 5;
    } else if (IsDeified(name)) {
        // Here need is the amount of each of the four fragment kinds, although needName still
        // names only the piece's own. At level 20 that is 150 of each and 2100 boss points.
        cost.need = DeifyNeed(L), cost.boss = 100 * L + 100, a = 3;
    }
    const std::int64_t base = a == 4 ? 800000 : a == 5 ? 1000000 : 100000;
    // Integer division again: a = 3 gives 4 * 100000 + 100000 = 500000, and a = 4 gives 6 * 100000
    // + 800000 = 1400000. Deified pieces use a = 3, so their gold stays at 500000 at any level.
    cost.money = (a + a / 2) * 100000LL + base;
    if (IsDeified(name)) {
        cost.text = "当前封神四格等级 " + std::to_string(L) + "\n需求 四格碎片各 " + std::to_string(cost.need) +
                    " 金币 " + std::to_string(cost.money) + " boss点 " + std::to_string(cost.boss);
    } else {
        cost.text = cost.needName + " " + std::to_string(cost.need) + " 金币 " + std::to_string(cost.money) +
                    " boss点 " + std::to_string(cost.boss);
    }
    return cost;
}

// The mark picks the family, but the stage must match the full name, so a name with anything added
// gives an empty string. So does the last stage, including the rose's, whose successor is the null
// padding.
std::string NextStage(const std::string& name) {
    for (const Family& f : kFamilies) {
        if (!Contains(name, f.mark)) continue;
        for (std::size_t i = 0; i + 1 < f.chain.size(); ++i) {
            if (f.chain[i] && f.chain[i + 1] && name == f.chain[i]) return f.chain[i + 1];
        }
        return {};
    }
    return {};
}

std::string DeifyGapRefusal(const Bag_Base_VO& item, const std::vector<const Bag_Base_VO*>& worn) {
    const int L = item.strengthenLv;
    if (L < 20) return {};
    for (const Bag_Base_VO* other : worn) {
        if (!other) continue;
        const std::string& k = other->StdMode;
        const bool slot = k == "hat" || k == "shield" || k == "rose" || k == "war";
        // Only other kinds of slot are compared, which leaves out the piece itself. At level 22 a
        // worn drum at 17 refuses and one at 18 does not. A slot with nothing worn never refuses.
        if (slot && k != item.StdMode && other->strengthenLv < L && L - other->strengthenLv >= 5) {
            return "封神装备相差5级以上";
        }
    }
    return {};
}

std::string NextGrade(const Bag_Base_VO& item) {
    // These prefixes must match the spelling used in SlotCatalogueNames, or the resulting name
    // will not be found there.
    const std::string prefix = item.StdMode == "Dragon" ? "龍珠[" : "Tarvesh腰牌[";
    const int g = GradeOf(item.Name);
    // 人 → 鬼 → 魔 → 神; a name without a grade starts at 人.
    const int next = g >= 0 && g < 3 ? g + 1 : 0;
    return prefix + kGrades[next] + "]";
}

SmithyCost PearlTagCost(const Bag_Base_VO& item) {
    SmithyCost cost;
    const int g = GradeOf(item.Name);
    if (item.StdMode == "Dragon") {
        // Indexed by the grade from GradeOf, so each table needs one value per entry of kGrades; a
        // name without a grade takes the separate starting price.
        constexpr int need[] = {80, 300, 500, 1000};
        constexpr int boss[] = {200, 500, 800, 1500};
        cost.needName = "龙珠残魂";
        cost.need = g >= 0 ? need[g] : 20;
        cost.boss = g >= 0 ? boss[g] : 50;
    } else {
        constexpr int silver[] = {100, 200, 300, 400};
        // Tags set no needName or need of their own; this branch fills in only Silver.
        cost.Silver = g >= 0 ? silver[g] : 80;
    }
    // The top grade changes only the text. The amounts above remain set: a 神 pearl still carries
    // need 1000.
    cost.text = Contains(item.Name, "神") ? std::string("已经封神")
                                          : cost.needName + " " + std::to_string(cost.need) + " 元宝 " +
                                                std::to_string(cost.Silver) + " boss点 " + std::to_string(cost.boss);
    return cost;
}

}  // namespace crafting::rules
