#include "game/framework/screens/MenuPanelRules.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/TextFormat.h"

std::string MenuPanelRules::CounterText(float number) {
    if (number < 1000000.0f) return engine::TextFormat::Float(number);
    // Ten-thousands with five significant digits, cut (never rounded up past what is held).
    const double tenThousands = static_cast<double>(number) / 10000.0;
    const int whole = static_cast<int>(std::floor(std::log10(tenThousands))) + 1;
    const int decimals = std::max(0, 5 - whole);
    const double scale = std::pow(10.0, decimals);
    const double cut = std::floor(tenThousands * scale) / scale;
    return fmt::format("{:.{}f}w", cut, decimals);
}
