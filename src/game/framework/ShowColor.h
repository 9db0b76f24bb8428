#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace MVC {

// The one place that writes the toolkit's rich-text colour tags around a value, so that every
// screen colours words and numbers the same way. Nothing is escaped: a value that holds tags
// itself is inserted unchanged.
//
// The text of a value: a text unchanged; an integer in plain decimal; a floating-point number in
// the engine's short general form ("3", "4.4"); a bool as "True"/"False"; an enumeration value
// by its name, through an EnumName(value) function declared beside the enumeration; a record
// through its ToString() member; a null pointer, null text or empty optional as nothing.
class ShowColor {
public:
    template <class T> static std::string Red(const T& red) { return Wrap("<color=red>", TextOf(red)); }
    template <class T> static std::string White(const T& white) { return Wrap("<color=white>", TextOf(white)); }
    template <class T> static std::string Green(const T& green) { return Wrap("<color=green>", TextOf(green)); }
    template <class T> static std::string Blue(const T& blue) { return Wrap("<color=blue>", TextOf(blue)); }
    template <class T> static std::string Purple(const T& purple) { return Wrap("<color=purple>", TextOf(purple)); }
    template <class T> static std::string Yellow(const T& yellow) { return Wrap("<color=yellow>", TextOf(yellow)); }
    template <class T> static std::string Orange(const T& orange) { return Wrap("<color=orange>", TextOf(orange)); }
    template <class T> static std::string Pink(const T& pink) { return Wrap("<color=pink>", TextOf(pink)); }
    template <class T> static std::string Grey(const T& grey) { return Wrap("<color=grey>", TextOf(grey)); }

    template <class T>
    static std::string TextOf(const T& value);

private:
    static std::string Wrap(std::string_view openingTag, const std::string& text);
    static std::string FloatText(float value);
    static std::string DoubleText(double value);
};

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

template <class P>
concept NullablePointer = requires(const P& pointer) {
    pointer.get();
    { pointer == nullptr } -> std::convertible_to<bool>;
    *pointer;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    { EnumName(value) } -> std::convertible_to<std::string_view>;
};

} // namespace detail

template <class T>
std::string ShowColor::TextOf(const T& value) {
    using namespace detail;
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view> && !std::is_pointer_v<T>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        return value == nullptr ? std::string() : std::string(value);
    } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return std::string();
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatText(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return DoubleText(static_cast<double>(value));
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(NamedEnum<T>, "ShowColor shows an enumeration by its name: declare EnumName(value) beside it");
        return std::string(std::string_view(EnumName(value)));
    } else if constexpr (IsOptional<T>::value) {
        return value.has_value() ? TextOf(*value) : std::string();
    } else if constexpr (std::is_pointer_v<T> || NullablePointer<T>) {
        return value == nullptr ? std::string() : TextOf(*value);
    } else if constexpr (HasToString<T>) {
        return std::string(value.ToString());
    } else {
        static_assert(HasToString<T>, "ShowColor needs a text form of this type (a ToString() member)");
        return std::string();
    }
}

} // namespace MVC
