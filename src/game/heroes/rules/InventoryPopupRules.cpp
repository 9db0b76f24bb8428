/*
 * Supplies the texts, refusals and gold-bar amounts for materials and gems without changing a
 * stack. SaleOf doesn't test for an empty or owed stack itself, so SaleRefusal has to come first.
 */
#include "game/heroes/rules/InventoryPopupRules.h"

#include <map>

#include "game/framework/ShowColor.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/Gem_VO.h"

namespace heroes::rules {

std::string InventoryPopupRules::Description(const Bag_Consumables_VO& stack) {
    // Built once, on the first call. The two gold-bar prices in the text repeat those in SaleOf,
    // so a change to one has to be made in the other.
    static const std::map<std::string, std::string> texts{
        {"金条", "\n消耗品\n使用后获得金币80w/个\n单次使用最大50个\n满50使用单价（85w）"},
        {"小瓶血药", "\n药品\n使用后回复45点生命\nCD:3s"},
        {"中瓶血药", "\n药品\n使用后回复80点生命\nCD:3s"},
        {"大瓶血药", "\n药品\n使用后回复200点生命\nCD:3s"},
        {"超大瓶血药", "\n药品\n使用后回复360点生命\nCD:3s"},
        {"超级血药", "\n药品\n使用后回复1500点生命\nCD:3s"},
        {"小瓶蓝药", "\n药品\n使用后回复50点魔法\nCD:3s"},
        {"中瓶蓝药", "\n药品\n使用后回复100点魔法\nCD:3s"},
        {"大瓶蓝药", "\n药品\n使用后回复240点魔法\nCD:3s"},
        {"超大瓶蓝药", "\n药品\n使用后回复420点魔法\nCD:3s"},
        {"超级蓝药", "\n药品\n使用后回复2400点魔法\nCD:3s"},
        {"大阳太水", "\n药品\n使用后回复600点生命\n回复600点魔法\nCD:1s"},
        {"伤疗圣药", "\n药品\n使用后回复1200点生命\n回复1200点魔法\nCD:1s"},
        {"雪霜灵药", "\n药品\n使用后回复2100点生命\n回复2100点魔法\nCD:1s"},
        {"随机卷轴", "\n消耗品\n使用后随机移动1-10格地图位置\nCD:10s"},
        {"祝福水", "\n消耗品\n使用后有可能增加武器幸运\n也可能会被诅咒\n铁匠铺使用"},
    };
    // Tested before the name table, so a skill book gets its grade's text whatever its name.
    if (stack.stdMode == "Skill") {
        const std::string head = "(技能书)\n";
        switch (stack.antoUse) {
            case 0:
            case 1: return head + "可用于学习技能 \n路径 点击使用";
            case 2: return head + MVC::ShowColor::Yellow("精英级") + "\n可用于突破技能3级上限 \n或者提升技能4-7级经验";
            case 3: return head + MVC::ShowColor::Red("boss级") + "\n可用于突破技能7级上限 \n或者提升技能9-10级经验";
            default: return head;
        }
    }
    if (auto it = texts.find(stack.name); it != texts.end()) return it->second;
    std::string text = "\n消耗品\n强化材料";
    if (stack.stdMode == "ZodiacBaseMaterial1") text += "\n魂环专属材料";
    return text;
}

std::optional<std::string> InventoryPopupRules::SaleRefusal(const Bag_Consumables_VO& stack) {
    if (stack.number <= 0) return "请还清透支后再出售";
    return std::nullopt;
}

InventoryPopupRules::Sale InventoryPopupRules::SaleOf(int held, int batch) {
    // With a batch of 50, 30 bars bring 30 * 800,000 = 24,000,000, and a stack of 50 or more sells
    // 50 for 42,500,000. The product has to fit an int, which at the higher price holds at most
    // 2,526 bars.
    if (held < batch) return Sale{true, held, held * 800000};
    return Sale{false, batch, batch * 850000};
}

std::optional<std::string> InventoryPopupRules::GemSaleRefusal(const Gem_VO& gem) {
    if (gem.index == 0) return "原石不可出售";
    return std::nullopt;
}

}  // namespace heroes::rules
