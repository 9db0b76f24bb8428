/*
 * Holds the fixed floor names per battle mode and answers lookups on them. Map copies the row of
 * the current SumSave::LoadScene into the shared List, so it has to run again after the mode
 * changes. FloorName and FloorCount work on whichever list the caller passes, and FloorName falls
 * back to the table when that list can't answer.
 */
#include "game/battle/rules/BattleMapList.h"

#include <map>

#include "game/model/SumSave.h"

std::vector<std::string> BattleMapList::List;

void BattleMapList::Map() {
    List.clear();
    // A reference is enough because the names live in a static table. Refilling invalidates
    // references to List's old strings, though not to List itself.
    const auto& names = battle::rules::FloorNames(Common::SumSave::LoadScene);
    List.insert(List.end(), names.begin(), names.end());
}

namespace battle::rules {

namespace {

// Built once, on first use. A name's position is its floor index, so inserting one shifts all
// later floors. Names may repeat within a row: mode 11 has 石墓上 at indexes 2 and 4, and both get
// the same background path.
const std::map<int, std::vector<std::string>>& Table() {
    static const std::map<int, std::vector<std::string>> table{
        {1, {"新手村"}},
        {2, {"半兽人古墓一层", "半兽人古墓二层", "半兽人古墓三层", "骷髅洞一层", "骷髅洞二层", "国王的墓室"}},
        {3, {"废矿入口", "废矿东部", "废矿一层", "废矿二层", "矿区深处", "尸皇殿"}},
        {4, {"沃犸寺庙入口", "沃犸寺庙一层", "沃犸寺庙二层", "沃犸寺庙三层", "沃犸寺庙核心", "沃犸大厅"}},
        {5, {"毒蛇山谷矿区", "毒蛇山谷外围", "毒蛇山谷", "私人房间"}},
        {6, {"土城山谷", "土城丘陵", "土城核心"}},
        {7, {"地牢一层", "紫水晶房", "石棺材屋", "黑暗地带", "生死间", "死亡的棺材地", "绝天一线"}},
        {8, {"猪洞入口", "猪洞一层", "猪洞二层", "猪洞三层", "猪洞四层", "猪洞五层", "猪洞六层", "猪洞七层", "猪洞八层"}},
        {9, {"祖犸入口", "祖犸一层", "祖犸二层", "祖犸三层", "祖犸四层", "祖犸五层", "祖犸六层", "祖犸七层", "祖犸阁"}},
        {10, {"尸魔洞一层", "尸魔洞二层", "尸魔洞三层", "尸魔洞四层", "尸魔洞五层", "凝望深渊"}},
        {11, {"石墓入口", "石墓阵", "石墓上", "石墓下", "石墓上", "石墓下", "石墓八", "石墓九", "世外桃园"}},
        {12, {"秘密通道", "疾风殿", "光芒回廊", "雷霆之路", "霸者大厅", "幽冥回廊", "魔魂殿", "封魔殿"}},
        {13, {"牛魔洞一层", "牛魔洞二层", "牛魔洞三层", "牛魔洞四层", "牛魔洞五层", "牛魔洞六层", "牛魔洞七层", "牛魔大厅"}},
        {14, {"月赤峡谷", "月赤峡谷东", "月赤峡谷广场", "抉择之地", "山谷密道左", "山谷密道右", "恶魔祭坛", "月赤魔穴"}},
        {15, {"龙魔城", "龙魔旧寨", "龙魔西郊", "西林间胜地", "龙魔岭", "东龙魔关", "西龙魔关", "龙魔沼泽", "龙魔祭坛",
              "龙魔谷", "龙源血路", "龙魔血域"}},
        {16, {"火龙洞一层", "火龙洞二层", "火龙洞三层", "火龙洞四层", "火龙洞五层", "火龙洞六层", "火龙洞七层", "火龙洞八层",
              "火龙洞九层", "火龙深处", "火龙神殿"}},
        {77, {"青丘狐地", "西林虎穴", "东海龙潭", "北地炎池"}},
        {88, {"困魔塔一层", "困魔塔二层", "困魔塔三层", "困魔塔四层", "困魔塔五层", "困魔塔六层", "困魔塔七层"}},
    };
    return table;
}

// Numbers outside 0 to 10 are written in digits, so tower index 10 becomes "困魔塔11层".
std::string Numeral(int n) {
    static const char* digits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    if (n >= 0 && n <= 10) return digits[n];
    return std::to_string(n);
}

}  // namespace

const std::vector<std::string>& FloorNames(int mode) {
    static const std::vector<std::string> none;
    const auto& table = Table();
    auto it = table.find(mode);
    return it == table.end() ? none : it->second;
}

std::string FloorName(const std::vector<std::string>& list, int index, int mode) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. Negative indexes end at the first floor, and the last fallback needs mode 1 to keep at
    // least one name.
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) return list[static_cast<std::size_t>(index)];
    if (mode == 88 && index >= 0) return "困魔塔" + Numeral(index + 1) + "层";
    if (!list.empty()) return list.front();
    return FloorNames(1).front();
}

int FloorCount(const std::vector<std::string>& list) { return list.empty() ? 1 : static_cast<int>(list.size()); }

std::string FloorBackground(const std::string& name) { return "Show_Icon/Show_Map/maplist_" + name; }

}  // namespace battle::rules
