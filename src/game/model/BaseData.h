#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/model/RecordProperty.h"

class BaseData;

using DataProperty = model::BasicRecordProperty<BaseData>;

// A second record base with only the record-text pair. Unlike BaseVO its reader makes no allowance
// for missing parts: every property needs its part. No record of the game derives from it.
class BaseData {
public:
    virtual ~BaseData() = default;

    // Throws model::FormatError when any property has no part or a part does not parse.
    virtual void SetPropertyValue(std::string_view text);
    virtual std::string GetPropertyValue(const BaseData& record) const;

    std::string GetPropertyValue() const { return GetPropertyValue(*this); }

    virtual std::span<const DataProperty> RecordProperties() const;
};
