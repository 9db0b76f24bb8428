/*
 * Gives records their defaults: the list builders return nothing, while record text is read and
 * written by shared routines driven by the virtual RecordProperties(). A class that overrides just
 * that method therefore gets both directions of the text conversion.
 */
#include "game/model/BaseVO.h"

#include "game/model/RecordText.h"
#include "game/model/ValueText.h"

std::vector<std::string> BaseVO::GetString() const { return {}; }
std::vector<std::string> BaseVO::SetString() const { return {}; }
std::vector<std::string> BaseVO::SetInstaceString() const { return {}; }
std::vector<std::string> BaseVO::SetMySqlInstaceString() const { return {}; }
std::vector<std::string> BaseVO::SetUptadeString() const { return {}; }
std::vector<std::string> BaseVO::SetMySqlUptadeString() const { return {}; }
std::vector<std::string> BaseVO::GetCharacter() const { return {}; }
std::vector<std::string> BaseVO::GetUpdateCharacter() const { return {}; }
std::vector<std::string> BaseVO::GetMySqlUpdateCharacter() const { return {}; }
std::vector<std::string> BaseVO::FillMySqlite() const { return {}; }
std::vector<std::string> BaseVO::FillMyTitle() const { return {}; }

std::string BaseVO::GetStr(const StrValue& value) const {
    // One exact overload per alternative of StrValue, so a 64-bit integer is not narrowed on its
    // way to text. A missing value gives the empty text, whereas an integer 0 is still formatted
    // as a number.
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(int v) const { return model::ValueText(v); }
        std::string operator()(std::int64_t v) const { return model::ValueText(v); }
        std::string operator()(float v) const { return model::ValueText(v); }
        std::string operator()(const engine::DateTime& v) const { return model::ValueText(v); }
    };
    return std::visit(Visitor{}, value);
}

void BaseVO::SetPropertyValue(std::string_view text) {
    // `true` lets a text that ends early still load when only integer parts are missing.
    model::ReadRecordText<BaseVO>(RecordProperties(), *this, text, true);
}

std::string BaseVO::GetPropertyValue(const BaseVO& record) const {
    // The property list comes from this object but the values from `record`, hence the need for
    // matching classes.
    return model::WriteRecordText<BaseVO>(RecordProperties(), record);
}

std::span<const RecordProperty> BaseVO::RecordProperties() const { return {}; }
