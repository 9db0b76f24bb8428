#pragma once

#include "db/MysqlDbAccess.h"

namespace cloud {

// The server's feature switches (`base_openbool`, the last row counts) into SumSave::OpenBoolData,
// with the device-clock time of the read in SumSave::OpenBoolReadAt.
void ReadSwitches(db::MysqlDbAccess& access);

} // namespace cloud
