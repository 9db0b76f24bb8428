/*
 * Maps five fields of a store offer to ordered record properties; index and StdMode have no entry.
 * The property names differ from the members, as with store_name, which is listed as "name".
 */
#include "game/model/vip_store_vo.h"

namespace {
const RecordProperty kvip_store_voProperties[] = {
    model::Property<&vip_store_vo::store_name>("name"),
    model::Property<&vip_store_vo::store_price>("Store_price"),
    model::Property<&vip_store_vo::store_unit>("Store_unit"),
    model::Property<&vip_store_vo::store_maxnumber>("Store_maxnumber"),
    model::Property<&vip_store_vo::store_type>("Store_type"),
};
} // namespace

std::span<const RecordProperty> vip_store_vo::Properties() { return kvip_store_voProperties; }
std::span<const RecordProperty> vip_store_vo::RecordProperties() const { return Properties(); }
