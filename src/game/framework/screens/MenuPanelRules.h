#pragma once

#include <string>

// The main menu's counter text: below 1000000 the amount's plain text (so a grant or a purchase of
// a few hundred visibly moves it), from 1000000 up the ten-thousands with five significant digits,
// cut, followed by "w" (1234567 shows "123.45w", 1200000000 "120000w").
class MenuPanelRules {
public:
    static std::string CounterText(float number);
};
