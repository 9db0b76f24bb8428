// Which action counts for which novice-guide task, how a count moves the record, and the step to
// the next task.
#include "game/framework/rules/GreenhandGuideRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/model/GreenhandGuide_TotalTaskVO.h"
#include "game/model/GreenhandGuide_UserVO.h"

namespace {

using Step = framework::rules::GreenhandGuideRules::Step;
using Kill = framework::rules::GreenhandGuideRules::Kill;

// KillStep is handed a task id and one kill, and answers with the step that kill earns. The
// outcome depends on the pair: the same chicken kill is InMemory for 1005 and None for 1003, which
// is a ring task further down.
TEST(GreenhandGuideRules, KillsCountByNameStageAndKind) {
    struct Case {
        int taskid;
        Kill kill;
        Step step;
    };
    // Most rows sit beside a near miss. For 1030 the boss counts at 6 but not at 5; for 1045 the
    // kind must be Zodiac, since Boss gives None with all else equal. The last number separates
    // 1045 (1) from 1050 (2). For 1035 the deer moves from InMemory to Check when the third field
    // goes from 1 to 2.
    const std::vector<Case> cases = {
        {1005, {"鸡", MonsterTypes::Nothing, 1, 0}, Step::InMemory},
        {1005, {"鹿", MonsterTypes::Nothing, 1, 0}, Step::Check},
        {1035, {"鹿", MonsterTypes::Nothing, 1, 0}, Step::InMemory},
        {1035, {"鹿", MonsterTypes::Nothing, 2, 0}, Step::Check},
        {1030, {"半兽统领", MonsterTypes::Boss, 6, 0}, Step::Add},
        {1030, {"半兽统领", MonsterTypes::Boss, 5, 0}, Step::None},
        {1030, {"半兽人", MonsterTypes::Elite, 6, 0}, Step::None},
        {1040, {"骷髅战士", MonsterTypes::Nothing, 3, 0}, Step::Add},
        {1043, {"掷斧骷髅", MonsterTypes::Nothing, 3, 0}, Step::Add},
        {1040, {"僵尸", MonsterTypes::Nothing, 3, 0}, Step::None},
        {1045, {"鼠", MonsterTypes::Zodiac, 88, 1}, Step::Add},
        {1045, {"鼠", MonsterTypes::Boss, 88, 1}, Step::None},
        {1050, {"鼠", MonsterTypes::Zodiac, 88, 2}, Step::Add},
        {1050, {"鼠", MonsterTypes::Zodiac, 88, 1}, Step::None},
        {1052, {"蛇王", MonsterTypes::Boss, 5, 0}, Step::Add},
        {1052, {"蛇王", MonsterTypes::Boss, 6, 0}, Step::None},
        {1003, {"鸡", MonsterTypes::Nothing, 1, 0}, Step::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(framework::rules::GreenhandGuideRules::KillStep(c.taskid, c.kill), c.step) << c.taskid << " " << c.kill.show_name;
    }
}

TEST(GreenhandGuideRules, ItemsSkillsRingsAndPowerCountForTheirTasks) {
    EXPECT_EQ(framework::rules::GreenhandGuideRules::EquipStep(1002, "新手剑"), Step::Add);
    EXPECT_EQ(framework::rules::GreenhandGuideRules::EquipStep(1002, "布衣"), Step::None);
    // These four tasks accept the clothes that 1002 has just refused, so the piece that counts
    // depends on the task.
    for (int taskid : {1007, 1014, 1036, 1041}) EXPECT_EQ(framework::rules::GreenhandGuideRules::EquipStep(taskid, "布衣"), Step::Add);
    EXPECT_EQ(framework::rules::GreenhandGuideRules::ConsumableStep(1010, "小血药"), Step::Add);
    EXPECT_EQ(framework::rules::GreenhandGuideRules::ConsumableStep(1010, "蓝药(小)"), Step::Add);
    EXPECT_EQ(framework::rules::GreenhandGuideRules::ConsumableStep(1010, "书页"), Step::None);
    // The potion that counts for 1010 counts nothing here, because 1016 is advanced by a skill
    // instead, as the next line shows.
    EXPECT_EQ(framework::rules::GreenhandGuideRules::ConsumableStep(1016, "小血药"), Step::None);
    EXPECT_EQ(framework::rules::GreenhandGuideRules::SkillStep(1016), Step::Add);
    EXPECT_EQ(framework::rules::GreenhandGuideRules::ExploitTaskStep(1017), Step::Add);
    EXPECT_EQ(framework::rules::GreenhandGuideRules::AnimalRingsStep(1003), Step::Add);
    EXPECT_EQ(framework::rules::GreenhandGuideRules::AnimalRingsStep(1039), Step::Add);
    EXPECT_EQ(framework::rules::GreenhandGuideRules::AnimalRingsStep(1038), Step::None);
    struct Case {
        int taskid;
        float power;
        Step step;
    };
    // Each threshold includes its own value: 3999 is too little for 1038 and 4000 is enough. Task
    // 1035 has no power target, so even 99999 gives None.
    const std::vector<Case> power = {
        {1038, 3999, Step::None}, {1038, 4000, Step::Add}, {1044, 4599, Step::None}, {1044, 4600, Step::Add},
        {1046, 4800, Step::Add},  {1051, 4999, Step::None}, {1051, 5000, Step::Add}, {1035, 99999, Step::None},
    };
    for (const Case& c : power) EXPECT_EQ(framework::rules::GreenhandGuideRules::PowerStep(c.taskid, c.power), c.step) << c.taskid;
}

// UpdateTaskProgress adds the new count to the saved one, writes the sum into the record and stops
// at the target of 3. Below the target it asks for a send; at the target it reports complete
// instead, so the two flags are never both set in these rows.
TEST(GreenhandGuideRules, ACountIsSavedBelowTheTargetAndTheTargetIsKeptOnceReached) {
    GreenhandGuide_TotalTaskVO task;
    task.progress = 3;
    struct Case {
        int saved;
        int progress;
        bool commit;
        bool complete;
        bool send;
        int after;
    };
    // With commit false, 1+1=2 is stored and sent, 2+1=3 completes, and 3+1 stays at 3 instead of
    // growing to 4. With commit true, 0+2=2 falls short and leaves the record at 0, while 1+2=3
    // completes and stores 3.
    const std::vector<Case> cases = {
        {0, 1, false, false, true, 1},
        {1, 1, false, false, true, 2},
        {2, 1, false, true, false, 3},
        {0, 2, true, false, false, 0},  // compared only: nothing stored
        {1, 2, true, true, false, 3},   // in memory plus saved reaches the target
        {3, 1, false, true, false, 3},
    };
    for (const Case& c : cases) {
        // The call changes the record it is given, so each row starts from a new one.
        GreenhandGuide_UserVO user;
        user.progress = c.saved;
        const auto result = framework::rules::GreenhandGuideRules::UpdateTaskProgress(user, task, c.progress, c.commit);
        EXPECT_EQ(result.complete, c.complete) << c.saved << "+" << c.progress;
        EXPECT_EQ(result.send, c.send) << c.saved << "+" << c.progress;
        // The saved value is checked just for rows that send; for the others the record itself,
        // compared below, is what counts.
        if (c.send) {
            EXPECT_EQ(result.saved, c.after);
        }
        EXPECT_EQ(user.progress, c.after) << c.saved << "+" << c.progress;
    }
}

TEST(GreenhandGuideRules, AClaimMovesToTheTaskOfTheNextOrder) {
    framework::rules::GreenhandGuideRules::Catalogue catalogue;
    // The catalogue is keyed by task id while the order lives inside the task, so finding a task
    // by order cannot be a plain key lookup.
    auto add = [&](int taskid, int order) {
        auto task = std::make_shared<GreenhandGuide_TotalTaskVO>();
        task->taskid = taskid;
        task->taskorder = order;
        catalogue[taskid] = task;
    };
    // The ids do not rise with the order: 1035 comes first and 1005 second. Stepping to the next
    // higher id would therefore go to 1040 and fail this test.
    add(1035, 0);
    add(1005, 1);
    add(1040, 2);
    EXPECT_EQ(framework::rules::GreenhandGuideRules::FindTaskIdByOrder(catalogue, 1), 1005);
    EXPECT_EQ(framework::rules::GreenhandGuideRules::FindTaskIdByOrder(catalogue, 7), -1);

    GreenhandGuide_UserVO user;
    user.taskid = 1035;
    user.progress = 10;
    framework::rules::GreenhandGuideRules::Advance(user, catalogue);
    EXPECT_EQ(user.taskid, 1005);
    EXPECT_EQ(user.taskorder, 1);
    // The old count of 10 must not carry over, or the next task would start partly done.
    EXPECT_EQ(user.progress, 0);
    EXPECT_FALSE(framework::rules::GreenhandGuideRules::Finished(user, catalogue));
    // The first of these two calls reaches 1040 at order 2. The second finds nothing at order 3,
    // so the task id becomes -1, the same value FindTaskIdByOrder gives for a missing order, and
    // Finished turns true.
    framework::rules::GreenhandGuideRules::Advance(user, catalogue);
    framework::rules::GreenhandGuideRules::Advance(user, catalogue);
    EXPECT_EQ(user.taskid, -1);  // no task of that order
    EXPECT_TRUE(framework::rules::GreenhandGuideRules::Finished(user, catalogue));
}

TEST(GreenhandGuideRules, TheAwardTextListsEveryAwardAndATaskWithoutAwardsHasNone) {
    GreenhandGuide_TotalTaskVO task;
    // The three lists run in parallel: entry i of each gives the type, name and amount of one
    // award, and AwardText joins name and amount into one line.
    task.AwardType = {"货币", "货币", "经验"};
    task.Award = {"金币", "银两", "经验"};
    task.AwardNumber = {2000, 5, 300};
    EXPECT_TRUE(framework::rules::GreenhandGuideRules::HasAwards(task));
    // A currency other than gold grants nothing but is listed all the same.
    EXPECT_EQ(framework::rules::GreenhandGuideRules::AwardText(task), "获得：\n金币*2000\n银两*5\n经验*300\n");
    // Award and AwardNumber still hold their three entries here, so the "null" type alone is
    // enough to mean no awards.
    task.AwardType = {"null"};
    EXPECT_FALSE(framework::rules::GreenhandGuideRules::HasAwards(task));
    EXPECT_EQ(framework::rules::GreenhandGuideRules::AwardText(task), "");
    EXPECT_EQ(framework::rules::GreenhandGuideRules::GemName(1), "白晶");
    EXPECT_EQ(framework::rules::GreenhandGuideRules::GemName(8), "粉晶");
    // A number without a gem, or below a class without a book, gives an empty text and no
    // exception.
    EXPECT_EQ(framework::rules::GreenhandGuideRules::GemName(9), "");
    EXPECT_EQ(framework::rules::GreenhandGuideRules::ClassSkillBook(2), "雷电术");
    EXPECT_EQ(framework::rules::GreenhandGuideRules::ClassSkillBook(4), "");
}

} // namespace
