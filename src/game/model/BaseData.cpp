/*
 * Converts records to and from text using whatever property list the derived class returns.
 */
#include "game/model/BaseData.h"

#include "game/model/RecordText.h"

void BaseData::SetPropertyValue(std::string_view text) {
    // The final `false` makes a missing integer part an error too, where BaseVO passes `true`.
    model::ReadRecordText<BaseData>(RecordProperties(), *this, text, false);
}

std::string BaseData::GetPropertyValue(const BaseData& record) const {
    return model::WriteRecordText<BaseData>(RecordProperties(), record);
}

std::span<const DataProperty> BaseData::RecordProperties() const { return {}; }
