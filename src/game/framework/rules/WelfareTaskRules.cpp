/*
 * Counts reports of the daily tasks and works out when the counters start over. A task id is
 * turned into an index that selects both its counter and its vitality, so those tables must stay
 * in the same order. Count and Apply change the parsed counters and the record's text together,
 * which keeps the two in agreement. For a date change, DueReset compares the stored day with the
 * current one, and its answer is meant for Apply, which then moves the stored day on.
 */
#include "game/framework/rules/WelfareTaskRules.h"

#include "game/model/FormatError.h"
#include "game/model/ValueText.h"
#include "game/model/WelfareActivityTaskVO.h"
#include "game/model/WelfareActivityTaskVO_Info.h"

namespace framework::rules {

namespace {

// Days since 1970-01-01 of the Monday that starts the date's week (1970-01-01 was a Thursday).
std::int64_t WeekStart(const engine::DateTime& date) {
    const std::int64_t day = date.DayNumber();
    // Day 0 is a Thursday, so adding 3 makes Monday 0: day 0 gives weekday 3, and the week starts
    // on day -3.
    std::int64_t weekday = (day + 3) % 7;  // Monday 0
    // The remainder of a negative number is negative in C++. Day -4, a Sunday, gives -1, which
    // becomes 6 and leads to Monday, day -10.
    if (weekday < 0) weekday += 7;
    return day - weekday;
}

} // namespace

int WelfareTaskRules::IndexOf(int taskid) {
    for (int i = 0; i < kTaskCount; ++i) {
        if (TaskID[static_cast<std::size_t>(i)] == taskid) return i;
    }
    return -1;
}

std::string WelfareTaskRules::ProgressText(const Counters& counters) {
    std::string text;
    for (std::size_t i = 0; i < counters.size(); ++i) {
        if (i) text += ';';
        text += std::to_string(counters[i]);
    }
    return text;
}

WelfareTaskRules::Counters WelfareTaskRules::ParseProgress(std::string_view text) {
    Counters counters{};
    if (text.empty()) return counters;
    // Drops a single trailing separator, so "3;0;" is split as "3;0".
    if (text.back() == ';') text.remove_suffix(1);
    const std::vector<std::string> parts = model::Split(text, ';');
    // Parts beyond the last counter are not parsed at all, so they cannot throw.
    for (std::size_t i = 0; i < parts.size() && i < counters.size(); ++i) {
        counters[i] = model::ParseInt32(parts[i], "TaskProgress part");
    }
    return counters;
}

bool WelfareTaskRules::TaskisComplete(const Counters& counters, const Catalogue& catalogue, int taskid) {
    const int index = IndexOf(taskid);
    const auto it = catalogue.find(taskid);
    if (index < 0 || it == catalogue.end() || !it->second) return false;
    return counters[static_cast<std::size_t>(index)] >= it->second->TaskProgress;
}

// All refusals come before the first write, so they leave the record and the counters as they
// were. The cap is tested first and hides the other outcomes once it is reached. It is a gate, not
// a clamp: at 110, completing task 2012 adds 15 and leaves 125.
WelfareTaskRules::Outcome WelfareTaskRules::Count(WelfareActivityTaskVO& record, Counters& counters,
                                                  const Catalogue& catalogue, int taskid) {
    if (record.Vitality_Day >= kDayVitalityCap) return Outcome::DayCapReached;
    const int index = IndexOf(taskid);
    const auto it = catalogue.find(taskid);
    if (index < 0 || it == catalogue.end() || !it->second) return Outcome::UnknownTask;
    if (TaskisComplete(counters, catalogue, taskid)) return Outcome::AlreadyComplete;
    const auto slot = static_cast<std::size_t>(index);
    ++counters[slot];
    record.TaskProgress = ProgressText(counters);
    // The task was incomplete before the increment, so reaching the target here happens on one
    // report only, and the vitality is added once per reset period.
    if (!TaskisComplete(counters, catalogue, taskid)) return Outcome::Counted;
    record.Vitality_Day += TaskVitalitys[slot];
    record.Vitality_Week += TaskVitalitys[slot];
    return Outcome::Completed;
}

WelfareTaskRules::Reset WelfareTaskRules::DueReset(std::string_view storedDay, const engine::DateTime& now) {
    const auto stored = engine::DateTime::Parse(storedDay);
    // Only a later network day resets: a server clock set back never gives a second day.
    if (!stored || now.DayNumber() <= stored->DayNumber()) return Reset::None;
    // Calendar weeks decide, not elapsed days: Sunday to the following Monday gives Week, while
    // Monday to Saturday of the same week gives Day.
    return WeekStart(*stored) == WeekStart(now) ? Reset::Day : Reset::Week;
}

// A Week reset passes through the first block as well, so it clears everything a Day reset does.
// The counters and their text are cleared together; otherwise the next Count would write the old
// numbers back.
void WelfareTaskRules::Apply(Reset reset, WelfareActivityTaskVO& record, Counters& counters,
                             const engine::DateTime& now) {
    if (reset != Reset::None) {
        counters.fill(0);
        record.TaskProgress = ProgressText(counters);
        record.Vitality_Day = 0;
        record.DayStage = 0;
    }
    if (reset == Reset::Week) {
        record.Vitality_Week = 0;
        record.WeekStage = 0;
    }
    // With None and a readable stamp the old date stays, even if `now` is earlier.
    if (reset != Reset::None || !engine::DateTime::Parse(record.lasttime)) record.lasttime = now.DateText();
}

}  // namespace framework::rules
