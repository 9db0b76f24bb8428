#pragma once

#include <functional>
#include <string>

class BasePar;

// The sign-in screen's decisions, apart from its widgets: what it sends, shows and stores for the
// agreement, the zone list and the entry into a zone. The screen hands in what each step does.
class LoginPanelsRules {
public:
    static constexpr const char* BaseUserID = "默认登陆id";  // preference: uid of the last player
    static constexpr const char* TesterIdKey = "cesID";      // preference: this device's tester id

    struct Effects {
        std::function<void(const std::string& name)> send;  // a notification without a body
        std::function<void(const std::string& text)> toast;
        std::function<void(const std::string& title, const std::string& text)> dialog;
        std::function<void()> hide;                          // hides the sign-in screen
    };

    // "3区".
    static std::string ZoneText(int index);
    // "选中 3区".
    static std::string SelectText(int index);

    // The stored tester id, or a new one: the decimal text of a + b followed by that of c, three
    // uniform draws from 0 to 100000; stored under "cesID".
    static std::string TesterId();

    // The confirm button: with the agreement accepted, the bootstrap and zone-list requests are
    // sent and true returned (the screen then lists the zones); otherwise the toast.
    static bool Verification(bool agreed, const Effects& effects);

    // Entering the zone the chosen row was built with. When the account could not be read the
    // road stops before hero creation or the main screen, and the screen stays.
    static void EnterZone(const BasePar& zone, const Effects& effects);
};
