#include "game/model/RecordText.h"

namespace model {

std::string PropertyText(const PropertyValue& value) {
    struct Visitor {
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(int v) const { return std::to_string(v); }
        std::string operator()(float v) const { return ValueText(v); }
        std::string operator()(bool v) const { return FormatBool(v); }
    };
    return std::visit(Visitor{}, value);
}

PropertyValue ParseProperty(PropertyType type, std::string_view part, std::string_view propertyName) {
    const std::string what = "record property " + std::string(propertyName);
    switch (type) {
    case PropertyType::Text:
        return std::string(part);
    case PropertyType::Int32:
        return ParseInt32(part, what);
    case PropertyType::Float:
        return ParseFloat(part, what);
    case PropertyType::Bool:
        return ParseBool(part, what);
    }
    throw FormatError(what + ": unknown property kind");
}

} // namespace model
