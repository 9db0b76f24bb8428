/*
 * Holds three independent helpers: one adds consumables to a list of stacks, one tests a text for
 * integer form and one turns a recharge sum into a level.
 */
#include <algorithm>
#include <array>

#include "game/framework/ProgressHooks.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/Bag_Consumables_VO.h"

namespace Common {

void Addition::Obtain_Consumables(const std::string& base_name, int number, Stacks& bags) {
    const auto it = std::find_if(bags.begin(), bags.end(), [&](const auto& s) { return s && s->name == base_name; });
    if (it != bags.end()) {
        // For an existing stack the hook runs before the number grows; a new stack is already
        // filled and listed when its hook runs.
        framework::ProgressHooks::GuideConsumable(**it);
        (*it)->AddNumber(number);
        return;
    }
    auto stack = std::make_shared<Bag_Consumables_VO>();
    stack->name = base_name;
    stack->number = number;
    stack->stdMode = "Consume";
    bags.push_back(stack);
    framework::ProgressHooks::GuideConsumable(*stack);
}

// An empty text and a lone sign also pass, so a caller that converts the text must handle those.
bool Addition::IsInt(std::string_view value) {
    std::size_t i = 0;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) ++i;
    return std::all_of(value.begin() + static_cast<std::ptrdiff_t>(i), value.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

int Addition::SumRechargeLv(float sum) {
    static constexpr std::array<float, 10> kThresholds{6, 30, 128, 328, 648, 1228, 2000, 5000, 10000, 20000};
    // Reaching a threshold exactly counts: 30 gives level 2.
    return static_cast<int>(std::count_if(kThresholds.begin(), kThresholds.end(), [&](float t) { return t <= sum; }));
}

} // namespace Common
