// The title dialog, the reincarnation and official-rank status texts as tables of cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "game/model/Condition_VO.h"
#include "game/model/TitleVO.h"
#include "game/service/rules/ClassChangeRules.h"
#include "game/service/rules/OfficialRankRules.h"
#include "game/service/rules/ReincarnationRules.h"
#include "game/service/rules/TitleRules.h"
#include "game/service/rules/TitleShopRules.h"

namespace {

// Feeds the title, reincarnation, official rank, class change and title shop rules with fixed rows
// and balances, and compares whole texts, so a changed space or colour tag fails a case. Ownership
// reaches the stage and rank rules as a function that answers for one title name, which lets the
// tests stand in for a player with a short list. The codes listed here are the title shapes whose
// values TitleDialogText reads as coded bonuses. Many rules answer a number outside their range
// with an empty text.
const std::vector<int> kCodes{19, 18, 17, 16, 15, 27, 26, 25, 24, 34};

// The number fields are strings here, so each starts as "0" and a test sets only the ones its case
// is about.
TitleVO Title(const std::string& name, const std::string& kind, const std::string& shape = "0",
              const std::string& quality = "0") {
    TitleVO t;
    t.show_name = name;
    t.stdmode = kind;
    t.Shape = shape;
    t.Quality = quality;
    t.Anicount = "0";
    t.Source = "0";
    t.Reserved = "0";
    return t;
}

TEST(TitleDialogText, EachBonusHasItsLine) {
    // The emperor's +5 accuracy comes from the title itself, since the case passes 0 as accuracy;
    // the text must hold it only once.
    TitleVO emperor = Title("皇帝", "70");
    emperor.NeedL5 = 30;
    emperor.NeedL6 = 30;
    TitleVO seventh = Title("七次转生", "70");
    // Shape 19 is among the codes, but with its four values at "0" no bonus line may appear, only
    // the defence from NeedL1 and NeedL2.
    TitleVO coded = Title("骰王666", "70", "19");
    coded.NeedL1 = 2;
    coded.NeedL2 = 4;
    TitleVO codedValues = Title("命运一号", "70", "19", "3");
    codedValues.Reserved = "10";
    // Shape 7 is not among the codes, so Quality is read as battle gold and shown as 15%.
    TitleVO gold = Title("地主", "70", "7", "15");
    TitleVO timed = Title("Buff-回血", "20");
    timed.Source = "5";
    timed.Reserved = "50";
    // Source picks the kind of bonus and Reserved its size. For a mage the 10 becomes a magic
    // attack floor of 150.
    TitleVO attack = Title("Buff-攻击", "20");
    attack.Source = "4";
    attack.Reserved = "10";

    struct Case {
        const char* what;
        const TitleVO* title;
        int heroClass;
        std::optional<int> daysLeft;
        int accuracy;
        std::string text;
    } cases[] = {
        {"the emperor's accuracy once, with its attack", &emperor, 1, {}, 0,
         "\n攻击 30 - 30<color=orange>\n精准度+5</color>"},
        {"a reincarnation title's own accuracy", &seventh, 1, {}, 35, "<color=orange>\n精准度+35</color>"},
        {"a coded title with all four values 0 shows its attributes only", &coded, 1, {}, 0, "\n防御 2 - 4"},
        {"a coded title's values", &codedValues, 1, {}, 0,
         "<color=orange>\n战斗爆率+ 3</color><color=orange>\n战斗金币+ 10%</color>"},
        {"battle gold", &gold, 1, {}, 0, "<color=orange>\n战斗金币+ 15%</color>"},
        {"a timed title with its days left", &timed, 1, 1, 0,
         "<color=orange>\n增加回血 50</color><color=green>\n还有 1 天到期</color>"},
        {"a timed title without its row has no expiry line", &timed, 1, {}, 0, "<color=orange>\n增加回血 50</color>"},
        {"a mage's fixed magic attack", &attack, 2, 3, 0,
         "<color=orange>\n魔攻小于150时，将固定为150</color><color=green>\n还有 3 天到期</color>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(service::rules::TitleDialogText(*c.title, c.heroClass, c.daysLeft, c.accuracy, kCodes), c.text) << c.what;
    }
}

TEST(TitleDialogText, DaysLeftCountWholeDaysAndNeverFallBelowOne) {
    const auto now = engine::DateTime::ParseOrThrow("2026-12-27 12:00:00");
    // Two of the three days have gone, leaving 1. Four hours later the same day still leaves 3, as
    // only whole days count, and a title long past its end is held at 1.
    EXPECT_EQ(service::rules::DaysLeft("2026-12-25 12:00:00", "3", now), 1);
    EXPECT_EQ(service::rules::DaysLeft("2026-12-27 08:00:00", "3", now), 3);
    EXPECT_EQ(service::rules::DaysLeft("2026-12-20 12:00:00", "3", now), 1);
    EXPECT_EQ(service::rules::DaysLeft("", "3", now), std::nullopt);
    // A day count that is not written in digits gives no answer, as an empty start date does, so
    // the dialog can leave out its expiry line.
    EXPECT_EQ(service::rules::DaysLeft("2026-12-25 12:00:00", "三", now), std::nullopt);
}

TEST(ReincarnationRules, StatusTextsAndStages) {
    Condition_VO next;
    next.Level = 55;
    next.stone = 80;
    next.money = 15000;
    next.BossPoint = 1600;
    next.Silver = 35;
    const auto third = service::rules::ZSStatus(3, next);
    EXPECT_EQ(third.one, "当前转生 三转\n转生加成 伤害 + 3%\n准确度+15");
    // The row's fields carry other meanings here: Silver is the level the player is reset to.
    // 15000 gold shows as 1w because the amount is cut to whole ten-thousands.
    EXPECT_EQ(third.two,
              "下一阶段 四转\n转生加成 <color=red>伤害+4%\n攻魔道+4\n准确度+20</color>\n需要等级 55级\n需要转生神石 "
              "80\n需要金币 1w\n需要boss点 1600\n等级统一重置 35级");
    // The spacing of this line differs between stages, with blanks around the plus here and none
    // in the text for stage 3.
    EXPECT_NE(service::rules::ZSStatus(1, next).two.find("伤害 + 2%"), std::string::npos);
    EXPECT_EQ(service::rules::ZSStatus(8, next).two, "<color=red>已达到最高转生等级</color>");
    EXPECT_TRUE(service::rules::ZSStatus(9, next).one.empty());

    EXPECT_EQ(service::rules::StageTitle(0), "");
    EXPECT_EQ(service::rules::StageTitle(9), "");
    EXPECT_EQ(service::rules::StageOf("七次转生"), 7);
    const auto owning = [](std::vector<std::string> owned) {
        // The list is captured by copy because the parameter is gone once the outer lambda
        // returns.
        return [owned](const std::string& t) { return std::find(owned.begin(), owned.end(), t) != owned.end(); };
    };
    EXPECT_EQ(service::rules::NextStage(owning({})), 1);
    // Holding the third title alone is enough for stage 4; the first two need not be present.
    // After the eighth, 0 means nothing is left to reach.
    EXPECT_EQ(service::rules::NextStage(owning({"三次转生"})), 4);
    EXPECT_EQ(service::rules::NextStage(owning({"八次转生"})), 0);
}

TEST(ReincarnationRules, RequirementsInOrderAndExactAmountsPass) {
    Condition_VO row;
    row.Level = 40;
    row.money = 1000000;
    row.BossPoint = 100;
    row.stone = 10;
    EXPECT_EQ(service::rules::StageRefusal(row, 40, 1000000, 100, 10), "");
    // Everything is short here, yet only the level is named. Each later case meets one more
    // demand, which fixes the order as level, gold, boss points, stones.
    EXPECT_EQ(service::rules::StageRefusal(row, 39, 0, 0, 0), "当前等级不足");
    EXPECT_EQ(service::rules::StageRefusal(row, 40, 999999, 0, 0), "当前金币不足");
    EXPECT_EQ(service::rules::StageRefusal(row, 40, 1000000, 99, 0), "当前boss点不足");
    EXPECT_EQ(service::rules::StageRefusal(row, 40, 1000000, 100, 9), "当前转生神石不足");
}

TEST(OfficialRankRules, StatusTextsPerStep) {
    Condition_VO next;
    next.money = 5000000;
    next.Silver = 100;
    // Field one describes the rank held at the step and field two the next. Silver appears only at
    // step 6, and step 7 shows the last title as reached, without a price.
    struct Case {
        int step;
        const char* one;
        const char* two;
    } cases[] = {
        {1, "当前职务 地主\n加成\n攻魔道 + 5", "下一阶段 九品\n加成\n攻魔道 + 8\n需求 金币500w"},
        {3, "当前职务 七品\n加成\n攻魔道 + 10", "下一阶段 将军\n加成\n攻魔道 + 12\n需求 金币500w"},
        {5, "当前职务 丞相\n加成\n攻魔道 + 15", "下一阶段 皇帝\n加成\n攻魔道 + 30\n需求 金币500w"},
        {6, "当前职务 皇帝\n加成\n攻魔道 + 30",
         "终极称号 龍的传人\n加成\n攻魔道 + 50\n需求 金币500w 元宝100\n<color=red>（可与皇帝称号叠加）</color>"},
        {7, "当前职务 皇帝\n加成\n攻魔道 + 30",
         "<color=red>终极称号 龍的传人</color>\n<color=red>加成</color>\n<color=red>攻魔道 + 50</color>"},
        {0, "", ""},
        {8, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const auto status = service::rules::GWStatus(c.step, next);
        EXPECT_EQ(status.one, c.one);
        EXPECT_EQ(status.two, c.two);
    }
    // Gold is shown in whole ten-thousands.
    next.money = 19999;
    EXPECT_EQ(service::rules::GWStatus(2, next).two, "下一阶段 七品\n加成\n攻魔道 + 10\n需求 金币1w");
}

TEST(OfficialRankRules, TheButtonBuysTheStepAboveTheRankHeld) {
    using service::rules::RankMove;
    struct Case {
        std::vector<std::string> owned;
        RankMove::Kind kind;
        int step;
    } cases[] = {
        {{}, RankMove::Buy, 1},
        {{"一次转生"}, RankMove::Buy, 1},
        {{"地主"}, RankMove::Buy, 2},
        {{"七品"}, RankMove::Buy, 4},
        {{"丞相"}, RankMove::Buy, 6},
        {{"皇帝"}, RankMove::Buy, 7},
        {{"皇帝", "龍的传人"}, RankMove::Ultimate, 0},
        {{"龍的传人"}, RankMove::Close, 0},
    };
    for (const Case& c : cases) {
        // front() on an empty list is undefined, so the case without titles gets a name of its
        // own.
        SCOPED_TRACE(c.owned.empty() ? "nothing" : c.owned.front());
        const auto move = service::rules::NextRank([&](const std::string& t) {
            return std::find(c.owned.begin(), c.owned.end(), t) != c.owned.end();
        });
        EXPECT_EQ(move.kind, c.kind);
        EXPECT_EQ(move.step, c.step);
    }
    EXPECT_EQ(service::rules::RankOf("将军"), 4);
    EXPECT_EQ(service::rules::RankOf("一次转生"), 0);
    EXPECT_EQ(service::rules::RankTitle(8), "");
}

TEST(OfficialRankRules, SilverBeforeGoldAndExactAmountsPass) {
    Condition_VO row;
    row.money = 5000000;
    row.Silver = 100;
    struct Case {
        std::int64_t silver, gold;
        const char* refusal;
    } cases[] = {
        {100, 5000000, ""},
        {99, 0, "当前元宝不足"},
        {100, 4999999, "当前金币不足"},
    };
    for (const Case& c : cases) EXPECT_EQ(service::rules::RankRefusal(row, c.silver, c.gold), c.refusal) << c.refusal;
    row.Silver = 0;
    // A row that asks for no silver lets a player with none pass.
    EXPECT_EQ(service::rules::RankRefusal(row, 0, 5000000), "");
}

TEST(ClassChangeRules, NamesSkillsTextsAndRefusals) {
    struct Case {
        int type;
        const char* name;
        const char* numberOne;
        const char* first;
        const char* last;
    } cases[] = {
        {1, "战士", "第一战士", "基本剑术", "烈火剑法"},
        {2, "法师", "第一法师", "魔法盾", "冰咆哮"},
        {3, "道士", "第一道士", "施毒术", "召唤神兽"},
        {0, "", "", "", ""},
        {4, "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(service::rules::ClassName(c.type), c.name);
        EXPECT_EQ(service::rules::NumberOneTitle(c.type), c.numberOne);
        // front() and back() are called for types 0 and 4 as well, so ClassSkills must return at
        // least one entry, an empty string, for an unknown class; an empty list would be undefined
        // here.
        EXPECT_EQ(service::rules::ClassSkills(c.type).front(), c.first);
        EXPECT_EQ(service::rules::ClassSkills(c.type).back(), c.last);
    }
    EXPECT_EQ(service::rules::ZZText(2, 1000000),
              "当前职业 法师\n\n<size=30><color=red>转职收取手续费1000000金币\n同时会失去天下第一称号</color></size>");
    EXPECT_EQ(service::rules::ZZText(5, 1000000), "");

    struct Refusal {
        int current, chosen;
        std::int64_t gold;
        const char* refusal;
    } refusals[] = {
        {1, 1, 0, "职业重复"},
        {1, 3, 999999, "金币不足"},
        {1, 3, 1000000, ""},
        {3, 2, 5000000, ""},
    };
    for (const Refusal& r : refusals) {
        EXPECT_EQ(service::rules::ClassChangeRefusal(r.current, r.chosen, r.gold, 1000000), r.refusal) << r.refusal;
    }
}

TEST(TitleShopRules, OwnedFirstThenTheBalance) {
    struct Case {
        bool owned;
        std::int64_t balance;
        const char* refusal;
    } cases[] = {
        {true, 0, "已拥有称号无需重复开启"},
        {true, 5000, "已拥有称号无需重复开启"},
        {false, 499, "元宝不足"},
        {false, 500, ""},
    };
    // The shortage text is handed in by the caller and comes back only when the title is not owned
    // and the balance is under 500; exactly 500 passes.
    for (const Case& c : cases) EXPECT_EQ(service::rules::PermanentTitleRefusal(c.owned, c.balance, 500, "元宝不足"), c.refusal);
}

}  // namespace
