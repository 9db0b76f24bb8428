#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/model/FormatError.h"
#include "game/model/RecordProperty.h"
#include "game/model/ValueText.h"

namespace model {

// The text form of one property value inside a record text.
std::string PropertyText(const PropertyValue& value);

// Parses one part of a record text for a property of the given kind; throws FormatError.
PropertyValue ParseProperty(PropertyType type, std::string_view part, std::string_view propertyName);

// The record text: the properties' text forms in table order joined by ",", nothing escaped.
template <class Base>
std::string WriteRecordText(std::span<const BasicRecordProperty<Base>> properties, const Base& record) {
    std::string text;
    for (std::size_t i = 0; i < properties.size(); ++i) {
        if (i > 0) text += ',';
        if (properties[i].append != nullptr) {
            properties[i].append(record, text);
        } else {
            text += PropertyText(properties[i].get(record));
        }
    }
    return text;
}

// Reads a record text into `record`: part i belongs to property i, extra parts are ignored. When
// `keepMissingIntegers` is set an integer property without a part keeps its value; any other
// property without a part is an error. Properties assigned before a failing one keep their values.
template <class Base>
void ReadRecordText(std::span<const BasicRecordProperty<Base>> properties, Base& record, std::string_view text,
                    bool keepMissingIntegers) {
    // The parts are taken one by one as the properties ask for them (SplitViews' parts).
    std::size_t start = 0;
    bool partsLeft = true;
    for (std::size_t i = 0; i < properties.size(); ++i) {
        const BasicRecordProperty<Base>& property = properties[i];
        if (!partsLeft) {
            if (keepMissingIntegers && property.type == PropertyType::Int32) continue;
            throw FormatError("record text \"" + std::string(text) + "\" has no part for property " +
                              std::string(property.name) + " (part " + std::to_string(i + 1) + ")");
        }
        const std::size_t end = text.find(',', start);
        const std::string_view part = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        partsLeft = end != std::string_view::npos;
        start = end + 1;
        if (property.read != nullptr) {
            property.read(record, part, property.name);
        } else {
            property.set(record, ParseProperty(property.type, part, property.name));
        }
    }
}

} // namespace model
