/*
 * Reloads the feature switches from a default record, which stays in place when no row reads;
 * OpenBoolReadAt is -1 until the whole table is through.
 */
#include "game/cloud/core/Switches.h"

#include <memory>

#include "engine/DeviceClock.h"
#include "game/cloud/core/RowReads.h"
#include "game/model/OpenBoolVO.h"
#include "game/model/ReadDb.h"
#include "game/model/SumSave.h"

namespace cloud {

using Common::SumSave;

void ReadSwitches(db::MysqlDbAccess& access) {
    SumSave::OpenBoolData = std::make_shared<OpenBoolVO>();
    SumSave::OpenBoolReadAt = -1;
    auto reader = access.ReadFullTable("base_openbool");
    while (reader->Read()) {
        // A fresh record per row, so a half-read row never reaches OpenBoolData.
        auto row = std::make_shared<OpenBoolVO>();
        if (TakeRow("base_openbool", [&] { ReadDb::ReadOpenBool(*reader, *row); })) SumSave::OpenBoolData = row;
    }
    SumSave::OpenBoolReadAt = engine::DeviceClock::Current().UnixMilliseconds();
}

} // namespace cloud
