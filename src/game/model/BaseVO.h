#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/DateTime.h"
#include "game/model/RecordProperty.h"

class BaseVO;

// A record property of a value object (see model::BasicRecordProperty).
using RecordProperty = model::BasicRecordProperty<BaseVO>;

// One value handed to GetStr: none (a missing text), a text, a 32- or 64-bit integer, a float or a
// date and time.
using StrValue = std::variant<std::monostate, std::string, int, std::int64_t, float, engine::DateTime>;

// Base of the persistent records. Its builders turn a record into the ordered value lists and
// column-name lists of the statements that store it; which builders a record overrides, and what
// each returns, is the record's own (the names do not always say it). A builder a record does not
// override returns an empty list. The record text is the record's properties joined by ",".
class BaseVO {
public:
    BaseVO() = default;
    BaseVO(const BaseVO&) = default;
    BaseVO& operator=(const BaseVO&) = default;
    BaseVO(BaseVO&&) = default;
    BaseVO& operator=(BaseVO&&) = default;
    virtual ~BaseVO() = default;

    // General flag of the record, true at creation (the map battle uses it as its unsaved mark).
    bool instance = true;
    // The whole list text of a list row (column `value`), kept for the proxies to split.
    std::string base_value;

    virtual std::vector<std::string> GetString() const;
    virtual std::vector<std::string> SetString() const;
    virtual std::vector<std::string> SetInstaceString() const;
    virtual std::vector<std::string> SetMySqlInstaceString() const;
    virtual std::vector<std::string> SetUptadeString() const;
    virtual std::vector<std::string> SetMySqlUptadeString() const;
    virtual std::vector<std::string> GetCharacter() const;
    virtual std::vector<std::string> GetUpdateCharacter() const;
    virtual std::vector<std::string> GetMySqlUpdateCharacter() const;
    virtual std::vector<std::string> FillMySqlite() const;
    virtual std::vector<std::string> FillMyTitle() const;
    // The text form of one value: see model::ValueText; none gives the empty text.
    virtual std::string GetStr(const StrValue& value) const;
    // Reads a record text into this record's properties. Throws model::FormatError when a text,
    // float or boolean property has no part or any part does not parse; integer properties without
    // a part keep their values. Properties read before the failing one keep their new values.
    virtual void SetPropertyValue(std::string_view text);
    // The record text of `record`, read through the properties of this record's class; `record`
    // must be of that class (std::invalid_argument otherwise). Callers pass the record itself.
    virtual std::string GetPropertyValue(const BaseVO& record) const;

    // The record text of this record.
    std::string GetPropertyValue() const { return GetPropertyValue(*this); }

    // The ordered record properties of the record's class; empty when the class has none.
    virtual std::span<const RecordProperty> RecordProperties() const;
};

namespace model {

// A record property over one field of a record class, e.g. Property<&SkillVO::magName>("MagName").
template <auto Member>
constexpr RecordProperty Property(std::string_view name) {
    return FieldProperty<BaseVO, Member>(name);
}

} // namespace model
