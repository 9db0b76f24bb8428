#include "game/framework/screens/MenuPanelRules.h"

#include "engine/TextFormat.h"

std::string MenuPanelRules::CounterText(float number) {
    if (number < 100000.0f) return engine::TextFormat::Float(number);
    return std::to_string(static_cast<long long>(number / 10000.0f)) + "w";
}
