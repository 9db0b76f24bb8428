#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ProcessState.h"
#include "engine/Routine.h"
#include "game/framework/BaseMono.h"

// The background scheduler: the periodic upkeep that runs for as long as the game runs (the
// menu's gold, the ranking upkeep), the reconnect when the game regains focus, and the actions
// other code hands it for delayed execution (the composition root points cloud::ScreenCalls::Defer
// at TestTitle).
class test : public MVC::BaseMono {
public:
    struct Timer {
        const char* method;
        float first;   // seconds to the first call
        float period;  // seconds between calls
    };
    static constexpr std::array<Timer, 4> kTimers{{
        {"MoneyShow", 2.0f, 0.5f},
        {"txdyCheck", 3.0f, 10.0f},
        {"phbUpdate", 6.0f, 60.0f},
        {"GHUpdate", 60.0f, 120.0f},
    }};
    static constexpr float kAwuDelay = 9.0f;
    // A registered action runs once at least this long after the last registration.
    static constexpr float kSettle = 1.0f;

    // Registers an action to run once, on the main thread, a second after the last registration.
    static void TestTitle(std::function<void()> action);
    // Actions registered and not yet run.
    static std::size_t PendingActions();
    // Forgets every registered action (the end of the component, and tests).
    static void Clear();

    void OnCreated() override;
    void OnFrame() override;
    void OnAppFocus(bool focused) override;
    void OnDestroyed() override;

    void MoneyShow();
    void txdyCheck();
    void phbUpdate();
    void GHUpdate();
    void awu();

private:
    struct Action {
        std::uint64_t id = 0;
        std::function<void()> run;
        bool started = false;
    };
    engine::Routine TestTitleIE(std::uint64_t id);
    // Runs a timer's work; a failure is logged and the timer goes on.
    void Guarded(const char* method, const std::function<void()>& work);

    inline static engine::ProcessValue<std::vector<Action>> testTitleFunc;
    inline static engine::ProcessValue<float> newTIme{0.0f};
    inline static engine::ProcessValue<std::uint64_t> nextId{0};
};
