/*
 * Joins tag, text and closing tag for the colour helpers, and leaves floating-point formatting to
 * the engine.
 */
#include "game/framework/ShowColor.h"

#include "engine/TextFormat.h"

namespace MVC {

std::string ShowColor::Wrap(std::string_view openingTag, const std::string& text) {
    std::string shown;
    // The 8 is the length of the closing tag, so the appends need no further allocation.
    shown.reserve(openingTag.size() + text.size() + 8);
    shown.append(openingTag);
    shown.append(text);
    shown.append("</color>");
    return shown;
}

std::string ShowColor::FloatText(float value) { return engine::TextFormat::Float(value); }

std::string ShowColor::DoubleText(double value) { return engine::TextFormat::Double(value); }

} // namespace MVC
