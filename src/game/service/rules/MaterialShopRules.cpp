/*
 * Answers the material shop's questions from one fixed table of goods combined with a Condition_VO
 * cost row. Find turns a button name into a table entry, and that entry then selects the price
 * column, the wording and the checks in the other functions. For goods with a daily counter,
 * row.Level is the day's limit. The functions only return numbers and texts, so the caller has to
 * change the balances and counters itself.
 */
#include "game/service/rules/MaterialShopRules.h"

#include <algorithm>

#include "game/model/Condition_VO.h"

namespace service::rules::materialshop {

const std::array<Good, 14>& Goods() {
    // The table is built once and lives until the program ends, so the pointers handed out by Find
    // stay valid and its string views refer to literals.
    static const std::array<Good, 14> goods{{
        {"MoneyItem", "金条", true, -1, false, "物品介绍\n\n", ""},
        {"StoneItem", "黑铁矿石", false, -1, false, "物品介绍\n\n", "黑铁矿石"},
        {"WaterItem", "祝福油", true, -1, false, "物品介绍\n\n", "祝福油"},
        {"ItemGu", "战鼓碎片", false, 0, true, "战鼓碎片\n\n", "战鼓碎片"},
        {"ItemDun", "盾牌碎片", false, 1, true, "盾牌碎片\n\n", "盾牌碎片"},
        {"ItemMei", "玫瑰花瓣", false, 2, true, "玫瑰花瓣\n\n", "玫瑰花瓣"},
        {"ItemDou", "斗笠碎片", false, 3, true, "斗笠碎片\n\n", "斗笠碎片"},
        {"ItemLong", "龙珠残魂", false, 4, true, "龙珠残魂\n\n", "龙珠残魂"},
        {"Itemjnsp", "技能碎片", false, 5, false, "技能碎片\n\n", "技能碎片"},
        {"Itemboss", "boss点", false, 6, false, "BOSS点\n\n", ""},
        {"Itemszsp", "时装碎片", false, 7, false, "时装碎片\n\n", "时装碎片"},
        {"Itemjuanzhou", "Boss召唤卷", false, 8, false, "Boss召唤卷\n\n", "Boss召唤卷"},
        {"Itemhcjz", "合成卷轴", false, -1, false, "合成卷轴\n\n", "合成卷轴"},
        {"Itemxyf", "幸运符", true, -1, false, "幸运符\n\n", "幸运符"},
    }};
    return goods;
}

const Good* Find(std::string_view button) {
    for (const Good& g : Goods()) {
        if (g.button == button) return &g;
    }
    return nullptr;
}

int SliderMax(const Good& good, const Condition_VO& row) {
    if (good.row == "合成卷轴" || good.row == "幸运符") return 10;
    // A Level of 0 means no limit and opens the slider to 999; a Level of 10 stops it at 10.
    return row.Level == 0 ? 999 : row.Level;
}

int UnitPrice(const Good& good, const Condition_VO& row) { return good.silver ? row.Silver : row.money; }

std::string_view PriceLabel(const Good& good) { return good.silver ? "元宝" : "金币"; }

std::string Description(const Good& good, const Condition_VO& row, int counter) {
    const std::string bought = std::to_string(counter) + "/" + std::to_string(row.Level);
    std::string text(good.header);
    if (good.button == "MoneyItem") {
        // For gold bars row.money is the gold received, not a price; the price is row.Silver. The
        // division drops the remainder, so 1250000 is shown as 125w.
        text += "使用金条可获得" + std::to_string(row.money / 10000) + "w金币\n售价为" + std::to_string(row.Silver) + "元宝";
    } else if (good.button == "StoneItem") {
        text += "黑铁矿石为强化材料\n售价为" + std::to_string(row.money) + "金币";
    } else if (good.button == "WaterItem") {
        text += "祝福油为强化材料\n售价为" + std::to_string(row.Silver) + "元宝";
    } else if (good.stage) {
        // The five goods with the stage flag share this text, and their buttons are not tested by
        // name.
        text += "需要开启" + std::to_string(row.stone) + "次转生\n第一神豪无需转生\n今日已购" + bought;
    } else if (good.button == "Itemjnsp") {
        text += "可以用来升级技能\n今日已购" + bought;
    } else if (good.button == "Itemboss") {
        text += "boss点可在人物界面查看\n今日已购" + bought;
    } else if (good.button == "Itemszsp") {
        text += "时装碎片可用于时装合成\n今日已购" + bought;
    } else if (good.button == "Itemjuanzhou") {
        text += "每日限购十张 签到刷新\n今日已购" + bought;
    } else if (good.button == "Itemhcjz") {
        text += "合成卷轴是装备合成的必备物品";
    } else {
        // Reached only by Itemxyf among the table's goods, so a new good needs its own branch
        // above.
        text += "每个幸运符提高2%合成成功率";
    }
    return text;
}

std::string SureText(int number, std::int64_t unitPrice, std::string_view label) {
    // The 64-bit unitPrice widens the product, so 3 at 200 gives 600 and large totals do not
    // overflow int.
    return "购买" + std::to_string(number) + "个      " + std::to_string(number * unitPrice) + std::string(label);
}

std::string Refusal(const Good& good, const Condition_VO& row, int counter, int number, const Balance& balance) {
    // The cast comes before the multiplication, so the total is computed in 64 bits.
    const std::int64_t total = static_cast<std::int64_t>(number) * UnitPrice(good, row);
    if (good.counter >= 0) {
        if (counter >= row.Level) return "达到今日购买上限,或签到重置购买次数";
        // With a limit of 10 and 8 bought, 2 are left and a request for 3 is refused. The test
        // above has already ruled out a used-up limit.
        if (row.Level - counter < number) return "超出最大购买次数";
        if (good.stage && !balance.bigSpender && !balance.stageHeld) return "未达到转生要求";
    }
    if (good.silver) return balance.silver < total ? "元宝不足,购买失败" : "";
    return balance.gold < total ? "金币不足,购买失败" : "";
}

}  // namespace service::rules::materialshop
