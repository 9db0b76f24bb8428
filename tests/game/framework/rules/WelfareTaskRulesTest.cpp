// The welfare counting: targets, vitality per task, the day cap, repeats, the counter text and the
// day and week resets on the network date.
#include "game/framework/rules/WelfareTaskRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/model/FormatError.h"
#include "game/model/WelfareActivityTaskVO.h"
#include "game/model/WelfareActivityTaskVO_Info.h"

namespace {

using Outcome = framework::rules::WelfareTaskRules::Outcome;
using Reset = framework::rules::WelfareTaskRules::Reset;

// The catalogue of the base content: target count and vitality per task.
framework::rules::WelfareTaskRules::Catalogue Catalogue() {
    // The position gives the task id: targets[i] belongs to 2001 + i, so the 100 at index 9 is the
    // target of task 2010. Moving an entry would give its target to another task.
    const int targets[12] = {1, 5, 1, 3, 1, 5, 10, 1, 3, 100, 1, 1};
    framework::rules::WelfareTaskRules::Catalogue catalogue;
    for (int i = 0; i < 12; ++i) {
        auto info = std::make_shared<WelfareActivityTaskVO_Info>();
        info->Taskid = 2001 + i;
        info->TaskProgress = targets[i];
        catalogue[info->Taskid] = info;
    }
    return catalogue;
}

// Count raises one counter per call, and the call that reaches the target adds the vitality to
// both the day and the week. The counters and the record's text are passed in together, and Count
// keeps both current.
TEST(WelfareTaskRules, EachTaskCompletesAtItsTargetAndAddsItsVitalityOnce) {
    struct Case {
        int taskid;
        int target;
        int vitality;
    };
    // The vitality values add up to 135, more than the day cap of 120, so a single record could
    // not complete the whole list in one day.
    const std::vector<Case> cases = {
        {2001, 1, 10}, {2002, 5, 10}, {2003, 1, 10}, {2004, 3, 10}, {2005, 1, 10},  {2006, 5, 10},
        {2007, 10, 10}, {2008, 1, 15}, {2009, 3, 10}, {2010, 100, 15}, {2011, 1, 10}, {2012, 1, 15},
    };
    const auto catalogue = Catalogue();
    for (const Case& c : cases) {
        // Each task needs its own record. With a shared one the first eleven tasks would bring the
        // day to 120, and 2012 would answer DayCapReached instead of Completed.
        WelfareActivityTaskVO record;
        framework::rules::WelfareTaskRules::Counters counters{};
        // This makes target - 1 calls, 99 for task 2010. A task with a target of 1 skips the loop,
        // and its first call already completes it.
        for (int step = 1; step < c.target; ++step) {
            EXPECT_EQ(framework::rules::WelfareTaskRules::Count(record, counters, catalogue, c.taskid), Outcome::Counted) << c.taskid;
        }
        // Partial progress earns nothing; the vitality comes in one piece with the completing
        // call.
        EXPECT_EQ(record.Vitality_Day, 0) << c.taskid;
        EXPECT_EQ(framework::rules::WelfareTaskRules::Count(record, counters, catalogue, c.taskid), Outcome::Completed) << c.taskid;
        EXPECT_EQ(record.Vitality_Day, c.vitality) << c.taskid;
        EXPECT_EQ(record.Vitality_Week, c.vitality) << c.taskid;
        // A repeat of a complete task counts nothing.
        const std::string text = record.TaskProgress;
        EXPECT_EQ(framework::rules::WelfareTaskRules::Count(record, counters, catalogue, c.taskid), Outcome::AlreadyComplete) << c.taskid;
        EXPECT_FALSE(framework::rules::WelfareTaskRules::Changed(Outcome::AlreadyComplete));
        EXPECT_EQ(record.Vitality_Day, c.vitality) << c.taskid;
        EXPECT_EQ(record.TaskProgress, text) << c.taskid;
        // The counter rests at the target: the repeat has not pushed it to target + 1.
        EXPECT_EQ(counters[static_cast<std::size_t>(framework::rules::WelfareTaskRules::IndexOf(c.taskid))], c.target) << c.taskid;
    }
}

// The cap is compared with the vitality held before the call, not with the sum after it. Task 2008
// has a target of 1 and is worth 15, so one call is enough to show either outcome: 110 becomes 125
// and 119 becomes 134, but 120 stays.
TEST(WelfareTaskRules, TheDayCapStopsCountingButTheCompletionThatCrossesItStands) {
    const auto catalogue = Catalogue();
    struct Case {
        int dayVitality;
        Outcome outcome;
        int after;
    };
    const std::vector<Case> cases = {
        {110, Outcome::Completed, 125},    // 119 and below still count, and may pass 120
        {119, Outcome::Completed, 134},
        {120, Outcome::DayCapReached, 120},
        {150, Outcome::DayCapReached, 150},
    };
    for (const Case& c : cases) {
        WelfareActivityTaskVO record;
        record.Vitality_Day = c.dayVitality;
        record.TaskProgress = "0;0;0;0;0;0;0;0;0;0;0;0";
        framework::rules::WelfareTaskRules::Counters counters{};
        EXPECT_EQ(framework::rules::WelfareTaskRules::Count(record, counters, catalogue, 2008), c.outcome) << c.dayVitality;
        EXPECT_EQ(record.Vitality_Day, c.after) << c.dayVitality;
        // Only a refused call must leave the text alone; a completion changes the counter of its
        // task.
        if (c.outcome == Outcome::DayCapReached) {
            EXPECT_EQ(record.TaskProgress, "0;0;0;0;0;0;0;0;0;0;0;0");
        }
    }
}

TEST(WelfareTaskRules, UnknownTasksCountNothing) {
    auto catalogue = Catalogue();
    WelfareActivityTaskVO record;
    framework::rules::WelfareTaskRules::Counters counters{};
    // 2000 and 2013 lie directly outside the known ids 2001 to 2012.
    for (int taskid : {2000, 2013, 1015, 0}) {
        EXPECT_EQ(framework::rules::WelfareTaskRules::Count(record, counters, catalogue, taskid), Outcome::UnknownTask) << taskid;
    }
    // A task the catalogue lost is never complete and counts nothing.
    framework::rules::WelfareTaskRules::Catalogue partial;
    partial[2002] = catalogue.at(2002);
    // 2010 is a valid id, but this catalogue holds only 2002, so there is no target to count
    // towards.
    EXPECT_EQ(framework::rules::WelfareTaskRules::Count(record, counters, partial, 2010), Outcome::UnknownTask);
    EXPECT_FALSE(framework::rules::WelfareTaskRules::TaskisComplete(counters, partial, 2010));
    // All the calls above shared these counters, so one comparison at the end shows that none of
    // them moved a slot.
    EXPECT_EQ(counters, framework::rules::WelfareTaskRules::Counters{});
}

TEST(WelfareTaskRules, TheCounterTextIsWrittenWithoutATrailingSeparatorAndReadEitherWay) {
    // Twelve different values make a swapped or shifted slot visible.
    framework::rules::WelfareTaskRules::Counters counters{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_EQ(framework::rules::WelfareTaskRules::ProgressText(counters), "1;2;3;4;5;6;7;8;9;10;11;12");
    EXPECT_EQ(framework::rules::WelfareTaskRules::ParseProgress("1;2;3;4;5;6;7;8;9;10;11;12"), counters);
    // The closing separator does not produce a thirteenth counter or a format error.
    EXPECT_EQ(framework::rules::WelfareTaskRules::ParseProgress("1;2;3;4;5;6;7;8;9;10;11;12;"), counters);
    EXPECT_EQ(framework::rules::WelfareTaskRules::ParseProgress("0;0;0;0;0;0;0;0;0;0;0;0"), framework::rules::WelfareTaskRules::Counters{});
    EXPECT_EQ(framework::rules::WelfareTaskRules::ParseProgress(""), framework::rules::WelfareTaskRules::Counters{});
    // A shorter text (an older list) leaves the missing counters at 0.
    EXPECT_EQ(framework::rules::WelfareTaskRules::ParseProgress("4;5"), (framework::rules::WelfareTaskRules::Counters{4, 5}));
    // Missing counters are tolerated, but a piece that is not a number throws instead of being
    // read as 0.
    EXPECT_THROW(framework::rules::WelfareTaskRules::ParseProgress("1;x;3"), model::FormatError);
}

TEST(WelfareTaskRules, ANewDayOrWeekOfTheNetworkDateResetsItsValues) {
    // 2030-01-07 is a Monday.
    struct Case {
        const char* stored;
        engine::DateTime now;
        Reset reset;
    };
    // Calendar dates decide, not elapsed time: one second past midnight is a new day. Six days
    // from Monday to Sunday give only Day, while one day from Sunday to Monday gives Week. An
    // empty or unreadable stored date gives None.
    const std::vector<Case> cases = {
        {"2030-01-08", {2030, 1, 8, 23, 59, 59}, Reset::None},
        {"2030-01-08", {2030, 1, 9, 0, 0, 0}, Reset::Day},
        {"2030-01-07", {2030, 1, 13, 23, 0, 0}, Reset::Day},  // Monday to Sunday: the same week
        {"2030-01-13", {2030, 1, 14, 0, 0, 1}, Reset::Week},  // Sunday to Monday
        {"2030-01-08", {2030, 1, 16, 9, 0, 0}, Reset::Week},
        {"2030-01-09", {2030, 1, 8, 9, 0, 0}, Reset::None},   // a server clock set back resets nothing
        {"", {2030, 1, 8, 9, 0, 0}, Reset::None},
        {"not a date", {2030, 1, 8, 9, 0, 0}, Reset::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(framework::rules::WelfareTaskRules::DueReset(c.stored, c.now), c.reset) << c.stored << " -> " << c.now.ToString();
    }
}

// Apply works on the record and the parsed counters together, so both must describe the same state
// before the call and still agree after it.
TEST(WelfareTaskRules, AResetClearsTheDayOrTheWeekAndStampsTheNewDate) {
    auto filled = [] {
        WelfareActivityTaskVO record;
        record.Vitality_Day = 120;
        record.Vitality_Week = 300;
        record.DayStage = 3;
        record.WeekStage = 2;
        record.TaskProgress = "1;5;1;3;1;5;10;1;3;100;1;1";
        record.lasttime = "2030-01-08";
        return record;
    };
    const engine::DateTime tomorrow{2030, 1, 9, 8, 0, 0};
    struct Case {
        Reset reset;
        int day, week, dayStage, weekStage;
        const char* progress;
        const char* stamp;
    };
    // A day reset keeps the week's vitality and stage, while a week reset clears the day's values
    // as well. None leaves even the date alone, although the clock passed in is already a day
    // ahead.
    const std::vector<Case> cases = {
        {Reset::None, 120, 300, 3, 2, "1;5;1;3;1;5;10;1;3;100;1;1", "2030-01-08"},
        {Reset::Day, 0, 300, 0, 2, "0;0;0;0;0;0;0;0;0;0;0;0", "2030-01-09"},
        {Reset::Week, 0, 0, 0, 0, "0;0;0;0;0;0;0;0;0;0;0;0", "2030-01-09"},
    };
    for (const Case& c : cases) {
        WelfareActivityTaskVO record = filled();
        auto counters = framework::rules::WelfareTaskRules::ParseProgress(record.TaskProgress);
        framework::rules::WelfareTaskRules::Apply(c.reset, record, counters, tomorrow);
        EXPECT_EQ(record.Vitality_Day, c.day);
        EXPECT_EQ(record.Vitality_Week, c.week);
        EXPECT_EQ(record.DayStage, c.dayStage);
        EXPECT_EQ(record.WeekStage, c.weekStage);
        EXPECT_EQ(record.TaskProgress, c.progress);
        // Counters left at their old values would be written back by a later count and undo the
        // reset.
        EXPECT_EQ(framework::rules::WelfareTaskRules::ProgressText(counters), c.progress);
        EXPECT_EQ(record.lasttime, c.stamp);
    }
    // A record without a day keeps its values and takes the network date.
    WelfareActivityTaskVO old = filled();
    // An empty date yields Reset::None, yet unlike the None row above the date is filled in.
    // Without that stamp DueReset would keep answering None and the record would never reset.
    old.lasttime.clear();
    auto counters = framework::rules::WelfareTaskRules::ParseProgress(old.TaskProgress);
    framework::rules::WelfareTaskRules::Apply(framework::rules::WelfareTaskRules::DueReset(old.lasttime, tomorrow), old, counters, tomorrow);
    EXPECT_EQ(old.Vitality_Day, 120);
    EXPECT_EQ(old.lasttime, "2030-01-09");
}

} // namespace
