#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/DateTime.h"
#include "game/model/OrderedMap.h"

class WelfareActivityTaskVO;
class WelfareActivityTaskVO_Info;

namespace framework::rules {

// The counting of the twelve daily welfare tasks, over the player's record and the task catalogue:
// which report counts, when a task completes, the vitality it adds and the day's cap, the text of
// the counters, and the day and week resets measured on the network date.
class WelfareTaskRules {
public:
    static constexpr int kTaskCount = 12;
    // Tasks 2001 to 2012; a task's position here is its counter index.
    static constexpr std::array<int, kTaskCount> TaskID{2001, 2002, 2003, 2004, 2005, 2006,
                                                        2007, 2008, 2009, 2010, 2011, 2012};
    // Vitality of each task on completion, by index (the last two are not used).
    static constexpr std::array<int, 14> TaskVitalitys{10, 10, 10, 10, 10, 10, 10, 15, 10, 15, 10, 15, 10, 10};
    // From this day vitality on, nothing more counts that day.
    static constexpr int kDayVitalityCap = 120;

    using Counters = std::array<int, kTaskCount>;
    using Catalogue = model::OrderedMap<int, std::shared_ptr<WelfareActivityTaskVO_Info>>;

    // The index of a task id; -1 outside 2001-2012.
    static int IndexOf(int taskid);

    // The counters as the record stores them: decimals joined by ";", no trailing separator.
    static std::string ProgressText(const Counters& counters);
    // Reads a stored text, with or without a trailing ";"; missing parts are 0. A part that is no
    // number throws model::FormatError.
    static Counters ParseProgress(std::string_view text);

    // Whether the task's counter has reached the catalogue's target; false for a task the
    // catalogue does not hold.
    static bool TaskisComplete(const Counters& counters, const Catalogue& catalogue, int taskid);

    enum class Outcome {
        Counted,          // one more step, the task is still under way
        Completed,        // this step completed the task: its vitality was added
        AlreadyComplete,  // nothing changed
        DayCapReached,    // the day's vitality is at the cap: nothing changed
        UnknownTask,      // not one of the twelve, or missing from the catalogue: nothing changed
    };
    // One report of `taskid`: raises its counter unless the day is capped or the task complete,
    // rewrites record.TaskProgress, and adds the task's vitality to the day and the week when
    // this step completes it.
    static Outcome Count(WelfareActivityTaskVO& record, Counters& counters, const Catalogue& catalogue, int taskid);
    // Whether an outcome changed the record (and so must be written).
    static bool Changed(Outcome outcome) { return outcome == Outcome::Counted || outcome == Outcome::Completed; }

    enum class Reset { None, Day, Week };
    // What the change from the stored day ("yyyy-MM-dd" of the values) to the network date asks
    // for: a new week (weeks start on Monday) resets the day and the week, a new day the day only.
    // A stored day that is empty or not a date gives None: its values are kept and stamped.
    static Reset DueReset(std::string_view storedDay, const engine::DateTime& now);
    // Clears the counters, the day vitality and the day stage (and for Week the week vitality and
    // week stage too), rewrites TaskProgress and stamps the record with the date of `now`; a record
    // without a stamp is stamped too.
    static void Apply(Reset reset, WelfareActivityTaskVO& record, Counters& counters, const engine::DateTime& now);
};

}  // namespace framework::rules
