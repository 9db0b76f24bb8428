/*
 * Turns property values into the text parts of a record and back. The inline templates of
 * RecordText.h and the FieldProperty lambdas call in here, either through the PropertyValue forms
 * or through ReadPart and AppendPart, which work on a field directly. Both routes must accept and
 * write the same text, since a property table may mix them.
 */
#include "game/model/RecordText.h"

#include <charconv>

namespace model {

std::string PropertyText(const PropertyValue& value) {
    struct Visitor {
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(int v) const { return std::to_string(v); }
        std::string operator()(float v) const { return ValueText(v); }
        std::string operator()(bool v) const { return FormatBool(v); }
    };
    // The bool overload matters: without it true would be promoted to int and written as 1 instead
    // of in FormatBool's form.
    return std::visit(Visitor{}, value);
}

namespace {

// The alternative returned must match the kind, because ParsePart and the set functions take it
// out with std::get.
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

namespace {

template <class T>
T ParsePart(PropertyType type, std::string_view part, std::string_view propertyName) {
    return std::get<T>(ParseProperty(type, part, propertyName));
}

} // namespace

void ReadPart(std::string& field, std::string_view part, std::string_view) { field.assign(part); }

void ReadPart(int& field, std::string_view part, std::string_view propertyName) {
    // Plain digits (what the game writes) need no checks beyond their count; anything else goes the
    // long way with its messages.
    if (!part.empty() && part.size() <= 9) {
        int value = 0;
        bool digits = true;
        for (const char c : part) {
            if (c < '0' || c > '9') {
                digits = false;
                break;
            }
            // "42" runs 0, 4, 42. Nine digits reach at most 999999999, so the sum cannot overflow
            // an int.
            value = value * 10 + (c - '0');
        }
        if (digits) {
            field = value;
            return;
        }
    }
    // Empty parts, signs and ten or more digits end up here; if the parse throws, the field keeps
    // its value.
    field = ParsePart<int>(PropertyType::Int32, part, propertyName);
}

void ReadPart(float& field, std::string_view part, std::string_view propertyName) {
    field = ParsePart<float>(PropertyType::Float, part, propertyName);
}

void ReadPart(bool& field, std::string_view part, std::string_view propertyName) {
    field = ParsePart<bool>(PropertyType::Bool, part, propertyName);
}

void AppendPart(const std::string& field, std::string& text) { text += field; }

void AppendPart(int field, std::string& text) {
    // The longest int, -2147483648, takes 11 characters, so to_chars cannot run out of room and ec
    // needs no test.
    char digits[16];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, field);
    text.append(digits, end);
}

void AppendPart(float field, std::string& text) { text += ValueText(field); }

void AppendPart(bool field, std::string& text) { text += FormatBool(field); }

} // namespace model
