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
};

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
    };
}

} // namespace model
