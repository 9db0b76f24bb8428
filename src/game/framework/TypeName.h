/*
 * Produces readable type names from the compiler's mangled ones, falling back to the raw name if
 * demangling fails.
 */
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

namespace framework::detail {

// The C++ name of T ("MVC::BaseMono"), and the same without its namespace ("BaseMono").
template <class T>
std::string FullTypeName() {
    int status = 0;
    char* text = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && text ? text : typeid(T).name();
    // The demangler allocates its result with malloc; freeing null does nothing.
    std::free(text);
    return name;
}

template <class T>
std::string ShortTypeName() {
    const std::string full = FullTypeName<T>();
    int depth = 0;
    std::size_t cut = 0;
    for (std::size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        if (full[i] == '>') --depth;
        // Only separators outside template arguments count: "a::B<c::D>" gives "B<c::D>".
        if (depth == 0 && full[i] == ':' && full[i + 1] == ':') cut = i + 2;
    }
    return full.substr(cut);
}

} // namespace framework::detail
