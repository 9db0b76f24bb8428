/*
 * Ties each switch field to its property name in one static table, which both the static and the
 * virtual accessor return as a span, so the names can be listed without a record.
 */
#include "game/model/OpenBoolVO.h"

namespace {
// Names are upper-case here, while ReadDb::ReadOpenBool reads lower-case columns: `gh` is "GH"
// here and "gh" there.
const RecordProperty kOpenBoolVOProperties[] = {
    model::Property<&OpenBoolVO::gh>("GH"),
    model::Property<&OpenBoolVO::mrt>("MRT"),
    model::Property<&OpenBoolVO::cj>("CJ"),
    model::Property<&OpenBoolVO::rw>("RW"),
    model::Property<&OpenBoolVO::fssg>("FSSG"),
    model::Property<&OpenBoolVO::szhc>("SZHC"),
    model::Property<&OpenBoolVO::srsx>("SRSX"),
    model::Property<&OpenBoolVO::erqu>("ERQU"),
    model::Property<&OpenBoolVO::xsch>("XSCH"),
    model::Property<&OpenBoolVO::zbhc>("ZBHC"),
    model::Property<&OpenBoolVO::mian>("MIAN"),
    model::Property<&OpenBoolVO::shuang>("SHUANG"),
    model::Property<&OpenBoolVO::cw>("CW"),
    model::Property<&OpenBoolVO::ces>("CES"),
};
} // namespace

std::span<const RecordProperty> OpenBoolVO::Properties() { return kOpenBoolVOProperties; }
std::span<const RecordProperty> OpenBoolVO::RecordProperties() const { return Properties(); }
