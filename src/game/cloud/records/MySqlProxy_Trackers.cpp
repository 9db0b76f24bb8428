// The rows of the progress trackers and the advertisement reward: the novice-guide catalogue and
// the player's guide record (`totalgreentaskbase`, `user_greentasknew`), the welfare-task
// catalogue and the player's welfare record (`welfareactivity_tasklist`, `welfareactivitytask`),
// and the advertisement counters (`advertising`). A player's missing row is made on its first read.
#include "engine/Log.h"
#include "game/cloud/records/MySqlProxy.h"
#include "game/cloud/core/Statements.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/cloud/core/RowReads.h"
#include "game/framework/rules/GreenhandGuideRules.h"
#include "game/model/Advertising_VO.h"
#include "game/model/GreenhandGuide_TotalTaskVO.h"
#include "game/model/GreenhandGuide_UserVO.h"
#include "game/model/ReadDb.h"
#include "game/model/SevenDaySignVO.h"
#include "game/model/SumSave.h"
#include "game/model/ThreeDayLuxuryGIftVO.h"
#include "game/model/ValueText.h"
#include "game/model/WelfareActivityTaskVO.h"
#include "game/model/WelfareActivityTaskVO_Info.h"

using Common::SumSave;

// Refills the task catalogue from the table. `emplace` starts an empty map, so a task deleted from
// the table is gone from memory too, and of two rows with one `taskid` the later in `taskorder`
// stays. If the connection does not open, the catalogue in memory is left as it was.
void MySqlProxy::Guide_TotalTask() {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->SelectOrderASC("totalgreentaskbase", "taskorder");
    auto& tasks = SumSave::GreenhandGuide_TotalTasks.emplace();
    while (mysqlReader->Read()) {
        auto task = std::make_shared<GreenhandGuide_TotalTaskVO>();
        // Only a row that `TakeRow` accepts enters the map; a refused one is passed over and the
        // loop goes on with the next.
        if (cloud::TakeRow("totalgreentaskbase", [&] { ReadDb::Read(*mysqlReader, *task); })) tasks[task->taskid] = task;
    }
    CloseMySqlDB();
}

// Publishes the player's guide record, taken from the row or made here together with its row.
// `Guide_TotalTask` has to run before it, because a new player's first task id is looked up in the
// catalogue.
void MySqlProxy::Guide_CurTaskProgress() {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->Select("user_greentasknew", "useruid", Uid());
    std::shared_ptr<GreenhandGuide_UserVO> user;
    if (auto row = cloud::ReadLastRecord<GreenhandGuide_UserVO>("user_greentasknew", *mysqlReader)) user = row;
    if (!user) {
        // A new player starts at the first task: its id goes into the row with the order, so that
        // the record's task always matches its order.
        user = std::make_shared<GreenhandGuide_UserVO>();
        user->useruid = Uid();
        user->taskorder = 0;
        // Without a catalogue the id is -1, and that value goes into the new row as well as into
        // memory.
        user->taskid = SumSave::GreenhandGuide_TotalTasks
                           ? framework::rules::GreenhandGuideRules::FindTaskIdByOrder(*SumSave::GreenhandGuide_TotalTasks, 0)
                           : -1;
        user->progress = 0;
        // The insert names no columns, so the values must stand in the order of the table's
        // columns: here the task id, the progress, then the order.
        mysqlReader = MysqlDb->InsertInto("user_greentasknew",
                                          model::ValueList("0", Uid(), user->taskid, user->progress, user->taskorder));
    }
    SumSave::GreenhandGuide_User = user;
    CloseMySqlDB();
}

// Works on a copy: `Advance` changes `next`, the row takes its values, and only then are they
// copied into the shared record. If the connection does not open, the record still stands at the
// old task.
void MySqlProxy::Guide_ComplateTask() {
    const auto& user = SumSave::GreenhandGuide_User;
    if (!user || !SumSave::GreenhandGuide_TotalTasks) {
        engine::Log::Warning("完成当前新手引导任务 without the guide records: nothing is stored");
        return;
    }
    // The record moves to the next task only once the row has: a claim whose write fails stays
    // to be claimed, and its awards are not granted twice.
    GreenhandGuide_UserVO next = *user;
    framework::rules::GreenhandGuideRules::Advance(next, *SumSave::GreenhandGuide_TotalTasks);
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->UpdateInto("user_greentasknew", {"taskid", "progress", "taskorder"},
                                      model::ValueList(next.taskid, next.progress, next.taskorder), "useruid", Uid());
    CloseMySqlDB();
    // The fields are set in the existing object instead of replacing the pointer, so other holders
    // of this record see the new task.
    user->taskid = next.taskid;
    user->progress = next.progress;
    user->taskorder = next.taskorder;
}

// Writes the record as it stands in memory. The caller changes the progress there first, since
// nothing is computed here.
void MySqlProxy::Guide_UpdateTaskProgress(int) {
    const auto& user = SumSave::GreenhandGuide_User;
    if (!user) {
        engine::Log::Warning("更新任务进度 without a guide record: nothing is stored");
        return;
    }
    if (!OpenMySqlDB()) return;
    // The column names and the values come from two methods of the record and are paired by
    // position, so a column added to one needs its value at the same place in the other.
    mysqlReader =
        MysqlDb->UpdateInto("user_greentasknew", user->GetUpdateCharacter(), user->SetMySqlUptadeString(), "useruid", Uid());
    CloseMySqlDB();
}

// Refills the welfare catalogue in the same way as `Guide_TotalTask`, keyed by `Taskid`, but in
// whatever order the table returns its rows. With a repeated id the last row read stays.
void MySqlProxy::WelfareActivityTaskInfo_Read() {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->ReadFullTable("welfareactivity_tasklist");
    auto& infos = SumSave::welfareActivityTaskInfos.emplace();
    while (mysqlReader->Read()) {
        auto info = std::make_shared<WelfareActivityTaskVO_Info>();
        if (cloud::TakeRow("welfareactivity_tasklist", [&] { ReadDb::Read(*mysqlReader, *info); })) infos[info->Taskid] = info;
    }
    CloseMySqlDB();
}

void MySqlProxy::WelfareActivityTask_Read() {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->Select("welfareactivitytask", "useruid", Uid());
    std::shared_ptr<WelfareActivityTaskVO> record;
    if (auto row = cloud::ReadLastRecord<WelfareActivityTaskVO>("welfareactivitytask", *mysqlReader)) record = row;
    if (!record) {
        record = std::make_shared<WelfareActivityTaskVO>();
        record->useruid = Uid();
        // Twelve counters joined by semicolons, all at zero. A change in the number of counters
        // has to be made here too, or new players start with a text of the old length.
        record->TaskProgress = "0;0;0;0;0;0;0;0;0;0;0;0";
        // The day is filled in only while `OpenDateTime` is set; otherwise `lasttime` keeps the
        // default of a new record.
        if (SumSave::OpenDateTime) record->lasttime = SumSave::nowTime.DateText();
        // The fields are set before `defaultValue` is called, so whatever it takes from the record
        // is already there.
        mysqlReader = MysqlDb->InsertInto("welfareactivitytask", record->defaultValue());
    }
    SumSave::WelfareActivityTask_User = record;
    CloseMySqlDB();
}

void MySqlProxy::WelfareActivityTask_Update() {
    const auto& record = SumSave::WelfareActivityTask_User;
    if (!record) {
        engine::Log::Warning("更新福利活动任务的数据 without a welfare record: nothing is stored");
        return;
    }
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->UpdateInto("welfareactivitytask", record->UpdateKey(), record->UpdateValue(), "useruid", Uid());
    CloseMySqlDB();
}

// Stores the counters held in memory as a new row, or those of a default record if there are none.
// It does not look for an existing row, whereas `ReadAdvertising` inserts only after finding none.
void MySqlProxy::advertising_InitData() {
    if (!OpenMySqlDB()) return;
    if (!SumSave::advertising) SumSave::advertising = std::make_shared<Advertising_VO>();
    mysqlReader = MysqlDb->InsertInto("advertising", SumSave::advertising->SetMySqlInstaceString());
    CloseMySqlDB();
}

void MySqlProxy::advertising_Read() {
    if (!OpenMySqlDB()) return;
    ReadAdvertising();
    CloseMySqlDB();
}

// Expects an open connection and leaves it open, because `advertising_Update` calls it in the
// middle of its own work; `advertising_Read` wraps it with opening and closing.
void MySqlProxy::ReadAdvertising() {
    mysqlReader = MysqlDb->Select("advertising", "useruid", Uid());
    if (!mysqlReader->HasRows()) {
        mysqlReader = MysqlDb->InsertInto("advertising", model::ValueList("0", Uid(), 10, 20, 10));
        // The new row is read back, so a first read and a later one both build the record from
        // stored values.
        mysqlReader = MysqlDb->Select("advertising", "useruid", Uid());
    }
    std::shared_ptr<Advertising_VO> record;
    if (auto row = cloud::ReadLastRecord<Advertising_VO>("advertising", *mysqlReader)) record = row;
    // When no record could be read, the one in memory stays, and it may still be null. That is why
    // `advertising_Update` tests it again after the call.
    if (record) SumSave::advertising = record;
}

void MySqlProxy::advertising_Update() {
    if (!OpenMySqlDB()) return;
    // The record must exist before the counts change, because the fresh row is copied into it at
    // the end.
    if (!SumSave::advertising) ReadAdvertising();
    if (!SumSave::advertising) {
        CloseMySqlDB();
        return;
    }
    // The stored count changes, never a count from memory: of two processes watching at once, each
    // takes a reward only while one is left.
    if (SumSave::advertising_Reset) {
        mysqlReader = MysqlDb->ExecuteQuery(cloud::statements::kAdvertisementReset, {Uid()});
    } else {
        // One affected row means that a reward was taken. Any other number means that the stored
        // count did not allow it, and the action is refused.
        mysqlReader = MysqlDb->ExecuteQuery(cloud::statements::kAdvertisementTake, {Uid()});
        if (mysqlReader->RecordsAffected() != 1) cloud::PlayerAction::Refuse("今日剩余次数不足,通过签到获取次数!");
    }
    // Memory takes what the row holds now, in the record the screens hold.
    mysqlReader = MysqlDb->Select("advertising", "useruid", Uid());
    while (mysqlReader->Read()) {
        Advertising_VO row;
        // Assigns through the pointer, so the object stays the same one; `ReadAdvertising` puts a
        // new object in its place.
        if (cloud::TakeRow("advertising", [&] { ReadDb::Read(*mysqlReader, row); })) *SumSave::advertising = row;
    }
    CloseMySqlDB();
}

void MySqlProxy::SevenDaySign_Read() {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->Select("sevendaysignactivity", "useruid", Uid());
    std::shared_ptr<SevenDaySignVO> record;
    if (auto row = cloud::ReadLastRecord<SevenDaySignVO>("sevendaysignactivity", *mysqlReader)) record = row;
    if (!record) {
        record = std::make_shared<SevenDaySignVO>();
        record->useruid = Uid();
        // This record is not read back, so the defaults of `SevenDaySignVO` have to agree with the
        // values inserted here.
        mysqlReader = MysqlDb->InsertInto("sevendaysignactivity", model::ValueList("0", Uid(), 0, ""));
    }
    SumSave::SevenDaySignVO_User = record;
    CloseMySqlDB();
}

void MySqlProxy::SevenDaySign_Updata() {
    const auto& record = SumSave::SevenDaySignVO_User;
    if (!record) {
        engine::Log::Warning("更新七天签到活动的数据 without a seven-day record: nothing is stored");
        return;
    }
    if (!OpenMySqlDB()) return;
    // Only the progress and the last time are written, in the order of the named columns; the
    // caller sets both in the record beforehand.
    mysqlReader = MysqlDb->UpdateInto("sevendaysignactivity", {"progress", "lasttime"},
                                      model::ValueList(record->progress, record->lastTime), "useruid", Uid());
    CloseMySqlDB();
}

void MySqlProxy::TreeDayGitf_Read() {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->Select("threedayluxurygift", "useruid", Uid());
    std::shared_ptr<ThreeDayLuxuryGIftVO> record;
    if (auto row = cloud::ReadLastRecord<ThreeDayLuxuryGIftVO>("threedayluxurygift", *mysqlReader)) record = row;
    if (!record) {
        record = std::make_shared<ThreeDayLuxuryGIftVO>();
        mysqlReader = MysqlDb->InsertInto("threedayluxurygift", record->InitDefaultValue());
    }
    // Set for a record read from the row and for a new one alike, so both carry the signed-in
    // player's uid.
    record->useruid = Uid();
    SumSave::ThreeDayLuxuryGIftData = record;
    CloseMySqlDB();
}

// Stores what the record holds now. It needs an earlier `TreeDayGitf_Read`, which puts the record
// in place; without one it logs a warning and leaves before opening the connection.
void MySqlProxy::TreeDayGitf_Update() {
    const auto& record = SumSave::ThreeDayLuxuryGIftData;
    if (!record) {
        engine::Log::Warning("更新三日豪礼 without a three-day record: nothing is stored");
        return;
    }
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->UpdateInto("threedayluxurygift", record->UpdateKey(), record->UpdateValue(), "useruid", Uid());
    CloseMySqlDB();
}
