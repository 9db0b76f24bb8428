/*
 * Builds the status text of the reincarnation stages, finds the next stage from the titles owned
 * and checks a stage row against the player's means. Stages are 1-based and titles are the only
 * record of them, asked for through a callback. NextStage picks the target, the caller supplies
 * its row, and StageRefusal tests that row without taking anything.
 */
#include "game/service/rules/ReincarnationRules.h"

#include <array>

#include "game/model/Condition_VO.h"

namespace service::rules {

namespace {

constexpr std::array<const char*, 8> kTitles{"一次转生", "二次转生", "三次转生", "四次转生",
                                             "五次转生", "六次转生", "七次转生", "八次转生"};
constexpr std::array<const char*, 8> kCounts{"一", "二", "三", "四", "五", "六", "七", "八"};

}  // namespace

std::string StageTitle(int stage) {
    if (stage < 1 || stage > kTopStage) return {};
    return kTitles[static_cast<std::size_t>(stage - 1)];
}

int StageOf(const std::string& title) {
    for (int n = 1; n <= kTopStage; ++n) {
        if (title == kTitles[static_cast<std::size_t>(n - 1)]) return n;
    }
    return 0;
}

StatusText ZSStatus(int n, const Condition_VO& next) {
    StatusText s;
    if (n < 1 || n > kTopStage) return s;
    const std::string count = kCounts[static_cast<std::size_t>(n - 1)];
    s.one = "当前转生 " + count + "转" + "\n转生加成 伤害 + " + std::to_string(n) + "%" + "\n准确度+" +
            std::to_string(5 * n);
    // Leaving here matters: the lines below read kCounts[n], which at stage 8 would lie past the
    // end.
    if (n == kTopStage) {
        s.two = "<color=red>已达到最高转生等级</color>";
        return s;
    }
    const std::string up = std::to_string(n + 1);
    // The array starts at 0, so index n is already the word for stage n + 1.
    s.two = std::string("下一阶段 ") + kCounts[static_cast<std::size_t>(n)] + "转";
    // Stage 3 differs only in the blanks around the plus sign. Both variants open a color tag that
    // the accuracy line below closes.
    s.two += n == 3 ? "\n转生加成 <color=red>伤害+" + up + "%\n攻魔道+" + up
                    : "\n转生加成 <color=red>伤害 + " + up + "%\n攻魔道+" + up;
    s.two += "\n准确度+" + std::to_string(5 * (n + 1)) + "</color>";
    s.two += "\n需要等级 " + std::to_string(next.Level) + "级";
    s.two += "\n需要转生神石 " + std::to_string(next.stone);
    s.two += "\n需要金币 " + std::to_string(next.money / 10000) + "w";
    s.two += "\n需要boss点 " + std::to_string(next.BossPoint);
    // In a stage row Silver holds the level the hero is set back to, not a price.
    s.two += "\n等级统一重置 " + std::to_string(next.Silver) + "级";
    return s;
}

int NextStage(const std::function<bool(const std::string&)>& owns) {
    bool any = false;
    for (int n = 1; n <= kTopStage; ++n) any = any || owns(StageTitle(n));
    // Without this early answer, a player with no title would fall through to 0 like one who holds
    // only the top title.
    if (!any) return 1;
    for (int n = 1; n < kTopStage; ++n) {
        // The lowest title wins, so owning stages 2 and 5 leads to stage 3.
        if (owns(StageTitle(n))) return n + 1;
    }
    return 0;
}

std::string StageRefusal(const Condition_VO& row, std::int64_t heroLevel, std::int64_t gold, std::int64_t exploits,
                         std::int64_t stonesHeld) {
    // Level, gold, boss points and stones are tested in this order, so only the first shortage is
    // named; an amount equal to the requirement is enough.
    if (heroLevel < row.Level) return "当前等级不足";
    if (gold < row.money) return "当前金币不足";
    if (exploits < row.BossPoint) return "当前boss点不足";
    if (stonesHeld < row.stone) return "当前转生神石不足";
    return {};
}

}  // namespace service::rules
