/*
 * Turns the kills of one hang period into the rate to keep for a region, and formats that rate for
 * the battle screen. StepHang only decides: the result names the write, and carrying it out is
 * left to the caller.
 */
#include "game/battle/rules/HangRules.h"

#include <algorithm>

#include "game/battle/rules/DamageList.h"
#include "game/framework/ShowColor.h"
#include "game/model/Hang_VO.h"

namespace battle::rules {

bool KeepsHang(int region) { return region >= 1 && region <= 16; }

HangStep StepHang(const Hang_VO* stored, int kills) {
    const int counted = std::clamp(kills, 0, kHangMaxKills);
    HangStep step;
    if (stored != nullptr) {
        // A stored 1200 with 30 kills counts as 0 here, so 30 replaces it as an Update.
        const int rate = stored->number > kHangMaxKills ? 0 : stored->number;
        step.hasRate = true;
        step.number = std::max(rate, counted);
        if (counted > rate) step.write = HangStep::Write::Update;
        return step;
    }
    if (counted <= 0) return step;
    step.hasRate = true;
    step.number = counted;
    step.write = HangStep::Write::Create;
    return step;
}

std::string HangLine(int region, std::optional<int> number, bool failed) {
    if (!number) return "挂机数据采集中";
    std::string line = std::string(MapListName(region)) + " 离线收益 " + std::to_string(*number) + "/5分钟";
    if (failed) line += MVC::ShowColor::Red("网络连接失败");
    return line;
}

}  // namespace battle::rules
