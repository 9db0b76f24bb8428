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

namespace {

PropertyValue ParseAs(PropertyType type, std::string_view part, std::string_view what) {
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
    throw FormatError(std::string(what) + ": unknown property kind");
}

} // namespace

PropertyValue ParseProperty(PropertyType type, std::string_view part, std::string_view propertyName) {
    if (type == PropertyType::Text) return std::string(part);
    try {
        return ParseAs(type, part, "record property");
    } catch (const FormatError&) {
        // Only a part that does not read pays for the message that names its property.
    }
    return ParseAs(type, part, "record property " + std::string(propertyName));
}

} // namespace model
