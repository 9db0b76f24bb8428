// The material and gem popups' descriptions, gold-bar sale and refusals, without a scene.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/framework/ShowColor.h"
#include "game/heroes/rules/InventoryPopupRules.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/Gem_VO.h"

namespace {

// The defaults describe a single item with antoUse 1, so a case names only what its text or
// refusal depends on.
Bag_Consumables_VO Stack(const std::string& name, const std::string& kind, int antoUse = 1, int number = 1) {
    Bag_Consumables_VO s;
    s.name = name;
    s.stdMode = kind;
    s.antoUse = antoUse;
    s.number = number;
    return s;
}

// For skill books antoUse picks the grade text, and a grade without a text, such as 7, leaves the
// heading alone. The other stacks have antoUse 1 and are told apart by name or, for the soul
// stone, by kind.
TEST(InventoryPopupRules, DescriptionByKindGradeAndName) {
    const struct {
        Bag_Consumables_VO stack;
        std::string text;
    } cases[] = {
        {Stack("烈火剑法", "Skill", 0), "(技能书)\n可用于学习技能 \n路径 点击使用"},
        {Stack("烈火剑法", "Skill", 2), "(技能书)\n" + MVC::ShowColor::Yellow("精英级") + "\n可用于突破技能3级上限 \n或者提升技能4-7级经验"},
        {Stack("烈火剑法", "Skill", 3), "(技能书)\n" + MVC::ShowColor::Red("boss级") + "\n可用于突破技能7级上限 \n或者提升技能9-10级经验"},
        {Stack("烈火剑法", "Skill", 7), "(技能书)\n"},
        {Stack("小瓶血药", "Material"), "\n药品\n使用后回复45点生命\nCD:3s"},
        {Stack("金条", "Material"), "\n消耗品\n使用后获得金币80w/个\n单次使用最大50个\n满50使用单价（85w）"},
        {Stack("黑铁矿石", "Material"), "\n消耗品\n强化材料"},
        {Stack("魂石", "ZodiacBaseMaterial1"), "\n消耗品\n强化材料\n魂环专属材料"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stack.name + " " + c.stack.stdMode + " " + std::to_string(c.stack.antoUse));
        EXPECT_EQ(heroes::rules::InventoryPopupRules::Description(c.stack), c.text);
    }
}

// Below the batch size the whole stack goes at 800000 a bar: 49 x 800000 = 39200000. From the
// batch size on, one batch goes at 850000 a bar: 50 x 850000 = 42500000, so 80 held bars leave 30.
// Holding exactly 50 counts as a batch sale, with wholeStack false, though no bar remains.
TEST(InventoryPopupRules, GoldBarsSellWholeBelowTheBatchElseOneBatch) {
    // A stack can be zero or negative, since spends are booked as negative changes. Both are
    // refused with the same text, and one bar is enough to sell.
    EXPECT_EQ(heroes::rules::InventoryPopupRules::SaleRefusal(Stack("金条", "Material", 1, 0)), "请还清透支后再出售");
    EXPECT_EQ(heroes::rules::InventoryPopupRules::SaleRefusal(Stack("金条", "Material", 1, -3)), "请还清透支后再出售");
    EXPECT_EQ(heroes::rules::InventoryPopupRules::SaleRefusal(Stack("金条", "Material", 1, 1)), std::nullopt);
    const struct {
        int held, batch;
        bool whole;
        int bars, gold;
    } cases[] = {{1, 50, true, 1, 800000}, {49, 50, true, 49, 39200000}, {50, 50, false, 50, 42500000},
                 {80, 50, false, 50, 42500000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + " of batch " + std::to_string(c.batch));
        const auto sale = heroes::rules::InventoryPopupRules::SaleOf(c.held, c.batch);
        EXPECT_EQ(sale.wholeStack, c.whole);
        EXPECT_EQ(sale.bars, c.bars);
        EXPECT_EQ(sale.gold, c.gold);
    }
}

// The index alone decides in these cases: 0 marks a raw stone and is refused, while 5 gives no
// refusal text, which means the sale may go on.
TEST(InventoryPopupRules, RawStonesAreNotSold) {
    Gem_VO gem;
    gem.index = 0;
    EXPECT_EQ(heroes::rules::InventoryPopupRules::GemSaleRefusal(gem), "原石不可出售");
    gem.index = 5;
    EXPECT_EQ(heroes::rules::InventoryPopupRules::GemSaleRefusal(gem), std::nullopt);
}

}  // namespace
