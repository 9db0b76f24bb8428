#pragma once

#include <string>

// The main menu's counter text: below 100000 the amount's plain text, from 100000 up the whole
// ten-thousands followed by "w" (100000 and 109999 both show "10w").
class MenuPanelRules {
public:
    static std::string CounterText(float number);
};
