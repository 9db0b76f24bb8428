#include "game/framework/ShowColor.h"

#include <charconv>
#include <system_error>

namespace MVC {

std::string ShowColor::Wrap(std::string_view openingTag, const std::string& text) {
    std::string shown;
    shown.reserve(openingTag.size() + text.size() + 8);
    shown.append(openingTag);
    shown.append(text);
    shown.append("</color>");
    return shown;
}

namespace {
template <class F>
std::string ShortestText(F value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}
} // namespace

std::string ShowColor::FloatText(float value) { return ShortestText(value); }

std::string ShowColor::DoubleText(double value) { return ShortestText(value); }

} // namespace MVC
