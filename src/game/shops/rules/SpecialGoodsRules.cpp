/*
 * Prices the purchases from a drawn list and works out what recycled equipment gives back, keeping
 * no state between calls. Recyclable and RecycleRules read the same two settings, one as a test
 * and one as text. RollRecycle gathers random rewards in a RecycleRewards, merging items through
 * AddStack, and RecycleResult words that struct for the dialog. Gems leave RollRecycle only as
 * levels, so their text lines have to be passed to RecycleResult separately.
 */
#include "game/shops/rules/SpecialGoodsRules.h"

#include <algorithm>

#include "engine/Random.h"
#include "game/framework/ShowColor.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/SpecialGoods_InfoVO.h"
#include "game/model/StditemsVO.h"

namespace shops::rules::specialgoods {

namespace {

// Compared with StdMode letter for letter, so a kind spelt differently stays out of the pool.
constexpr std::array<std::string_view, 8> kEquipmentKinds{"Weapon", "Clothes", "Pants", "Ring",
                                                          "Necklace", "Shoes", "Belt", "Helmet"};
// Qualities count from 1, so QualityName subtracts one, while the grades below count from 0 and
// index their table directly.
constexpr std::array<std::string_view, 8> kQualities{"楠木", "青铜", "白银", "黄金", "暗金", "史诗", "天绝史诗", "神话"};
constexpr std::array<std::string_view, 8> kGrades{"新手级", "沃玛级", "祖玛级", "赤月级",
                                                  "魔龙级", "强化级赤月级", "火龙级", "天龙级"};

}  // namespace

// The third and each later purchase cost the last price, 200; a negative count costs the first.
int Price(int bought) { return kPrices[static_cast<std::size_t>(std::clamp(bought, 0, 2))]; }

bool Affords(float diamonds, int silver, int price) {
    // Adding in double keeps a large silver amount from overflowing int or being rounded to float.
    return static_cast<double>(diamonds) + static_cast<double>(silver) > static_cast<double>(price);
}

std::string BaseInfo(int topQuality, int bought) {
    // The clamp leaves at least one piece unsold, so the division below is never by zero. With 2
    // top pieces and 3 bought the share is 200 / 7 = 28.
    const int unsold = static_cast<int>(kListSize) - std::clamp(bought, 0, 9);
    return "列表极品概率为 " + std::to_string(topQuality * 100 / unsold) + "%";
}

bool TopQuality(const Bag_Base_VO& piece) { return piece.quality > 4; }

// The result holds positions in `catalogue`, not rows, so it is valid only while that vector keeps
// its order. Null rows are skipped.
std::vector<std::size_t> RealPools(const std::vector<std::shared_ptr<StditemsVO>>& catalogue, int baseLv) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const auto& row = catalogue[i];
        if (!row || row->Shape > baseLv) continue;
        if (std::find(kEquipmentKinds.begin(), kEquipmentKinds.end(), row->StdMode) != kEquipmentKinds.end()) {
            out.push_back(i);
        }
    }
    return out;
}

bool Recyclable(const Bag_Base_VO& piece, const SpecialGoods_InfoVO& info) {
    return (piece.overLap == 0 || piece.overLap == 99) && piece.quality >= info.baseQuality &&
           piece.Shape >= info.baseLv;
}

std::string_view QualityName(int quality) {
    if (quality < 1 || quality > static_cast<int>(kQualities.size())) return "";
    return kQualities[static_cast<std::size_t>(quality - 1)];
}

std::string_view GradeName(int baseLv) {
    if (baseLv < 0 || baseLv >= static_cast<int>(kGrades.size())) return "";
    return kGrades[static_cast<std::size_t>(baseLv)];
}

std::string RecycleRules(const SpecialGoods_InfoVO& info) {
    return "回收规则\n1.回收标准\n" + std::string(QualityName(info.baseQuality)) + "以上 + " +
           std::string(GradeName(info.baseLv)) + "以上\n2.回收奖励\na.金币、经验\nb.元宝、珍惜材料\nc.军功、宝石等";
}

// The first call for a name fixes the stack's type; a later call with another type only adds to
// the number.
void AddStack(RecycleRewards& rewards, const std::string& name, int number, int type) {
    for (auto& stack : rewards.stacks) {
        if (stack.name == name) {
            stack.number += number;
            return;
        }
    }
    rewards.stacks.push_back({name, number, type});
}

// Each piece gives 3 of one material, then falls into a band of 80, 10, 9 or 1 in 100, which pays
// 1, 1, 2 or 3 silver plus one extra roll. The upper bound of Random::Range has to be exclusive,
// as the book index below needs, so Range(1, 3) is a choice between 1 and 2.
RecycleRewards RollRecycle(std::size_t pieces, const std::vector<std::string>& books) {
    using engine::Random;
    RecycleRewards out;
    for (std::size_t i = 0; i < pieces; ++i) {
        AddStack(out, Random::Range(1, 100) >= 50 ? "兽皮" : "银矿", 3, 3);
        const int band = Random::Range(0, 100);
        if (band < 80) {
            out.silver += 1;
            const int s = Random::Range(1, 4);
            if (s == 3) {
                AddStack(out, "祝福油", 1, 3);
            } else if (s == 2) {
                out.exp += Random::Range(5000, 20000);
            } else {
                out.gold += Random::Range(500, 2000);
            }
        } else if (band < 90) {
            out.silver += 1;
            if (Random::Range(1, 3) == 2) {
                const int count = Random::Range(3, 8);
                // An empty book list ends the loop at once. Otherwise 3 to 7 books are drawn
                // independently, and a repeated title grows its stack.
                for (int b = 0; b < count && !books.empty(); ++b) {
                    AddStack(out, books[static_cast<std::size_t>(Random::Range(0, static_cast<int>(books.size())))], 1, 1);
                }
            } else {
                AddStack(out, "书页", Random::Range(5, 11), 3);
            }
        } else if (band < 99) {
            out.silver += 2;
            if (Random::Range(1, 3) == 2) {
                AddStack(out, "壹阶神环符", Random::Range(1, 3), 3);
            } else {
                AddStack(out, "金条", 1, 3);
            }
        } else {
            out.silver += 3;
            if (Random::Range(1, 3) == 2) {
                out.gemLevels.push_back(Random::Range(1, 3));
            } else {
                AddStack(out, "消费劵", 1, 3);
            }
        }
    }
    return out;
}

std::string_view StackKind(int type) {
    switch (type) {
    case 1: return "Skill";
    case 2: return "Consume";
    case 4: return "ZodiacBaseMaterial1";
    default: return "Mineral";
    }
}

std::string RecycleResult(const RecycleRewards& rewards, const std::vector<std::string>& gemLines) {
    std::string text = "\n获得 经验值 * " + std::to_string(rewards.exp) + "\n获得 金币 * " + std::to_string(rewards.gold) +
                       "\n获得 元宝 * " + std::to_string(rewards.silver);
    for (const auto& stack : rewards.stacks) {
        const std::string label = stack.type == 1 ? MVC::ShowColor::Yellow("精英级") + stack.name : stack.name;
        text += "\n" + label + " * " + std::to_string(stack.number);
    }
    for (const auto& line : gemLines) text += "获得 " + line;
    return text;
}

int ReturnQuality() {
    // The values 2 to 9 pass, 8 of the 10 possible ones.
    if (engine::Random::Range(0, 10) > 1) return engine::Random::Range(1, 3);
    return 0;
}

}  // namespace shops::rules::specialgoods
