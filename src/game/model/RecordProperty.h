#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <variant>

namespace model {

// The kinds of record property the record-text reader understands.
enum class PropertyType { Text, Int32, Float, Bool };

using PropertyValue = std::variant<std::string, int, float, bool>;

// One record property of a record class: its name, its kind and how to read and assign it on a
// record. A class lists its properties once, in declaration order, as a static table; that order
// is the order of the parts of its record text. `Base` is the record base (BaseVO or BaseData).
template <class Base>
struct BasicRecordProperty {
    std::string_view name;
    PropertyType type;
    PropertyValue (*get)(const Base& record);
    void (*set)(Base& record, PropertyValue value);
    // Optional direct forms of get and set for a plain field, without a PropertyValue between: the
    // record texts of a bag are read and written by the hundred.
    void (*read)(Base& record, std::string_view part, std::string_view propertyName) = nullptr;
    void (*append)(const Base& record, std::string& text) = nullptr;
};

// One part of a record text read into a field of its kind (the rules of ParseProperty), and a
// field's text form appended (PropertyText); defined beside them in RecordText.cpp.
void ReadPart(std::string& field, std::string_view part, std::string_view propertyName);
void ReadPart(int& field, std::string_view part, std::string_view propertyName);
void ReadPart(float& field, std::string_view part, std::string_view propertyName);
void ReadPart(bool& field, std::string_view part, std::string_view propertyName);
void AppendPart(const std::string& field, std::string& text);
void AppendPart(int field, std::string& text);
void AppendPart(float field, std::string& text);
void AppendPart(bool field, std::string& text);

template <class T>
struct PropertyTypeOf;
template <>
struct PropertyTypeOf<std::string> {
    static constexpr PropertyType value = PropertyType::Text;
};
template <>
struct PropertyTypeOf<int> {
    static constexpr PropertyType value = PropertyType::Int32;
};
template <>
struct PropertyTypeOf<float> {
    static constexpr PropertyType value = PropertyType::Float;
};
template <>
struct PropertyTypeOf<bool> {
    static constexpr PropertyType value = PropertyType::Bool;
};

template <class>
struct MemberPointerTraits;
template <class C, class F>
struct MemberPointerTraits<F C::*> {
    using Class = C;
    using Field = F;
};

// The record as the class that declared the property; a record of another class is refused
// (a property table only describes its own class and the classes derived from it).
template <class C, class Base>
C& RecordAs(Base& record) {
    // Most records are of exactly the declaring class: that needs no walk of the class graph.
    if (typeid(record) == typeid(C)) return static_cast<C&>(record);
    if (auto* typed = dynamic_cast<C*>(&record)) return *typed;
    throw std::invalid_argument(std::string("record of class ") + typeid(record).name() +
                                " does not have the properties of " + typeid(C).name());
}

// A property that reads and writes one field directly: FieldProperty<BaseVO, &Bag_Base_VO::Name>("name").
template <class Base, auto Member>
constexpr BasicRecordProperty<Base> FieldProperty(std::string_view name) {
    using Traits = MemberPointerTraits<decltype(Member)>;
    using C = typename Traits::Class;
    using F = typename Traits::Field;
    return BasicRecordProperty<Base>{
        name,
        PropertyTypeOf<F>::value,
        [](const Base& record) -> PropertyValue { return RecordAs<const C>(record).*Member; },
        [](Base& record, PropertyValue value) { RecordAs<C>(record).*Member = std::get<F>(std::move(value)); },
        [](Base& record, std::string_view part, std::string_view propertyName) {
            ReadPart(RecordAs<C>(record).*Member, part, propertyName);
        },
        [](const Base& record, std::string& text) { AppendPart(RecordAs<const C>(record).*Member, text); },
    };
}

} // namespace model
