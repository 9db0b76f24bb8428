// Row mappers of the shop, exploit, welfare and novice-guide tables.
#include "game/model/ReadDb.h"

#include <string>
#include <vector>

#include "db/DbReader.h"
#include "game/model/FestivalActivity_VO.h"
#include "game/model/FormatError.h"
#include "game/model/GreenhandGuideTaskType.h"
#include "game/model/GreenhandGuide_TotalTaskVO.h"
#include "game/model/GreenhandGuide_UserVO.h"
#include "game/model/MilitaryExploitsExtractVO.h"
#include "game/model/MilitaryExploitsStoreVO.h"
#include "game/model/MilitaryExploitsVO.h"
#include "game/model/OnlinStoreVO.h"
#include "game/model/SevenDaySignVO.h"
#include "game/model/ThreeDayLuxuryGIftVO.h"
#include "game/model/UserExtractVO.h"
#include "game/model/ValueText.h"
#include "game/model/WelfareActivityTaskVO.h"
#include "game/model/WelfareActivityTaskVO_Info.h"
#include "game/model/store_state_vo.h"
#include "game/model/usermilitaryexploitstaskVO.h"
#include "game/model/vip_store_vo.h"

namespace {

// Turns rows of the shop, exploit, welfare and guide tables into records that the caller owns.
// Many mappers copy columns one to one, but some derive more: the festival mapper runs two texts
// through `analysis`, the extract mapper picks one of two row layouts by a flag, and the guide
// mapper splits reward lists and turns a kind text into an enum value through the function below.
// That function throws model::FormatError for a text it doesn't know. An exception in the middle
// of a mapper leaves the record partly filled, so the caller shouldn't use it afterwards.
GreenhandGuideTaskType ParseTaskType(const std::string& name) {
    // Static, so the table is built once and shared by all calls. Each text is spelled like its
    // enumerator, and a new task kind needs an entry here before rows may use it.
    static const std::pair<const char*, GreenhandGuideTaskType> kNames[] = {
        {"收集任务", GreenhandGuideTaskType::收集任务}, {"击杀怪物", GreenhandGuideTaskType::击杀怪物},
        {"等级提升", GreenhandGuideTaskType::等级提升}, {"购买道具", GreenhandGuideTaskType::购买道具},
        {"装备道具", GreenhandGuideTaskType::装备道具}, {"NPC交互", GreenhandGuideTaskType::NPC交互},
    };
    for (const auto& [text, value] : kNames) {
        // Compares the full text byte for byte, so an added blank or another character encoding
        // doesn't match. No text occurs twice, so the order of the entries doesn't affect the
        // result.
        if (name == text) return value;
    }
    // There is no default kind: an unmatched text stops the mapping, and the message quotes the
    // text so the row can be found.
    throw model::FormatError("guide task kind \"" + name + "\" is not a known kind");
}

} // namespace

FestivalActivity_VO& ReadDb::Read(const db::DbReader& reader, FestivalActivity_VO& record) {
    record.resultvalue = reader.GetString("resultvalue");
    // Parses the text stored just above, so the raw and the parsed form in the record come from
    // the same row. `need` and `needs` below follow the same pattern, and the order inside each
    // pair matters.
    record.results = analysis(record.resultvalue);
    record.resulttype = reader.GetInt32("resulttype");
    record.need = reader.GetString("need");
    record.needs = analysis(record.need);
    return record;
}

// The flag has to match the query. True expects the columns `name`, `type`, `needLv` and `dec`;
// false expects the owner, id, level and experience columns. The fields of the branch not taken
// keep their old values, and only `name` is set by both.
UserExtractVO& ReadDb::Read(const db::DbReader& reader, UserExtractVO& record, bool basevalue) {
    if (basevalue) {
        record.name = reader.GetString("name");
        record.type = reader.GetInt32("type");
        record.needLv = reader.GetInt32("needLv");
        record.dec = reader.GetString("dec");
    } else {
        record.herouid = reader.GetString("herouid");
        record.uid = reader.GetString("uid");
        // The same field as in the other branch, read from a differently named column.
        record.name = reader.GetString("extractname");
        record.lv = reader.GetInt32("extractlv");
        record.exp = reader.GetInt32("extractExp");
    }
    return record;
}

MilitaryExploitsStoreVO& ReadDb::Read(const db::DbReader& reader, MilitaryExploitsStoreVO& record) {
    record.storetype = reader.GetInt32("storetype");
    record.storeGoods = reader.GetInt32("storeGoods");
    record.storename = reader.GetString("storename");
    record.storePrice = reader.GetInt32("storePrice");
    record.storeneedLv = reader.GetInt32("storeneedLv");
    return record;
}

MilitaryExploitsVO& ReadDb::Read(const db::DbReader& reader, MilitaryExploitsVO& record) {
    record.uid = reader.GetString("uid");
    record.lv = reader.GetInt32("lv");
    record.task_need = reader.GetString("task_need");
    record.taskMaxNumber = reader.GetInt32("taskMaxNumber");
    record.taskNumber = reader.GetInt32("taskNumber");
    record.taskTime = reader.GetString("taskTime");
    return record;
}

MilitaryExploitsExtractVO& ReadDb::Read(const db::DbReader& reader, MilitaryExploitsExtractVO& record) {
    record.probability = reader.GetInt32("probability");
    record.type = reader.GetInt32("type");
    record.name = reader.GetString("name");
    record.number = reader.GetInt32("number");
    return record;
}

usermilitaryexploitstaskVO& ReadDb::Read(const db::DbReader& reader, usermilitaryexploitstaskVO& record) {
    // The row's `id` is stored as `index`.
    record.index = reader.GetInt32("id");
    record.TaskLv = reader.GetInt32("TaskLv");
    record.target = reader.GetString("target");
    record.rewardexp = reader.GetInt32("rewardexp");
    record.rewardnumber = reader.GetInt32("rewardnumber");
    record.rewardgoods = reader.GetString("rewardgoods");
    record.stateuid = reader.GetString("stateuid");
    record.complete = reader.GetInt32("complete");
    return record;
}

OnlinStoreVO& ReadDb::Read(const db::DbReader& reader, OnlinStoreVO& record) {
    record.id = reader.GetInt32("id");
    record.uid = reader.GetString("uid");
    record.name = reader.GetString("name");
    record.type = reader.GetInt32("type");
    record.number = reader.GetInt32("number");
    record.Price = reader.GetInt32("Price");
    record.purchaser = reader.GetString("purchaser");
    record.Seller = reader.GetString("Seller");
    record.sale = reader.GetInt32("sale");
    return record;
}

SevenDaySignVO& ReadDb::Read(const db::DbReader& reader, SevenDaySignVO& record) {
    record.useruid = reader.GetString("useruid");
    record.progress = reader.GetInt32("progress");
    // Uses `GetValueText`, while the welfare mapper reads its own `lasttime` with `GetString`; the
    // choice of getter belongs to each table.
    record.lastTime = reader.GetValueText("lasttime");
    return record;
}

WelfareActivityTaskVO& ReadDb::Read(const db::DbReader& reader, WelfareActivityTaskVO& record) {
    record.useruid = reader.GetString("useruid");
    record.Vitality_Day = reader.GetInt32("Vitality_Day");
    record.Vitality_Week = reader.GetInt32("Vitality_Week");
    record.DayStage = reader.GetInt32("DayStage");
    record.WeekStage = reader.GetInt32("WeekStage");
    // A text in this record, but a number in the WelfareActivityTaskVO_Info mapper, although both
    // columns have the same name.
    record.TaskProgress = reader.GetString("TaskProgress");
    record.lasttime = reader.GetString("lasttime");
    return record;
}

WelfareActivityTaskVO_Info& ReadDb::Read(const db::DbReader& reader, WelfareActivityTaskVO_Info& record) {
    record.Taskid = reader.GetInt32("Taskid");
    record.TaskProgress = reader.GetInt32("TaskProgress");
    record.Vitality = reader.GetInt32("Vitality");
    return record;
}

ThreeDayLuxuryGIftVO& ReadDb::Read(const db::DbReader& reader, ThreeDayLuxuryGIftVO& record) {
    record.Stage = reader.GetInt32("Stage");
    record.LastTime = reader.GetString("LastTime");
    return record;
}

// Goods of the VIP store are always of class 3.
vip_store_vo& ReadDb::Read(const db::DbReader& reader, vip_store_vo& record) {
    record.store_name = reader.GetString("store_name");
    record.store_price = reader.GetInt32("store_price");
    record.store_unit = reader.GetInt32("store_unit");
    record.store_maxnumber = reader.GetInt32("store_maxnumber");
    record.store_type = reader.GetInt32("store_type");
    // Set by the code and not read from the row, so a reused record gets the right class too.
    record.StdMode = 3;
    return record;
}

store_state_vo& ReadDb::Read(const db::DbReader& reader, store_state_vo& record) {
    record.store_value = reader.GetString("store_value");
    record.store_crt_state = reader.GetString("store_crt_state");
    return record;
}

GreenhandGuide_UserVO& ReadDb::Read(const db::DbReader& reader, GreenhandGuide_UserVO& record) {
    record.useruid = reader.GetString("useruid");
    record.taskid = reader.GetInt32("taskid");
    record.progress = reader.GetInt32("progress");
    record.taskorder = reader.GetInt32("taskorder");
    return record;
}

// The three award lists are ";"-joined with empty parts kept, so one row has one entry per reward
// in each; the counts are parsed after the description of the task is taken.
GreenhandGuide_TotalTaskVO& ReadDb::Read(const db::DbReader& reader, GreenhandGuide_TotalTaskVO& record) {
    record.id = reader.GetInt32("id");
    record.TaskDesc = reader.GetString("TaskDesc");
    // Can throw when `id` and `TaskDesc` are already set but the award lists are not yet.
    record.tasktype = ParseTaskType(reader.GetString("tasktype"));
    // Entries at the same position belong together. `Award` "x;y", `AwardNumber` "5;2" and
    // `AwardType` "1;3" describe x with number 5 and type 1, then y with number 2 and type 3. The
    // lengths aren't compared here, so the row has to supply equally long lists.
    record.Award = model::Split(reader.GetString("Award"), ';');
    const std::vector<std::string> awardNumbers = model::Split(reader.GetString("AwardNumber"), ';');
    record.taskorder = reader.GetInt32("taskorder");
    record.taskid = reader.GetInt32("taskid");
    // A copy of the description read above, not a column of its own, so it has to come after
    // `TaskDesc` is set.
    record.task_dec_type = record.TaskDesc;
    record.task_dec_value = reader.GetString("task_dec_value");
    std::vector<int> numbers;
    numbers.reserve(awardNumbers.size());
    // The numbers are collected in a local vector, so if a part fails to parse by throwing,
    // `record.AwardNumber` still has its old content. The second argument is a label that names
    // the source of the part.
    for (const std::string& part : awardNumbers) numbers.push_back(model::ParseInt32(part, "AwardNumber part"));
    // Hands the buffer over without copying; `numbers` must not be read after this.
    record.AwardNumber = std::move(numbers);
    record.AwardType = model::Split(reader.GetString("AwardType"), ';');
    record.progress = reader.GetInt32("progress");
    return record;
}
